/*
 * Runs one movie's Lua code and moves values between it and the game. The calls that run or read
 * the script wrap their work in Protect, which sends it through lua_pcall, so that errors stop
 * there and the stack is cleared of whatever the work left on it. Lua calls back into the static
 * functions: the allocator and the hook enforce the limits, while import, command, print and
 * stage.place reach the object through From.
 */
#include "engine/movie/MovieScript.h"

#include "engine/base/Report.h"
#include "engine/movie/Movie.h"
#include "engine/movie/MovieFiles.h"
#include "engine/movie/MovieStage.h"

#include <lua.hpp>

#include <cstdlib>

namespace engine
{
namespace
{

constexpr std::size_t MEBIBYTE = std::size_t{1} << 20;
constexpr std::size_t MEMORY_LIMIT = 32 * MEBIBYTE;
constexpr std::size_t PIXEL_BUDGET = 256 * MEBIBYTE;
constexpr int INSTRUCTION_LIMIT = 20'000'000;
constexpr int INSTRUCTIONS_PER_CHECK = 10'000;
constexpr const char* IMPORTS_KEY = "MovieImports";

void PushValue(lua_State* lua, const MovieValue& value)
{
    // 3.0 equals its integer 3, so an integer is pushed. 2.5 becomes 2 and fails the comparison,
    // and NaN or a number beyond the integer range fails lua_numbertointeger; those go in as
    // floats.
    lua_Integer whole = 0;
    if (const auto* text = std::get_if<std::string>(&value.Get()))
        lua_pushlstring(lua, text->data(), text->size());
    else if (std::holds_alternative<bool>(value.Get()))
        lua_pushboolean(lua, value.ToBool());
    else if (lua_numbertointeger(value.ToNumber(), &whole) && static_cast<double>(whole) == value.ToNumber())
        lua_pushinteger(lua, whole); // so that it prints without a fraction
    else
        lua_pushnumber(lua, value.ToNumber());
}

std::optional<MovieValue> ToValue(lua_State* lua, int index)
{
    switch (lua_type(lua, index))
    {
    case LUA_TBOOLEAN:
        return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
        return lua_tonumber(lua, index);
    case LUA_TSTRING:
        return lua_tostring(lua, index);
    default:
        return std::nullopt;
    }
}

/// Pushes the table that holds the end of a dotted path, then the last name. False when there is no such
/// table.
bool PushOwnerAndName(lua_State* lua, std::string_view path)
{
    // For "_root.a.b" the globals are replaced by _root, then by a, and b is left as the name on
    // top. Raw lookups run no metamethods. On failure two values stay on the stack, which Protect
    // discards with the rest.
    lua_pushglobaltable(lua);
    while (true)
    {
        const std::string_view name = path.substr(0, path.find('.'));
        lua_pushlstring(lua, name.data(), name.size());
        if (name.size() == path.size())
            return true;
        if (lua_rawget(lua, -2) != LUA_TTABLE)
            return false;
        lua_remove(lua, -2);
        path.remove_prefix(name.size() + 1);
    }
}

/// Pushes what a dotted path names, and returns its type.
int PushPath(lua_State* lua, std::string_view path)
{
    if (PushOwnerAndName(lua, path))
        return lua_rawget(lua, -2);
    lua_pushnil(lua);
    return LUA_TNIL;
}

void PushInput(lua_State* lua, const MovieInput& input, const MovieStage& stage)
{
    const Vec2 pointer = stage.ToStage({input.pointerX, input.pointerY});
    lua_newtable(lua);
    lua_pushnumber(lua, pointer.x);
    lua_setfield(lua, -2, "x");
    lua_pushnumber(lua, pointer.y);
    lua_setfield(lua, -2, "y");
    lua_pushboolean(lua, input.isButtonDown);
    lua_setfield(lua, -2, "down");
    lua_pushboolean(lua, input.isRightButtonDown);
    lua_setfield(lua, -2, "right_down");

    lua_newtable(lua);
    lua_Integer count = 0;
    for (const std::string& key : input.keys)
    {
        lua_pushstring(lua, key.c_str());
        lua_rawseti(lua, -2, ++count);
    }
    lua_setfield(lua, -2, "keys");
}

int RunWork(lua_State* lua)
{
    // The pointer stays valid because Protect, which passed it, waits for this call. Anything the
    // work leaves on the stack goes when this function returns 0 results.
    const auto& work = *static_cast<const std::function<void()>*>(lua_touserdata(lua, 1));
    work();
    return 0;
}

} // namespace

// Lua allocates during lua_newstate, so Allocate already needs m_allocatedBytes; m_lua must stay
// declared after it. Opening the libraries can raise errors too, hence Protect.
MovieScript::MovieScript(std::string fileName, MovieEnvironment environment, MovieStage& stage,
                         CommandSink sendCommand)
    : m_fileName(std::move(fileName)), m_environment(std::move(environment)), m_stage(stage),
      m_sendCommand(std::move(sendCommand)), m_lua(lua_newstate(&Allocate, this))
{
    Protect([this] { OpenLibraries(); });
}

MovieScript::~MovieScript()
{
    lua_close(m_lua);
}

bool MovieScript::Load()
{
    return Protect(
        [this]
        {
            PushChunk(m_fileName);
            lua_call(m_lua, 0, 0);
        });
}

void MovieScript::SetDensity(float density)
{
    GetCanvasResources(m_lua).density = density;
    Set("stage.density", density);
}

bool MovieScript::Set(std::string_view path, const MovieValue& value)
{
    bool hasOwner = false;
    Protect(
        [&]
        {
            hasOwner = PushOwnerAndName(m_lua, path);
            if (!hasOwner)
                return;
            PushValue(m_lua, value);
            lua_rawset(m_lua, -3);
        });
    // False means only that a table on the path is missing. An error while storing is reported by
    // Protect and still gives true.
    return hasOwner;
}

bool MovieScript::SetElements(std::string_view path, int firstIndex, const std::vector<MovieValue>& values)
{
    bool hasOwner = false;
    Protect(
        [&]
        {
            hasOwner = PushOwnerAndName(m_lua, path);
            if (!hasOwner)
                return;
            const int owner = lua_absindex(m_lua, -2);
            const int name = lua_absindex(m_lua, -1);
            if (PushPath(m_lua, path) != LUA_TTABLE)
            {
                lua_newtable(m_lua);
                lua_pushvalue(m_lua, name);
                lua_pushvalue(m_lua, -2);
                lua_rawset(m_lua, owner);
            }
            // ++index turns the 0-based first index into Lua's: from 3, two values go to elements
            // 4 and 5. Other elements keep their values.
            lua_Integer index = firstIndex;
            for (const MovieValue& value : values)
            {
                PushValue(m_lua, value);
                lua_rawseti(m_lua, -2, ++index);
            }
        });
    return hasOwner;
}

std::optional<MovieValue> MovieScript::Get(std::string_view path)
{
    std::optional<MovieValue> value;
    Protect(
        [&]
        {
            PushPath(m_lua, path);
            value = ToValue(m_lua, -1);
        });
    return value;
}

std::vector<MovieValue> MovieScript::GetElements(std::string_view path)
{
    std::vector<MovieValue> values;
    Protect(
        [&]
        {
            if (PushPath(m_lua, path) != LUA_TTABLE)
                return;
            // Stops at the first gap, so 1, 2, nil, 4 gives two values.
            for (lua_Integer index = 1; lua_rawgeti(m_lua, -1, index) != LUA_TNIL; ++index)
            {
                // A table or function counts as false, so that the elements after it keep their
                // positions.
                values.push_back(ToValue(m_lua, -1).value_or(false));
                lua_pop(m_lua, 1);
            }
        });
    return values;
}

bool MovieScript::Call(std::string_view path, const std::vector<MovieValue>& arguments)
{
    bool exists = false;
    const bool succeeded = Protect(
        [&]
        {
            exists = PushPath(m_lua, path) == LUA_TFUNCTION;
            if (!exists)
                return;
            const int count = static_cast<int>(arguments.size());
            // Lua guarantees a C function only 20 free slots; more arguments could overrun the
            // stack. A failure to grow raises an error.
            luaL_checkstack(m_lua, count, nullptr);
            for (const MovieValue& argument : arguments)
                PushValue(m_lua, argument);
            lua_call(m_lua, count, 0);
        });
    return exists && succeeded;
}

void MovieScript::CallFrame(double seconds, const MovieInput* input)
{
    Protect(
        [&]
        {
            if (PushPath(m_lua, "stage.on_frame") != LUA_TFUNCTION)
                return;
            lua_pushnumber(m_lua, seconds);
            if (input)
                PushInput(m_lua, *input, m_stage);
            lua_call(m_lua, input ? 2 : 1, 0);
        });
}

bool MovieScript::Protect(const std::function<void()>& work)
{
    // A command handler that comes back into the script spends the budget of the call that sent the command.
    if (m_callDepth == 0)
    {
        // Only the outermost call refills the budget. Setting the hook again also returns its
        // interval to 10,000 after an overrun has cut it to 1.
        m_instructionsLeft = INSTRUCTION_LIMIT;
        lua_sethook(m_lua, &CountInstructions, LUA_MASKCOUNT, INSTRUCTIONS_PER_CHECK);
    }

    ++m_callDepth;
    lua_pushcfunction(m_lua, &RunWork);
    lua_pushlightuserdata(m_lua, const_cast<std::function<void()>*>(&work));
    const int status = lua_pcall(m_lua, 1, 0, 0);
    --m_callDepth;
    if (status == LUA_OK)
        return true;

    // A fault in a frame would otherwise be reported thirty times a second.
    const char* message = lua_type(m_lua, -1) == LUA_TSTRING ? lua_tostring(m_lua, -1) : "unknown error";
    if (m_lastError != message)
        Report("Movie '%s': %s", m_fileName.c_str(), message);
    // Copied before the pop, after which Lua may free the text. Errors that alternate are each
    // reported, since just the last one is kept.
    m_lastError = message;
    lua_pop(m_lua, 1);
    return false;
}

void MovieScript::OpenLibraries()
{
    constexpr luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                      {LUA_TABLIBNAME, luaopen_table},
                                      {LUA_STRLIBNAME, luaopen_string},
                                      {LUA_MATHLIBNAME, luaopen_math}};
    // A script gets no io, os, debug or coroutine table, as only these four libraries are opened.
    // The copy that luaL_requiref leaves on the stack goes when the work ends.
    for (const luaL_Reg& library : libraries)
        luaL_requiref(m_lua, library.name, library.func, 1);

