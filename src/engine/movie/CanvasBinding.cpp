/*
 * Makes Canvas objects usable from Lua: a canvas is a userdata holding a shared pointer, and its
 * methods draw through the canvas's cairo context. A drawing step is a function over a Call;
 * Method checks the canvas, runs the step, raises cairo errors and returns the canvas for
 * chaining. Path steps add to the context's current path, which fill, stroke and clip then use up.
 * One Library per Lua state holds the host's resources and a count of pixel bytes that PushCanvas
 * raises and ReleaseCanvas lowers. OpenCanvasLibrary has to run before anything else here, because
 * GetLibrary does not check that the entry exists.
 */
#include "engine/movie/CanvasBinding.h"

#include "engine/movie/Canvas.h"
#include "engine/movie/CanvasPaint.h"
#include "engine/movie/CanvasPath.h"
#include "engine/movie/OutlineFont.h"

#include <cairo.h>
#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <vector>

namespace engine
{
namespace
{

constexpr const char* CANVAS_TYPE = "Canvas";
constexpr const char* LIBRARY_KEY = "CanvasLibrary";
constexpr double FULL_TURN = 2.0 * std::numbers::pi;
constexpr double DEFAULT_TEXT_SIZE = 16.0;

/// Cairo's fixed-point coordinates overflow not far beyond this.
constexpr double MAX_NUMBER = 1.0e6;

/// Shorter dashes cannot be seen, and take for ever to draw.
constexpr double MIN_DASH = 0.1;

// Lives in a userdata in the Lua registry, one to a state. pixelBytes sums the byte counts of the
// handles Lua holds, so a canvas pushed twice counts twice.
struct Library
{
    CanvasResources resources;
    std::size_t pixelBytes = 0;
};

using CanvasHandle = std::shared_ptr<Canvas>;

// The reference outlives the pop because the registry entry keeps the userdata alive.
Library& GetLibrary(lua_State* lua)
{
    lua_getfield(lua, LUA_REGISTRYINDEX, LIBRARY_KEY);
    auto* library = static_cast<Library*>(lua_touserdata(lua, -1));
    lua_pop(lua, 1);
    return *library;
}

double CheckNumber(lua_State* lua, int index)
{
    const double number = luaL_checknumber(lua, index);
    // Written as "<=" so that NaN fails too, since every comparison with NaN is false.
    luaL_argcheck(lua, std::abs(number) <= MAX_NUMBER, index, "out of range");
    return number;
}

/// The arguments of a drawing method, counted from 1 after the canvas.
struct Call
{
    lua_State* lua;
    Canvas& canvas;
    cairo_t* context;

    // The canvas sits at stack index 1, so argument 1 is at index 2.
    static int Index(int argument) { return argument + 1; }
    // An explicit nil counts as absent, so a script can skip an optional argument and still give a
    // later one.
    bool Has(int argument) const { return !lua_isnoneornil(lua, Index(argument)); }
    double operator[](int argument) const { return CheckNumber(lua, Index(argument)); }
    double Or(int argument, double fallback) const { return Has(argument) ? (*this)[argument] : fallback; }
    void UsePaint(int argument) const { SetPaint(lua, Index(argument), context); }

