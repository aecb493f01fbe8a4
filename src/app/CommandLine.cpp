/*
 * Joins the process's arguments with blanks, putting quotes around those that contain one, or
 * takes the line from a file.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <fstream>

namespace
{
constexpr std::size_t LONGEST_FILE_TEXT = 1023;

std::string ReadFallback(const std::string& kFile)
{
    std::string kText(LONGEST_FILE_TEXT, '\0');
    std::ifstream kStream(kFile, std::ios::binary);
    // The count of characters really read sets the length: a short file trims the buffer, and a
    // missing one leaves an empty string.
    kText.resize(kStream.read(kText.data(), std::ssize(kText)).gcount());
    std::ranges::replace_if(
        kText, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return kText;
}
} // namespace

std::string ComposeCommandLine(std::span<const char* const> kArguments, const std::string& kFallbackFile)
{
    if (kArguments.empty())
        return ReadFallback(kFallbackFile);

    std::string kLine;
    for (const std::string kArgument : kArguments)
    {
        kLine += kLine.empty() ? "" : " ";
        kLine += kArgument.find(' ') == std::string::npos ? kArgument : '"' + kArgument + '"';
    }
    return kLine;
}