    // Files and bytecode, and whatever lets code run where its instructions are not counted: finalisers and
    // error handlers.
    for (const char* name :
         {"dofile", "loadfile", "load", "collectgarbage", "getmetatable", "setmetatable", "xpcall", "warn"})
    {
        lua_pushnil(m_lua);
        lua_setglobal(m_lua, name);
    }

    // Lua seeds itself from the clock, but a movie should play the same way every time.
    PushPath(m_lua, "math.randomseed");
    lua_pushinteger(m_lua, 1);
    lua_call(m_lua, 1, 0);

    OpenCanvasLibrary(m_lua, {m_environment.fonts, &LoadMoviePicture, 1.0f, PIXEL_BUDGET});

    lua_register(m_lua, "import", &Import);
    lua_register(m_lua, "command", &SendCommand);
    lua_register(m_lua, "print", &Print);
    // These tables must exist before the script's top level runs: _root so that the game's paths
    // find an owner, stage so that the script can add on_frame to it.
    lua_newtable(m_lua);
    lua_setglobal(m_lua, "_root");
    lua_newtable(m_lua);
    lua_pushcfunction(m_lua, &Place);
    lua_setfield(m_lua, -2, "place");
    lua_setglobal(m_lua, "stage");
}

// Leaves the compiled chunk on the stack, or raises a Lua error, so it needs Protect or a running
// script around it. Mode "t" refuses bytecode, and the "@" makes Lua treat the name as a file name
// in its messages.
void MovieScript::PushChunk(const std::string& fileName)
{
    const std::optional<std::string> source = ReadMovieSource(fileName);
    if (!source)
        luaL_error(m_lua, "cannot read '%s'", fileName.c_str());
    if (luaL_loadbufferx(m_lua, source->data(), source->size(), ("@" + fileName).c_str(), "t") != LUA_OK)
        lua_error(m_lua);
}

