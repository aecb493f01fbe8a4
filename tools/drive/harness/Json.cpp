/*
 * Builds the object as text: the Add overloads turn a value into JSON and AddRaw appends it, so
 * members keep the order of the calls and a key added twice appears twice.
 */
#include "drive/harness/Json.h"

#include "engine/base/Text.h"

#include <cctype>
#include <cstdio>

namespace drive
{
namespace
{

std::string Quote(const std::string& text)
{
    std::string quoted = "\"";
    for (const unsigned char character : text)
    {
        const bool plain = std::isprint(character) && character != '"' && character != '\\';
        quoted += plain ? std::string(1, character) : engine::Format("\\u%04x", character);
    }
    return quoted + '"';
}

// The comma depends on items having text already, so convert must not return an empty string.
template <typename T, typename Convert>
std::string ToList(const std::vector<T>& values, Convert convert)
{
    std::string items;
    for (const T& value : values)
        items += (items.empty() ? "" : ",") + convert(value);
    return "[" + items + "]";
}

} // namespace

JsonObject& JsonObject::Add(const std::string& key, double value, int decimals)
{
    // JSON has no NaN or infinity, so those become null.
    return AddRaw(key, std::isfinite(value) ? engine::Format("%.*f", decimals, value) : "null");
}

JsonObject& JsonObject::Add(const std::string& key, const std::string& value)
{
    return AddRaw(key, Quote(value));
}

JsonObject& JsonObject::Add(const std::string& key, const std::vector<int>& values)
{
    return AddRaw(key, ToList(values, [](int value) { return std::to_string(value); }));
}

JsonObject& JsonObject::Add(const std::string& key, const std::vector<std::string>& values)
{
    return AddRaw(key, ToList(values, Quote));
}

JsonObject& JsonObject::AddRaw(const std::string& key, const std::string& json)
{
    m_members += (m_members.empty() ? "" : ",") + Quote(key) + ":" + json;
    return *this;
}

void JsonObject::Print() const
{
    std::puts(ToString().c_str());
    std::fflush(stdout);
}

} // namespace drive