    // Reads a Lua array without metamethods. Each element is checked on top of the stack and
    // popped again, so long lists do not grow the stack; a nil or a non-number among the elements
    // raises an error.
    std::vector<double> List(int argument) const
    {
        luaL_checktype(lua, Index(argument), LUA_TTABLE);
        std::vector<double> numbers(lua_rawlen(lua, Index(argument)));
        for (std::size_t i = 0; i < numbers.size(); ++i)
        {
            lua_rawgeti(lua, Index(argument), static_cast<lua_Integer>(i + 1));
            numbers[i] = CheckNumber(lua, lua_gettop(lua));
            lua_pop(lua, 1);
        }
        return numbers;
    }
};

/// Makes a drawing step a chainable Lua method.
template <void (*Draw)(const Call&)>
int Method(lua_State* lua)
{
    Canvas& canvas = *CheckCanvas(lua, 1);
    const Call call{lua, canvas, canvas.Edit()};
    Draw(call);
    // Cairo errors stick to the context and turn later calls into no-ops, so one check after the
    // step catches a failure in any of its calls.
    if (const cairo_status_t status = cairo_status(call.context); status != CAIRO_STATUS_SUCCESS)
        return luaL_error(lua, "canvas: %s", cairo_status_to_string(status));
    // Drops the arguments and anything the step left behind, so that the canvas itself is the
    // result.
    lua_settop(lua, 1);
    return 1;
}

// Text

/// A line of text with its style, shrunk to fit where the style limits its width.
struct TextLine
{
    // Points into Lua's own string, so it is valid while that string stays on the stack.
    std::string_view text;
    const OutlineFont* font = nullptr;
    double size = 0.0;
    double spacing = 0.0;
    double width = 0.0;
    double alignment = 0.0; ///< the share of the width that lies left of x
    bool isOnBaseline = false;
};

// The fallback is returned as it is; the range check applies to values that come from the table.
double NumberField(lua_State* lua, int table, const char* name, double fallback)
{
    const double number =
        lua_getfield(lua, table, name) == LUA_TNIL ? fallback : CheckNumber(lua, lua_gettop(lua));
    lua_pop(lua, 1);
    return number;
}

std::string StringField(lua_State* lua, int table, const char* name, const char* fallback)
{
    lua_getfield(lua, table, name);
    // Copied before the pop, because Lua may collect the string once it is off the stack.
    std::string text = luaL_optstring(lua, -1, fallback);
    lua_pop(lua, 1);
    return text;
}

// Reads a style table and measures the text with it. Errors leave through Lua, so a returned line
// has a font that is not null.
TextLine CheckTextLine(lua_State* lua, int textIndex, int style)
{
    TextLine line;
    line.text = luaL_checkstring(lua, textIndex);
    luaL_checktype(lua, style, LUA_TTABLE);

    const FontTable& fonts = GetLibrary(lua).resources.fonts;
    const std::string fontName = StringField(lua, style, "font", "text");
    const auto font = fonts.find(fontName);
    // A name that maps to a null font is treated like an unknown name.
    if (font == fonts.end() || !font->second)
        luaL_error(lua, "there is no font '%s'", fontName.c_str());
    line.font = font->second.get();

    const std::string align = StringField(lua, style, "align", "left");
    // Any other word, including a misspelt one, aligns left.
    line.alignment = align == "center" ? 0.5 : align == "right" ? 1.0 : 0.0;
    lua_getfield(lua, style, "baseline");
    line.isOnBaseline = lua_toboolean(lua, -1) != 0;
    lua_pop(lua, 1);

    line.size = NumberField(lua, style, "size", DEFAULT_TEXT_SIZE);
    line.spacing = NumberField(lua, style, "spacing", 0.0);
    line.width = line.font->Measure(line.text, line.size, line.spacing);
    if (const double limit = NumberField(lua, style, "width", MAX_NUMBER); limit > 0.0 && line.width > limit)
    {
        line.size *= limit / line.width;
        line.spacing *= limit / line.width;
        line.width = limit;
    }
    return line;
}

// Adds the glyph outlines to the path; a later fill or stroke paints them. With x = 128, a width
// of 100 and centre alignment, the text starts at 128 - 100 * 0.5 = 78. Since y points down,
// adding half the cap height moves from the middle of the capitals to the baseline.
void Text(const Call& call)
{
    const TextLine line = CheckTextLine(call.lua, Call::Index(1), Call::Index(4));
    const double baseline = call[3] + (line.isOnBaseline ? 0.0 : line.font->GetCapHeight(line.size) / 2.0);
    line.font->AddPath(call.context, line.text, call[2] - line.width * line.alignment, baseline, line.size,
                       line.spacing);
}

// Belongs to the Canvas table, not to a canvas, so the text is at index 1 and the style at 2. Both
// results are taken after shrinking to the style's width.
int Measure(lua_State* lua)
{
    const TextLine line = CheckTextLine(lua, 1, 2);
    lua_pushnumber(lua, line.width);
    lua_pushnumber(lua, line.font->GetCapHeight(line.size));
    return 2;
}

// Paths

void Move(const Call& call)
{
    cairo_move_to(call.context, call[1], call[2]);
}

void Line(const Call& call)
{
    cairo_line_to(call.context, call[1], call[2]);
}

void Quad(const Call& call)
{
    AddQuadratic(call.context, call[1], call[2], call[3], call[4]);
}

void Curve(const Call& call)
{
    cairo_curve_to(call.context, call[1], call[2], call[3], call[4], call[5], call[6]);
}

void Close(const Call& call)
{
    cairo_close_path(call.context);
}

void Arc(const Call& call)
{
    const double from = call[4];
    // Limits the arc to one turn either way: from 0 to 10 sweeps 2 pi, not 10.
    const double sweep = std::clamp(call[5] - from, -FULL_TURN, FULL_TURN);
    (sweep < 0.0 ? cairo_arc_negative : cairo_arc)(call.context, call[1], call[2], call[3], from,
                                                   from + sweep);
}

void Rect(const Call& call)
{
    AddRoundedRectangle(call.context, call[1], call[2], call[3], call[4], call.Or(5, 0.0));
}

// Draws a unit circle under a scaled matrix. Points are transformed as they are added and the path
// is not part of the saved state, so the restore brings back the matrix but keeps the ellipse, and
// a later stroke has an even width.
void AddEllipse(cairo_t* context, double x, double y, double radiusX, double radiusY, double angle)
{
    // A zero scale would put the context in an error state, so an ellipse without area adds
    // nothing.
    if (radiusX <= 0.0 || radiusY <= 0.0)
        return;
    cairo_save(context);
    cairo_translate(context, x, y);
    cairo_rotate(context, angle);
    cairo_scale(context, radiusX, radiusY);
    // Without this, cairo would draw a line from the current point to the start of the arc.
    cairo_new_sub_path(context);
    cairo_arc(context, 0.0, 0.0, 1.0, 0.0, FULL_TURN);
    cairo_close_path(context);
    cairo_restore(context);
    // Closing leaves a current point on the ellipse; dropping it keeps the next line or arc from
    // being joined to it.
    cairo_new_sub_path(context);
}

void Circle(const Call& call)
{
    AddEllipse(call.context, call[1], call[2], call[3], call[3], 0.0);
}

void Ellipse(const Call& call)
{
    AddEllipse(call.context, call[1], call[2], call[3], call[4], call.Or(5, 0.0));
}

void Polyline(const Call& call)
{
    const std::vector<double> points = call.List(1);
    // With no current point, the first cairo_line_to acts as a move. The loop takes whole pairs,
    // so an odd last number is ignored.
    cairo_new_sub_path(call.context);
    for (std::size_t i = 0; i + 1 < points.size(); i += 2)
        cairo_line_to(call.context, points[i], points[i + 1]);
}

void Polygon(const Call& call)
{
    Polyline(call);
    cairo_close_path(call.context);
}

void Path(const Call& call)
{
    const char* text = luaL_checkstring(call.lua, Call::Index(1));
    luaL_argcheck(call.lua, AddSvgPath(call.context, text), Call::Index(1), "malformed path");
}

// Painting

void Fill(const Call& call)
{
    if (call.Has(2))
    {
        // The fill then hides the inner half of the line, and the lines where shapes overlap.
        call.UsePaint(2);
        // The stroke is centred on the edge, so an outline width of 4 is stroked 8 wide to show 4
        // outside. The path has to be preserved for the fill below.
        cairo_set_line_width(call.context, 2.0 * call.Or(3, 1.0));
        cairo_stroke_preserve(call.context);
    }
    // Set after the outline, because the context has a single source that both paints share.
    call.UsePaint(1);
    cairo_fill(call.context);
}

void Stroke(const Call& call)
{
    std::vector<double> dashes = call.Has(3) ? call.List(3) : std::vector<double>();
    // Raising each entry also keeps out negative and all-zero lists, which cairo rejects: { 0, 0 }
    // becomes { 0.1, 0.1 }.
    for (double& dash : dashes)
        dash = std::max(dash, MIN_DASH);
    call.UsePaint(1);
    cairo_set_line_width(call.context, call.Or(2, 1.0));
    cairo_set_dash(call.context, dashes.data(), static_cast<int>(dashes.size()), 0.0);
    cairo_stroke(call.context);
    // The dash pattern stays in the context, so it is cleared here to keep later strokes and the
    // outlines of Fill solid.
    cairo_set_dash(call.context, nullptr, 0, 0.0);
}

// Intersects the path with the clip already in force, so repeated clips can shrink the area but
// not widen it.
void Clip(const Call& call)
{
    cairo_clip(call.context);
}

void Paint(const Call& call)
{
    call.UsePaint(1);
    cairo_paint(call.context);
}

void Blend(const Call& call)
{
    // Both arrays go by the same index, so a new mode needs an entry at the same place in each.
    // The null ends the list for luaL_checkoption, which raises an error for an unknown name. The
    // operator stays set until another blend or a restore.
    constexpr const char* names[] = {"over", "atop", "erase", "behind", "add", "multiply", "screen", nullptr};
    constexpr cairo_operator_t operators[] = {
        CAIRO_OPERATOR_OVER, CAIRO_OPERATOR_ATOP,     CAIRO_OPERATOR_DEST_OUT, CAIRO_OPERATOR_DEST_OVER,
        CAIRO_OPERATOR_ADD,  CAIRO_OPERATOR_MULTIPLY, CAIRO_OPERATOR_SCREEN};
    cairo_set_operator(call.context, operators[luaL_checkoption(call.lua, Call::Index(1), nullptr, names)]);
}

void Image(const Call& call)
{
    const Canvas& picture = *CheckCanvas(call.lua, Call::Index(1));
    // Compares the canvases, not the handles, so a second handle to the same canvas is caught as
    // well.
    luaL_argcheck(call.lua, &picture != &call.canvas, Call::Index(1), "a canvas cannot be drawn on itself");
    const double x = call[2];
    const double y = call[3];
    const double width = call.Or(4, picture.GetWidth());
    const double height = call.Or(5, picture.GetHeight());
    const double alpha = call.Or(6, 1.0);
    // A zero scale factor would put the context in an error state. Negative sizes pass and mirror
    // the picture.
    if (width == 0.0 || height == 0.0)
        return;

    cairo_save(call.context);
    cairo_translate(call.context, x, y);
    // A picture 64 wide drawn at width 32 is scaled by 0.5. This has to come before the source is
    // set, because cairo fixes a source to the matrix in force at that moment.
    cairo_scale(call.context, width / picture.GetWidth(), height / picture.GetHeight());
    cairo_set_source_surface(call.context, picture.GetSurface(), 0.0, 0.0);
    cairo_paint_with_alpha(call.context, alpha);
    cairo_restore(call.context);
}

void Blur(const Call& call)
{
    call.canvas.Blur(static_cast<float>(call[1]));
}

void Clear(const Call& call)
{
    call.canvas.Clear();
}

// The drawing state

void Save(const Call& call)
{
    cairo_save(call.context);
}

// A restore without a matching save is a cairo error, which Method raises in Lua.
void Restore(const Call& call)
{
    cairo_restore(call.context);
}

void Translate(const Call& call)
{
    cairo_translate(call.context, call[1], call[2]);
}

void Scale(const Call& call)
{
    cairo_scale(call.context, call[1], call.Or(2, call[1]));
}

void Rotate(const Call& call)
{
    cairo_rotate(call.context, call[1]);
}

// Canvases

int Size(lua_State* lua)
{
    const Canvas& canvas = *CheckCanvas(lua, 1);
    lua_pushnumber(lua, canvas.GetWidth());
    lua_pushnumber(lua, canvas.GetHeight());
    return 2;
}

// The density is read at each call, so a change made through GetCanvasResources reaches canvases
// created afterwards.
int New(lua_State* lua)
{
    const auto width = static_cast<float>(CheckNumber(lua, 1));
    const auto height = static_cast<float>(CheckNumber(lua, 2));
    PushCanvas(lua, std::make_shared<Canvas>(width, height, GetLibrary(lua).resources.density));
    return 1;
}

// A host without a loader and a loader that finds nothing look the same to the script: both give
// nil.
int Load(lua_State* lua)
{
    const std::string name = luaL_checkstring(lua, 1);
    const auto& loadPicture = GetLibrary(lua).resources.loadPicture;
    if (CanvasHandle picture = loadPicture ? loadPicture(name) : nullptr)
        PushCanvas(lua, std::move(picture));
    else
        lua_pushnil(lua);
    return 1;
}

// The finaliser. It resets the handle to null, so CheckCanvas can still report a released canvas
// and a second call changes nothing. The byte count subtracted has to equal the one PushCanvas
// added.
int ReleaseCanvas(lua_State* lua)
{
    auto& handle = *static_cast<CanvasHandle*>(luaL_checkudata(lua, 1, CANVAS_TYPE));
    if (handle)
        GetLibrary(lua).pixelBytes -= handle->GetByteCount();
    handle.reset();
    return 0;
}

// Empties the resources but leaves the Library itself in place, so pixelBytes can still be read
// and written by canvases finalised later.
int ReleaseLibrary(lua_State* lua)
{
    static_cast<Library*>(lua_touserdata(lua, 1))->resources = {};
    return 0;
}

void DefineCanvasType(lua_State* lua)
{
    constexpr luaL_Reg methods[] = {
        {"move", Method<Move>},
        {"line", Method<Line>},
        {"quad", Method<Quad>},
        {"curve", Method<Curve>},
        {"close", Method<Close>},
        {"arc", Method<Arc>},
        {"rect", Method<Rect>},
        {"circle", Method<Circle>},
        {"ellipse", Method<Ellipse>},
        {"polyline", Method<Polyline>},
        {"polygon", Method<Polygon>},
        {"path", Method<Path>},
        {"text", Method<Text>},
        {"fill", Method<Fill>},
        {"stroke", Method<Stroke>},
        {"clip", Method<Clip>},
        {"paint", Method<Paint>},
        {"blend", Method<Blend>},
        {"image", Method<Image>},
        {"blur", Method<Blur>},
        {"clear", Method<Clear>},
        {"save", Method<Save>},
        {"restore", Method<Restore>},
        {"translate", Method<Translate>},
        {"scale", Method<Scale>},
        {"rotate", Method<Rotate>},
        {"size", Size},
        {},
    };
    // The methods go into a table of their own under "__index", so a script that indexes a canvas
    // does not find "__gc". "size" is registered without Method because it returns two numbers,
    // not the canvas.
    luaL_newmetatable(lua, CANVAS_TYPE);
    lua_newtable(lua);
    luaL_setfuncs(lua, methods, 0);
    lua_setfield(lua, -2, "__index");
    lua_pushcfunction(lua, ReleaseCanvas);
    lua_setfield(lua, -2, "__gc");
    lua_pop(lua, 1);
}

} // namespace

void OpenCanvasLibrary(lua_State* lua, CanvasResources resources)
{
    new (lua_newuserdatauv(lua, sizeof(Library), 0)) Library{std::move(resources)};
    lua_newtable(lua);
    lua_pushcfunction(lua, ReleaseLibrary);
    lua_setfield(lua, -2, "__gc");
    // Lua marks an object for finalising when its metatable is set, so "__gc" has to be in the
    // table by now.
    lua_setmetatable(lua, -2);
    lua_setfield(lua, LUA_REGISTRYINDEX, LIBRARY_KEY);

    DefineCanvasType(lua);

    constexpr luaL_Reg functions[] = {{"new", New}, {"load", Load}, {"measure", Measure}, {}};
    lua_newtable(lua);
    luaL_setfuncs(lua, functions, 0);
    // Expects the new table on top of the stack, so it comes before lua_setglobal pops it.
    AddPaintFunctions(lua);
    lua_setglobal(lua, "Canvas");
}

CanvasResources& GetCanvasResources(lua_State* lua)
{
    return GetLibrary(lua).resources;
}

// Takes a canvas that is not null and leaves its userdata on top of the stack. When the budget is
// exceeded it raises an error before anything is counted.
void PushCanvas(lua_State* lua, std::shared_ptr<Canvas> canvas)
{
    // Lua does not see the pixels behind a handle, so it has to be told when collecting is worth while.
    Library& library = GetLibrary(lua);
    const std::size_t bytes = canvas->GetByteCount();
    const auto isOverBudget = [&] { return library.pixelBytes + bytes > library.resources.pixelBudget; };
    // A full collection runs ReleaseCanvas on unreachable canvases, which lowers pixelBytes, so
    // the test is made again. With a budget of 100, 80 held and 30 wanted, freeing 20 leaves 60 +
    // 30 = 90, which fits.
    if (isOverBudget())
        lua_gc(lua, LUA_GCCOLLECT);
    if (isOverBudget())
        luaL_error(lua, "too many canvases");

    // The handle is constructed before the metatable is set, so the finaliser never meets raw
    // memory.
    new (lua_newuserdatauv(lua, sizeof(CanvasHandle), 0)) CanvasHandle(std::move(canvas));
    luaL_setmetatable(lua, CANVAS_TYPE);
    library.pixelBytes += bytes;
}

// The reference points into the userdata, so it holds while that value stays on the stack or is
// otherwise reachable; copy the pointer to keep the canvas longer.
const std::shared_ptr<Canvas>& CheckCanvas(lua_State* lua, int index)
{
    const auto& handle = *static_cast<CanvasHandle*>(luaL_checkudata(lua, index, CANVAS_TYPE));
    luaL_argcheck(lua, handle != nullptr, index, "the canvas was released");
    return handle;
}

} // namespace engine
