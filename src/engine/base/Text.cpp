/*
 * Formats text through vsnprintf, handles ASCII case, and parses numbers with std::from_chars.
 * ParseInt and ParseFloat share ParseNumber, while ParseIntAnyBase and the fallback of
 * ParseFloatSaturating take the sign off themselves with TakeSign. A parse that fails gives an
 * empty optional.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine
{
namespace
{

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    // For blank or empty text the search gives npos; the minimum cuts that to the size, and
    // from_chars then fails on the empty rest.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // from_chars accepts a leading minus but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

} // namespace

std::string Format(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatList(const char* format, std::va_list arguments)
{
    // The measuring pass uses up its argument list, so it works on a copy and leaves the original
    // for the writing pass.
    std::va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    // vsnprintf returns a negative length on an encoding error, which becomes an empty string
    // here.
    std::string text(std::max(length, 0), '\0');
    // The extra one is room for the terminator, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string ToLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool ContainsNoCase(std::string_view text, std::string_view part)
{
    // An empty part needs its own test, because the search returns an empty range for it, just as
    // it does for a miss.
    return part.empty() || !std::ranges::search(text, part, {}, Lower, Lower).empty();
}

bool EndsWithNoCase(std::string_view text, std::string_view ending)
{
    // The size test must come first: without it the subtraction would wrap around and substr would
    // throw.
    return text.size() >= ending.size() && EqualsNoCase(text.substr(text.size() - ending.size()), ending);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

/// Skips the blanks before a number and its one sign: whether the sign was a minus, or nothing for a second.
static std::optional<bool> TakeSign(std::string_view& text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // from_chars would take a minus of its own, so without this test "+-5" would read as -5.
    if (text.starts_with('-') || text.starts_with('+'))
        return std::nullopt;
    return negative;
}

std::optional<int> ParseIntAnyBase(std::string_view text)
{
    const std::optional<bool> sign = TakeSign(text);
    if (!sign)
        return std::nullopt;
    const bool negative = *sign;

    int base = 10;
    // The prefix counts only with a hexadecimal digit behind it. "0x1F" gives 31, but "0xg" falls
    // to the octal branch and reads as 0.
    const bool hexadecimal = text.size() > 2 && text[0] == '0' && Lower(text[1]) == 'x' &&
                             std::isxdigit(static_cast<unsigned char>(text[2]));
    if (hexadecimal)
    {
        base = 16;
        text.remove_prefix(2);
    }
    else if (text.starts_with('0'))
    {
        base = 8;
    }

    // The wider type holds the magnitude before its sign is applied: 2147483648 is too large for
    // an int, yet -2147483648 fits.
    long long number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number, base).ec != std::errc())
        return std::nullopt;
    number = negative ? -number : number;
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<float> ParseFloat(std::string_view text)
{
    const std::optional<float> number = ParseNumber<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<float> ParseFloatSaturating(std::string_view text)
{
    // Whatever ParseFloat refuses goes on: text without a number, spelled-out infinities and NaNs,
    // and numbers outside a float's range.
    if (const std::optional<float> number = ParseFloat(text))
        return number;
    const std::optional<bool> sign = TakeSign(text);
    if (!sign)
        return std::nullopt;
    const bool negative = *sign;
    double magnitude = 0.0;
    // A double still holds many numbers that a float cannot, so their size can be compared
    // directly. When even the double is out of range, end still marks where the number's text
    // stops.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error == std::errc::invalid_argument || (error == std::errc() && !std::isfinite(magnitude)))
        return std::nullopt;
    // Out of a float's range, or of a double's: the exponent's sign tells which end.
    const std::string_view digits(text.data(), end - text.data());
    const size_t exponent = digits.find_first_of("eE");
    // "1e39" fits a double and is at least 1, so it gives infinity; "1e-60" gives zero. "1e400"
    // fits neither type and has no minus in its exponent, so it gives infinity, while "-1e-400"
    // gives minus zero.
    const bool tiny = error == std::errc() ? magnitude < 1.0
                                           : exponent != std::string_view::npos &&
                                                 exponent + 1 < digits.size() && digits[exponent + 1] == '-';
    const float saturated = tiny ? 0.0f : std::numeric_limits<float>::infinity();
    return negative ? -saturated : saturated;
}

} // namespace engine
