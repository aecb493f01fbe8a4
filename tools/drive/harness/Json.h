// One JSON object on one line.
#pragma once

#include <string>
#include <vector>

namespace drive
{

// Holds the members as finished text without the braces, so a nested object is taken as it is at
// the time of the call.
class JsonObject
{
public:
    JsonObject& Add(const std::string& key, bool value) { return AddRaw(key, value ? "true" : "false"); }
    JsonObject& Add(const std::string& key, int value) { return AddRaw(key, std::to_string(value)); }
    JsonObject& Add(const std::string& key, double value, int decimals = 1);
    // Without this overload a string literal would pick the bool one, as a pointer converts to
    // bool before it converts to std::string.
    JsonObject& Add(const std::string& key, const char* value) { return Add(key, std::string(value)); }
    JsonObject& Add(const std::string& key, const std::string& value);
    JsonObject& Add(const std::string& key, const std::vector<int>& values);
    JsonObject& Add(const std::string& key, const std::vector<std::string>& values);
    JsonObject& Add(const std::string& key, const JsonObject& value) { return AddRaw(key, value.ToString()); }

    std::string ToString() const { return "{" + m_members + "}"; }
    /// Writes the line to standard output at once.
    void Print() const;

private:
    // Quotes the key but takes the value as it is, so it must be valid JSON.
    JsonObject& AddRaw(const std::string& key, const std::string& json);

    std::string m_members;
};

} // namespace drive
