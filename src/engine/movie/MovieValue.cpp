/*
 * Reads a value as a number, an int or a text, whichever kind it holds. ToInt builds on ToNumber,
 * which turns unreadable and non-finite input into 0.
 */
#include "engine/movie/MovieValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine
{

double MovieValue::ToNumber() const
{
    double number = 0.0;
    // Reads as far as the text is a number: "12px" gives 12, while "px" leaves the 0.
    if (const auto* text = std::get_if<std::string>(&m_value))
        std::from_chars(text->data(), text->data() + text->size(), number);
    else if (const auto* flag = std::get_if<bool>(&m_value))
        number = *flag ? 1.0 : 0.0;
    else
        number = std::get<double>(m_value);
    return std::isfinite(number) ? number : 0.0;
}

int MovieValue::ToInt() const
{
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined outside the range: 1e12 gives 2147483647.
    return static_cast<int>(std::clamp<double>(ToNumber(), Limits::min(), Limits::max()));
}

std::string MovieValue::ToString() const
{
    if (const auto* text = std::get_if<std::string>(&m_value))
        return *text;
    if (const auto* flag = std::get_if<bool>(&m_value))
        return *flag ? "true" : "false";

    // The shortest digits that read back as the same double fit in 32 characters.
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), std::get<double>(m_value)).ptr};
}

} // namespace engine