MovieScript& MovieScript::From(lua_State* lua)
{
    // lua_newstate was given this object as the allocator's data, which makes it available to the
    // callbacks without an upvalue.
    void* self = nullptr;
    lua_getallocf(lua, &self);
    return *static_cast<MovieScript*>(self);
}

void* MovieScript::Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize)
{
    std::size_t& allocated = static_cast<MovieScript*>(self)->m_allocatedBytes;
    // For a new block oldSize is a type code and no size, so it is left out. With 100 bytes in
    // use, growing 40 to 60 gives others 60 and a total of 120.
    const std::size_t others = allocated - (block ? oldSize : 0);
    if (newSize == 0)
    {
        std::free(block);
        allocated = others;
        return nullptr;
    }
    // Comparing with what is left avoids a sum that could overflow. On null the old block and the
    // count stay as they were, and Lua raises a memory error if a collection does not help.
    void* resized = newSize <= MEMORY_LIMIT - others ? std::realloc(block, newSize) : nullptr;
    if (resized)
        allocated = others + newSize;
    return resized;
}

void MovieScript::CountInstructions(lua_State* lua, lua_Debug*)
{
    // 20,000,000 lasts for 2,000 calls of the hook; the next finds 0 and raises the error.
    int& left = From(lua).m_instructionsLeft;
    if (left > 0)
    {
        left -= INSTRUCTIONS_PER_CHECK;
        return;
    }
    // From here on every instruction fails, so that a pcall cannot keep the script going.
    lua_sethook(lua, &CountInstructions, LUA_MASKCOUNT, 1);
    luaL_error(lua, "the script runs for too long");
}

