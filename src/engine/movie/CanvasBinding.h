// The vector canvas as Lua sees it. Menu movies and the picture recipes of the media build share it.
//
// Units are the canvas's own, the origin is top left, y points down and angles are radians, clockwise. Every
// method without a result returns the canvas, so calls chain:
//
//     local c = Canvas.new(256, 64)
//     c:rect(4, 4, 248, 56, 16):fill(Canvas.linear(0, 4, 0, 60, 0xFFCF33, 0xFF8A1F), 0x1B2A4A, 4)
//     c:text("Fetch!", 128, 32, { font = "display", size = 36, align = "center" }):fill(0xFFFFFF, 0x1B2A4A,
//     3)
//
// Canvas.new(width, height)            a transparent canvas
// Canvas.load(name)                    a picture file as a canvas, or nil
// Canvas.measure(text, style)          the width of a line of text, and the height of its capitals
//
// A paint is 0xRRGGBB, "#RRGGBB", "#RRGGBBAA", { r, g, b [, a] } from 0 to 1, or one of these:
// Canvas.alpha(colour, alpha)
// Canvas.mix(colour, colour, share)
// Canvas.linear(x0, y0, x1, y1, stop...)   a stop is a colour, spaced evenly, or { offset, colour }
// Canvas.radial(x, y, radius, stop...)
//
// These add to the path:
//     move(x, y)  line(x, y)  quad(cx, cy, x, y)  curve(ax, ay, bx, by, x, y)  close()
//     arc(x, y, radius, from, to)                     joined to the path so far; backwards when to < from
//     rect(x, y, width, height [, corner radius])  circle(x, y, radius)  ellipse(x, y, rx, ry [, angle])
//     polygon({ x1, y1, x2, y2, ... })  polyline({ ... })
//     path("M 0 0 L 9 0 Q 9 9 0 9 Z")                 M, L, H, V, Q, C and Z as in SVG; lower case is
//     relative text(text, x, y, style)                         y is the middle of the capitals. The style
//     holds font, size,
//                                                     align ("left", "center", "right"), spacing, width (a
//                                                     longer line shrinks to fit) and baseline = true (y is
//                                                     the baseline)
// These use the path up:
//     fill(paint [, outline paint, outline width])    the outline lies outside, round the union of the shapes
//     stroke(paint, width [, { dash, gap, ... }])     with round ends and corners
//     clip()                                          until the next restore()
// The rest:
//     save()  restore()  translate(x, y)  scale(x [, y])  rotate(angle)
//     blend(mode)                                     "over", "atop", "erase", "behind", "add", "multiply",
//     "screen" paint(paint)                                    covers everything inside the clip
//     image(canvas, x, y [, width, height [, alpha]])
//     blur(radius)  clear()  size() -> width, height
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct lua_State;

namespace engine
{

class Canvas;
class OutlineFont;

/// Typefaces by the names that text styles use.
using FontTable = std::map<std::string, std::shared_ptr<const OutlineFont>, std::less<>>;

/// What the host lends to the canvases of one Lua state.
struct CanvasResources
{
    FontTable fonts;

    /// Serves Canvas.load. May be empty, and may return null.
    std::function<std::shared_ptr<Canvas>(const std::string& name)> loadPicture;

    /// Pixels to the unit of new canvases.
    float density = 1.0f;

    /// How many bytes of pixels the script may hold at once.
    std::size_t pixelBudget = std::size_t{1} << 30;
};

/// Defines the global table "Canvas".
void OpenCanvasLibrary(lua_State* lua, CanvasResources resources);

/// The state's own copy of what OpenCanvasLibrary was given.
CanvasResources& GetCanvasResources(lua_State* lua);

/// Hands a canvas to the script.
void PushCanvas(lua_State* lua, std::shared_ptr<Canvas> canvas);

/// The canvas at a stack index; raises a Lua error when something else is there.
const std::shared_ptr<Canvas>& CheckCanvas(lua_State* lua, int index);

} // namespace engine
