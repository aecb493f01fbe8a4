// Lua values as C++ sees them, and the glue that turns C++ functions into the recipes' modules. Bad
// arguments are C++ exceptions here; they become Lua errors only once the C++ stack has unwound.
#pragma once

#include <glm/glm.hpp>
#include <lua.hpp>

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace media
{

/// Right-handed turns about z, then x, then y.
glm::mat3 FromDegrees(glm::vec3 degrees);

/// A reference to one Lua value. Fields of nil are nil, so that an options table may be left out.
class Value
{
public:
    /// Takes the top of the stack. The label names the value in error messages.
    Value(lua_State* lua, std::string label);
    Value(const Value& other);
    Value& operator=(const Value& other) = delete;
    ~Value();

    lua_State* State() const { return m_lua; }
    void Push() const;

    bool IsNil() const { return m_type == LUA_TNIL; }
    bool IsBool() const { return m_type == LUA_TBOOLEAN; }
    bool IsNumber() const { return m_type == LUA_TNUMBER; }
    bool IsString() const { return m_type == LUA_TSTRING; }
    bool IsTable() const { return m_type == LUA_TTABLE; }
    bool IsFunction() const { return m_type == LUA_TFUNCTION; }
    bool IsInteger() const;

    /// The table's address, which tells two references to one table from two equal tables.
    const void* Identity() const;

    Value operator[](const char* key) const;
    Value At(int index) const;
    int Size() const;
    std::vector<Value> Items() const;

    /// The table's string keys, sorted.
    std::vector<std::string> Keys() const;

    bool Bool(bool fallback = false) const;
    float Number() const;
    int Integer() const;
    std::string String() const;
    glm::vec2 Vec2() const;
    /// Three numbers, or one that stands for all three.
    glm::vec3 Vec3() const;
    /// "#RRGGBB", "#RRGGBBAA", or three or four numbers from 0 to 1.
    glm::vec4 Color() const;
    /// Degrees {x, y, z} as FromDegrees takes them, or a quaternion {x, y, z, w}.
    glm::mat3 Rotation() const;

    float Number(float fallback) const { return IsNil() ? fallback : Number(); }
    int Integer(int fallback) const { return IsNil() ? fallback : Integer(); }
    std::string String(const char* fallback) const { return IsNil() ? fallback : String(); }
    glm::vec2 Vec2(glm::vec2 fallback) const { return IsNil() ? fallback : Vec2(); }
    glm::vec3 Vec3(glm::vec3 fallback) const { return IsNil() ? fallback : Vec3(); }
    glm::vec4 Color(glm::vec4 fallback) const { return IsNil() ? fallback : Color(); }

    /// Converts every item of a list.
    template <class Convert>
    auto Map(Convert convert) const
    {
        std::vector<decltype(convert(*this))> result;
        for (int i = 1, size = Size(); i <= size; ++i)
            result.push_back(convert(At(i)));
        return result;
    }

    /// The entry of a table of choices that this string names; the first entry for nil.
    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const
    {
        std::string names;
        for (const auto& [name, choice] : choices)
        {
            if (IsNil() || String() == name)
                return choice;
            names += " '" + std::string(name) + "'";
        }
        Expected("one of" + names);
    }

    /// The C++ object that this value holds, or null when it holds none of that class.
    template <class T>
    T* Find() const
    {
        return static_cast<T*>(FindObject(typeid(T).name()));
    }

    template <class T>
    T& As() const
    {
        if (T* object = Find<T>())
            return *object;
        Expected(T::TYPE_NAME);
    }

    /// Calls the function and returns its first result.
    template <class... Parameters>
    Value operator()(const Parameters&... parameters) const;

    [[noreturn]] void Expected(const std::string& what) const;

private:
    void* FindObject(const char* metatable) const;
    Value FinishCall(int parameterCount) const;

    lua_State* m_lua;
    int m_type;
    int m_reference;
    std::string m_label;
};

/// The arguments of a call from Lua, counted from 1. Those that were not passed are nil.
class Arguments
{
public:
    explicit Arguments(lua_State* lua) : m_lua(lua), m_count(lua_gettop(lua)) {}

    lua_State* State() const { return m_lua; }
    Value operator[](int index) const;

    /// A vector given either as one argument or as three numbers.
    glm::vec3 Vec3From(int index) const;

private:
    lua_State* m_lua;
    int m_count;
};

void Push(lua_State* lua, bool value);
void Push(lua_State* lua, int value);
void Push(lua_State* lua, float value);
void Push(lua_State* lua, const std::string& value);
void Push(lua_State* lua, const glm::vec2& value);
void Push(lua_State* lua, const glm::vec3& value);
void Push(lua_State* lua, const glm::vec4& value);
void Push(lua_State* lua, const Value& value);

/// A class that Lua can hold: it names itself, and Module::Class gives it its methods.
template <class T>
concept LuaObject = requires
{
    T::TYPE_NAME;
};

template <LuaObject T>
void Push(lua_State* lua, T object)
{
    new (lua_newuserdatauv(lua, sizeof(T), 0)) T(std::move(object));
    luaL_setmetatable(lua, typeid(T).name());
}

template <class T>
void Push(lua_State* lua, const std::vector<T>& items)
{
    lua_createtable(lua, static_cast<int>(items.size()), 0);
    for (size_t i = 0; i < items.size(); ++i)
    {
        Push(lua, items[i]);
        lua_rawseti(lua, -2, static_cast<lua_Integer>(i + 1));
    }
}

template <class First, class Second>
void Push(lua_State* lua, std::pair<First, Second> results)
{
    Push(lua, std::move(results.first));
    Push(lua, std::move(results.second));
}

template <class... Parameters>
Value Value::operator()(const Parameters&... parameters) const
{
    Push();
    (media::Push(m_lua, parameters), ...);
    return FinishCall(sizeof...(parameters));
}

/// Fills the table on top of the stack with C++ functions.
class Module
{
public:
    /// Pushes a new, empty module table.
    explicit Module(lua_State* lua) : m_lua(lua) { lua_newtable(lua); }

    /// Adds a capture-less lambda that takes `const Arguments&`. A pair comes back as two results.
    template <class Function>
    Module& Add(const char* name, Function)
    {
        lua_pushcfunction(m_lua, &Invoke<Function>);
        lua_setfield(m_lua, -2, name);
        return *this;
    }

    /// Makes the module's functions the methods of a class: `mesh.move(m, ...)` is `m:move(...)`.
    template <LuaObject T>
    Module& Class()
    {
        luaL_newmetatable(m_lua, typeid(T).name());
        lua_pushvalue(m_lua, -2);
        lua_setfield(m_lua, -2, "__index");
        lua_pushcfunction(m_lua, &Destroy<T>);
        lua_setfield(m_lua, -2, "__gc");
        lua_pop(m_lua, 1);
        return *this;
    }

private:
    template <class T>
    static int Destroy(lua_State* lua)
    {
        static_cast<T*>(lua_touserdata(lua, 1))->~T();
        return 0;
    }

    template <class Function>
    static int Invoke(lua_State* lua)
    {
        try
        {
            const int top = lua_gettop(lua);
            const Arguments arguments(lua);
            if constexpr (std::is_void_v<decltype(Function{}(arguments))>)
                Function{}(arguments);
            else
                Push(lua, Function{}(arguments));
            return lua_gettop(lua) - top;
        }
        catch (const std::exception& error)
        {
            luaL_where(lua, 1);
            lua_pushstring(lua, error.what());
            lua_concat(lua, 2);
        }
        return lua_error(lua);
    }

    lua_State* m_lua;
};

} // namespace media
