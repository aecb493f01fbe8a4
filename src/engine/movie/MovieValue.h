// A boolean, number or text on its way into or out of a movie.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace engine
{

/// Converts to whichever kind the reader wants, since movies are free to keep a number as text.
class MovieValue
{
public:
    using Storage = std::variant<bool, double, std::string>;

    MovieValue(bool value) : m_value(value) {}
    MovieValue(int value) : m_value(static_cast<double>(value)) {}
    MovieValue(unsigned value) : m_value(static_cast<double>(value)) {}
    MovieValue(double value) : m_value(value) {}
    MovieValue(const char* text) : m_value(std::string(text)) {}
    MovieValue(std::string_view text) : m_value(std::string(text)) {}
    MovieValue(std::string text) : m_value(std::move(text)) {}

    /// A number is true unless it is 0; a text counts as its number.
    bool ToBool() const { return ToNumber() != 0.0; }

    /// 0 for a text that is no number, and for anything that is not finite.
    double ToNumber() const;

    /// The number cut toward zero and kept within the range of an int.
    int ToInt() const;

    std::string ToString() const;

    const Storage& Get() const { return m_value; }
    bool operator==(const MovieValue&) const = default;

private:
    Storage m_value;
};

} // namespace engine