/// import(name): runs "UI/lib/<name>.swf" once and returns what it returned.
int MovieScript::Import(lua_State* lua)
{
    const std::string name = luaL_checkstring(lua, 1);
    luaL_getsubtable(lua, LUA_REGISTRYINDEX, IMPORTS_KEY);
    const int imports = lua_gettop(lua);
    if (lua_getfield(lua, imports, name.c_str()) != LUA_TNIL)
        return 1;

    // The result is recorded only after the chunk has returned, so an import that fails is tried
    // afresh next time.
    From(lua).PushChunk("UI/lib/" + name + ".swf");
    lua_call(lua, 0, 1);
    lua_pushvalue(lua, -1);
    lua_setfield(lua, imports, name.c_str());
    return 1;
}

/// command(name [, argument])
int MovieScript::SendCommand(lua_State* lua)
{
    From(lua).m_sendCommand(luaL_checkstring(lua, 1), luaL_optstring(lua, 2, ""));
    return 0;
}

int MovieScript::Print(lua_State* lua)
{
    std::string line;
    for (int index = 1, count = lua_gettop(lua); index <= count; ++index)
    {
        line.append(index > 1 ? " " : "").append(luaL_tolstring(lua, index, nullptr));
        lua_pop(lua, 1);
    }
    if (MovieLog* log = From(lua).m_environment.log)
        log->LogMessage(line);
    return 0;
}

/// stage.place(canvas, x, y [, alpha [, scale x [, scale y]]]), with the canvas's centre at (x, y).
int MovieScript::Place(lua_State* lua)
{
    const auto number = [lua](int index, double fallback)
    { return static_cast<float>(luaL_optnumber(lua, index, fallback)); };
    // scale y falls back on scale x: place(c, 10, 20, 1, 2) doubles both.
    const float scaleX = number(5, 1.0);
    const MovieStage::Placement placement{
        CheckCanvas(lua, 1), {number(2, 0.0), number(3, 0.0)}, {scaleX, number(6, scaleX)}, number(4, 1.0)};
    if (!From(lua).m_stage.Place(placement))
        return luaL_error(lua, "the stage is full");
    return 0;
}

} // namespace engine
