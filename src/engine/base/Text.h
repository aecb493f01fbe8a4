// Small string helpers. Case means ASCII case, and numbers are read without regard to the locale.
#pragma once

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatList(const char* format, std::va_list arguments);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool ContainsNoCase(std::string_view text, std::string_view part);
bool EndsWithNoCase(std::string_view text, std::string_view ending);

/// The number that the text starts with, after any blanks; what follows it is ignored.
std::optional<int> ParseInt(std::string_view text);
/// ParseInt that also reads the number as C's "%i" does: after "0x" in hexadecimal, after a lone "0" in
/// octal.
std::optional<int> ParseIntAnyBase(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// ParseFloat, except that a number too large for a float reads as an infinity of its sign and one too small
/// as a zero of its sign, as the C library reads them.
std::optional<float> ParseFloatSaturating(std::string_view text);

} // namespace engine
