/*
 * Turns Lua values into cairo sources. A colour may arrive as a number, a string or a table and
 * becomes four doubles; alpha and mix return theirs as tables, which CheckColour accepts again, so
 * the calls nest. A gradient is a userdata that owns a cairo pattern, and SetPaint tries for one
 * before it reads a colour. AddPaintFunctions registers the gradient metatable and so has to run
 * before gradients are used.
 */
#include "engine/movie/CanvasPaint.h"

#include <cairo.h>
#include <lua.hpp>

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>

namespace engine
{
namespace
{

constexpr const char* GRADIENT_TYPE = "Gradient";

using Rgba = std::array<double, 4>;
using Gradient = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Red is in the top byte and alpha in the lowest: 0xFF0000FF gives 1, 0, 0, 1.
Rgba FromWord(std::uint32_t rgba)
{
    const auto channel = [rgba](int shift) { return ((rgba >> shift) & 0xFF) / 255.0; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Rgba ParseColour(lua_State* lua, std::string_view text)
{
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    const bool isOpaque = text.size() == std::string_view("#RRGGBB").size();
    std::uint32_t word = 0;
    // The length is tested first, so text[0] is not read from an empty string. The parse has to
    // reach the end, so "#12345G" is refused at the G.
    if (!(hasAlpha || isOpaque) || text[0] != '#' ||
        std::from_chars(text.begin() + 1, text.end(), word, 16).ptr != text.end())
        luaL_error(lua, "'%s' is not a colour", text.data());
    // Six digits are moved up a byte to make room for an alpha of 0xFF.
    return FromWord(hasAlpha ? word : word << 8 | 0xFF);
}

Rgba CheckColour(lua_State* lua, int index)
{
    // Tests the exact type because lua_isnumber would also accept strings of digits. The shift
    // drops bits above the lower 24, and the colour is opaque.
    if (lua_type(lua, index) == LUA_TNUMBER)
        return FromWord(static_cast<std::uint32_t>(luaL_checkinteger(lua, index)) << 8 | 0xFF);
    if (lua_type(lua, index) == LUA_TSTRING)
        return ParseColour(lua, lua_tostring(lua, index));

    luaL_argexpected(lua, lua_istable(lua, index), index, "colour");
    Rgba colour{};
    for (int i = 0; i < 4; ++i)
    {
        lua_rawgeti(lua, index, i + 1);
        // A missing entry reads as 1, so { 1, 0, 0 } is opaque red.
        colour[i] = luaL_optnumber(lua, -1, 1.0);
        lua_pop(lua, 1);
    }
    return colour;
}

int PushColour(lua_State* lua, const Rgba& colour)
{
    lua_createtable(lua, 4, 0);
    for (int i = 0; i < 4; ++i)
    {
        lua_pushnumber(lua, colour[i]);
        lua_rawseti(lua, -2, i + 1);
    }
    return 1;
}

int Alpha(lua_State* lua)
{
    Rgba colour = CheckColour(lua, 1);
    // Multiplies the alpha the colour already has: 0.5 applied to 0.5 gives 0.25.
    colour[3] *= luaL_checknumber(lua, 2);
    return PushColour(lua, colour);
}

int Mix(lua_State* lua)
{
    Rgba colour = CheckColour(lua, 1);
    const Rgba other = CheckColour(lua, 2);
    const double share = luaL_checknumber(lua, 3);
    for (int i = 0; i < 4; ++i)
        colour[i] += (other[i] - colour[i]) * share;
    return PushColour(lua, colour);
}

/// Pushes the pattern as a gradient whose stops are the arguments from `firstStop` on.
int PushGradient(lua_State* lua, Gradient pattern, int firstStop)
{
    const int lastStop = lua_gettop(lua);
    luaL_argcheck(lua, lastStop > firstStop, firstStop, "a gradient needs two stops");
    for (int stop = firstStop; stop <= lastStop; ++stop)
    {
        // Three stops fall at 0, 0.5 and 1. The check above rules out a division by zero.
        double offset = static_cast<double>(stop - firstStop) / (lastStop - firstStop);
        int colourIndex = stop;
        // A length of exactly two marks an { offset, colour } pair; other tables are read as
        // colours.
        if (lua_istable(lua, stop) && lua_rawlen(lua, stop) == 2)
        {
            lua_rawgeti(lua, stop, 1);
            lua_rawgeti(lua, stop, 2);
            offset = luaL_checknumber(lua, -2);
            colourIndex = lua_gettop(lua);
        }
        const Rgba colour = CheckColour(lua, colourIndex);
        cairo_pattern_add_color_stop_rgba(pattern.get(), offset, colour[0], colour[1], colour[2], colour[3]);
        // Removes the unpacked pair, so the stack does not grow with the number of stops.
        lua_settop(lua, lastStop);
    }
    new (lua_newuserdatauv(lua, sizeof(Gradient), 0)) Gradient(std::move(pattern));
    luaL_setmetatable(lua, GRADIENT_TYPE);
    return 1;
}

int Linear(lua_State* lua)
{
    const auto number = [lua](int index) { return luaL_checknumber(lua, index); };
    return PushGradient(
        lua,
        {cairo_pattern_create_linear(number(1), number(2), number(3), number(4)), &cairo_pattern_destroy}, 5);
}

int Radial(lua_State* lua)
{
    const double x = luaL_checknumber(lua, 1);
    const double y = luaL_checknumber(lua, 2);
    const double radius = luaL_checknumber(lua, 3);
    // Both circles share a centre and the inner one has radius 0, so offset 0 is the centre and
    // offset 1 the rim.
    return PushGradient(lua, {cairo_pattern_create_radial(x, y, 0.0, x, y, radius), &cairo_pattern_destroy},
                        4);
}

// Frees the pattern and leaves the pointer null; Lua frees the userdata's memory itself.
int ReleaseGradient(lua_State* lua)
{
    static_cast<Gradient*>(luaL_checkudata(lua, 1, GRADIENT_TYPE))->reset();
    return 0;
}

} // namespace

void AddPaintFunctions(lua_State* lua)
{
    constexpr luaL_Reg functions[] = {
        {"alpha", Alpha}, {"mix", Mix}, {"linear", Linear}, {"radial", Radial}, {}};
    luaL_setfuncs(lua, functions, 0);

    luaL_newmetatable(lua, GRADIENT_TYPE);
    lua_pushcfunction(lua, ReleaseGradient);
    lua_setfield(lua, -2, "__gc");
    lua_pop(lua, 1);
}

void SetPaint(lua_State* lua, int index, cairo_t* context)
{
    // luaL_testudata returns null instead of raising an error, so other values go on to
    // CheckColour.
    if (const auto* gradient = static_cast<Gradient*>(luaL_testudata(lua, index, GRADIENT_TYPE)))
    {
        // Cairo takes its own reference to the pattern, so Lua may collect the gradient while it
        // is still the source.
        cairo_set_source(context, gradient->get());
        return;
    }
    const Rgba colour = CheckColour(lua, index);
    cairo_set_source_rgba(context, colour[0], colour[1], colour[2], colour[3]);
}

} // namespace engine
