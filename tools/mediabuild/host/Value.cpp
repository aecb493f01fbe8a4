/*
 * Keeps Lua values alive for C++ by holding them in the registry, and converts them with checks
 * that throw. Each accessor pushes the value, reads it and restores the stack, so Values can be
 * used in any order while the state is open. Calls into Lua go through FinishCall, which turns a
 * Lua error into a C++ exception; Module::Invoke turns exceptions back into Lua errors on the way
 * out. The Push overloads carry results and parameters the other way.
 */
#include "host/Value.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <charconv>

namespace media
{
namespace
{

/// The prelude registers the metatable of its vectors under this name.
constexpr const char* VECTOR_METATABLE = "vec";

// Builds a list with x at index 1, so that At(1) reads it back. The metatable is looked up by name
// and must be registered before the first vector is pushed.
template <class Vector>
void PushVector(lua_State* lua, const Vector& value)
{
    lua_createtable(lua, Vector::length(), 0);
    for (int i = 0; i < Vector::length(); ++i)
    {
        lua_pushnumber(lua, value[i]);
        lua_rawseti(lua, -2, i + 1);
    }
    luaL_setmetatable(lua, VECTOR_METATABLE);
}

int AddTraceback(lua_State* lua)
{
    // luaL_tolstring gives text for error values of other types too, so FinishCall can read the
    // message as a string. Level 1 leaves this handler out of the traceback.
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

} // namespace

glm::mat3 FromDegrees(glm::vec3 degrees)
{
    const glm::vec3 angles = glm::radians(degrees);
    return glm::mat3_cast(glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) *
                          glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
                          glm::angleAxis(angles.z, glm::vec3(0, 0, 1)));
}

// The type has to be read before luaL_ref pops the value. Members are initialised in the order the
// class declares them, so m_type must stay ahead of m_reference there.
Value::Value(lua_State* lua, std::string label)
    : m_lua(lua), m_type(lua_type(lua, -1)), m_reference(luaL_ref(lua, LUA_REGISTRYINDEX)),
      m_label(std::move(label))
{
}

// The comma pushes the value before the other constructor takes it. The copy gets a registry slot
// of its own, so each destructor releases only its own slot.
Value::Value(const Value& other) : Value((other.Push(), other.m_lua), other.m_label) {}

Value::~Value()
{
    // Needs an open state, so no Value may outlive lua_close.
    luaL_unref(m_lua, LUA_REGISTRYINDEX, m_reference);
}

void Value::Push() const
{
    lua_rawgeti(m_lua, LUA_REGISTRYINDEX, m_reference);
}

bool Value::IsInteger() const
{
    Push();
    const bool isInteger = lua_isinteger(m_lua, -1);
    lua_pop(m_lua, 1);
    return isInteger;
}

const void* Value::Identity() const
{
    Push();
    const void* address = lua_topointer(m_lua, -1);
    lua_pop(m_lua, 1);
    return address;
}

Value Value::operator[](const char* key) const
{
    // Lets options["a"]["b"] pass through a missing "a" and end as nil. The key becomes the label,
    // so an error names the field at fault.
    if (IsNil())
        return {(lua_pushnil(m_lua), m_lua), key};
    if (!IsTable())
        Expected("a table");
    Push();
    lua_getfield(m_lua, -1, key);
    lua_remove(m_lua, -2);
    return {m_lua, key};
}

Value Value::At(int index) const
{
    if (!IsTable())
        Expected("a list");
    Push();
    // An index past the end gives nil rather than an error, which lets callers supply a fallback
    // for a missing item.
    lua_rawgeti(m_lua, -1, index);
    lua_remove(m_lua, -2);
    return {m_lua, m_label};
}

int Value::Size() const
{
    if (IsNil())
        return 0;
    if (!IsTable())
        Expected("a list");
    Push();
    const auto size = static_cast<int>(lua_rawlen(m_lua, -1));
    lua_pop(m_lua, 1);
    return size;
}

std::vector<Value> Value::Items() const
{
    return Map([](const Value& item) { return item; });
}

std::vector<std::string> Value::Keys() const
{
    std::vector<std::string> keys;
    if (IsNil())
        return keys;
    if (!IsTable())
        Expected("a table");
    Push();
    for (lua_pushnil(m_lua); lua_next(m_lua, -2); lua_pop(m_lua, 1))
    {
        // lua_tostring would turn a numeric key into a string in place and confuse lua_next, so
        // the type is tested first.
        if (lua_type(m_lua, -2) == LUA_TSTRING)
            keys.emplace_back(lua_tostring(m_lua, -2));
    }
    lua_pop(m_lua, 1);
    // Lua's traversal order is unspecified; sorting gives callers a stable one.
    std::ranges::sort(keys);
    return keys;
}

bool Value::Bool(bool fallback) const
{
    if (IsNil())
        return fallback;
    Push();
    // Follows Lua's truth: 0 and the empty string count as true.
    const bool value = lua_toboolean(m_lua, -1);
    lua_pop(m_lua, 1);
    return value;
}

float Value::Number() const
{
    Push();
    const auto value = static_cast<float>(lua_tonumber(m_lua, -1));
    lua_pop(m_lua, 1);
    // lua_tonumber would accept the string "12", so the type is checked as well. A number too
    // large for a float turns infinite and is refused too.
    if (!IsNumber() || !std::isfinite(value))
        Expected("a finite number");
    return value;
}

int Value::Integer() const
{
    // A fraction is rounded, 2.6 to 3. Lua integers skip the float, which could not hold 16777217
    // exactly.
    if (!IsInteger())
        return static_cast<int>(std::lround(Number()));
    Push();
    const auto value = static_cast<int>(lua_tointeger(m_lua, -1));
    lua_pop(m_lua, 1);
    return value;
}

std::string Value::String() const
{
    if (!IsString())
        Expected("a string");
    Push();
    size_t size = 0;
    const char* text = lua_tolstring(m_lua, -1, &size);
    // Built with the size, so zero bytes inside binary data survive.
    std::string value(text, size);
    lua_pop(m_lua, 1);
    return value;
}

glm::vec2 Value::Vec2() const
{
    return IsNumber() ? glm::vec2(Number()) : glm::vec2(At(1).Number(), At(2).Number());
}

glm::vec3 Value::Vec3() const
{
    return IsNumber() ? glm::vec3(Number()) : glm::vec3(Vec2(), At(3).Number());
}

glm::vec4 Value::Color() const
{
    if (IsTable())
        return {Vec3(), At(4).Number(1.0f)};
    const std::string text = IsString() ? String() : "";
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        Expected("a colour");
    glm::vec4 color(1.0f);
    // "#FF8000" has 7 characters, and 7 / 2 gives three channels, leaving alpha at 1. Nine
    // characters give four. The second channel, 80, becomes 128 / 255, about 0.5.
    for (int channel = 0; channel < static_cast<int>(text.size() / 2); ++channel)
    {
        const char* digits = text.data() + 1 + 2 * channel;
        int level = 0;
        // Both characters must be consumed: "1G" stops after the first and is refused.
        if (std::from_chars(digits, digits + 2, level, 16).ptr != digits + 2)
            Expected("a colour");
        color[channel] = static_cast<float>(level) / 255.0f;
    }
    return color;
}

glm::mat3 Value::Rotation() const
{
    if (IsNil())
        return glm::mat3(1.0f);
    // Four items are a quaternion, whose w comes last in Lua but first in glm's constructor. Size
    // refuses a lone number, although Vec3 would accept one.
    if (Size() == 4)
        return glm::mat3_cast(glm::normalize(glm::quat(At(4).Number(), Vec3())));
    return FromDegrees(Vec3());
}

void Value::Expected(const std::string& what) const
{
    throw std::runtime_error(m_label + ": expected " + what + ", got " + lua_typename(m_lua, m_type));
}

void* Value::FindObject(const char* metatable) const
{
    Push();
    void* object = luaL_testudata(m_lua, -1, metatable);
    lua_pop(m_lua, 1);
    return object;
}

Value Value::FinishCall(int parameterCount) const
{
    // The handler must lie beneath the function. With five values on the stack and two parameters,
    // the function is at 3; the handler takes that place and moves it to 4. After the call and the
    // removal only the result, or the error message, is left on top.
    const int handler = lua_gettop(m_lua) - parameterCount;
    lua_pushcfunction(m_lua, &AddTraceback);
    lua_insert(m_lua, handler);
    const int status = lua_pcall(m_lua, parameterCount, 1, handler);
    lua_remove(m_lua, handler);
    Value result(m_lua, "result");
    if (status != LUA_OK)
        throw std::runtime_error(result.String());
    return result;
}

Value Arguments::operator[](int index) const
{
    // The count was taken when the call began, so values pushed since then are not mistaken for
    // arguments.
    if (index <= m_count)
        lua_pushvalue(m_lua, index);
    else
        lua_pushnil(m_lua);
    return {m_lua, "argument " + std::to_string(index)};
}

glm::vec3 Arguments::Vec3From(int index) const
{
    const Arguments& self = *this;
    // The next argument decides the form: a number there means three separate numbers. A function
    // that reads a vector this way therefore cannot take a number right after it.
    if (self[index + 1].IsNumber())
        return {self[index].Number(), self[index + 1].Number(), self[index + 2].Number()};
    return self[index].Vec3();
}

void Push(lua_State* lua, bool value)
{
    lua_pushboolean(lua, value);
}

void Push(lua_State* lua, int value)
{
    lua_pushinteger(lua, value);
}

void Push(lua_State* lua, float value)
{
    lua_pushnumber(lua, value);
}

void Push(lua_State* lua, const std::string& value)
{
    lua_pushlstring(lua, value.data(), value.size());
}

void Push(lua_State* lua, const glm::vec2& value)
{
    PushVector(lua, value);
}

void Push(lua_State* lua, const glm::vec3& value)
{
    PushVector(lua, value);
}

void Push(lua_State* lua, const glm::vec4& value)
{
    PushVector(lua, value);
}

void Push(lua_State*, const Value& value)
{
    // The value goes onto the stack of its own state, which has to be the one the caller is
    // filling.
    value.Push();
}

} // namespace media
