/*
 * Reads and builds the small text forms found in data files: number lists, numbered names and
 * table entries.
 */
#include "core/framework/QmText.h"

#include <algorithm>
#include <vector>

bool QmParseFloats(std::string_view kText, std::span<float> kValues)
{
    // Collected apart first, so that a list that breaks off halfway leaves the caller's values as
    // they were.
    std::vector<float> kParsed;
    while (kParsed.size() < kValues.size())
    {
        const std::optional<float> fNumber = engine::ParseFloat(kText);
        if (!fNumber)
            return false;
        kParsed.push_back(*fNumber);
        const std::size_t uiComma = kText.find(',');
        kText = uiComma == std::string_view::npos ? std::string_view() : kText.substr(uiComma + 1);
    }
    std::ranges::copy(kParsed, kValues.begin());
    return true;
}

std::string QmSubstituteNumber(std::string_view kPattern, int iNumber)
{
    constexpr int WIDEST_FIELD = 16;

    // "walk%02d" with 7 becomes "walk07". A '%' that starts no integer field is skipped and the
    // search goes on; without a field the pattern returns unchanged.
    for (std::size_t uiStart = 0; uiStart < kPattern.size(); ++uiStart)
    {
        if (kPattern[uiStart] != '%')
            continue;
        const std::size_t uiEnd = kPattern.find_first_not_of("0123456789", uiStart + 1);
        if (uiEnd == std::string_view::npos || (kPattern[uiEnd] != 'd' && kPattern[uiEnd] != 'i'))
            continue;

        const std::string_view kWidth = kPattern.substr(uiStart + 1, uiEnd - uiStart - 1);
        const int iWidth = std::min(engine::ParseInt(kWidth).value_or(0), WIDEST_FIELD);
        // The pattern itself is never used as a format string; only its width, at most 16, reaches
        // the formatter.
        return std::string(kPattern.substr(0, uiStart)) +
               engine::Format(kWidth.starts_with('0') ? "%0*d" : "%*d", iWidth, iNumber) +
               std::string(kPattern.substr(uiEnd + 1));
    }
    return std::string(kPattern);
}

int StringToTableIndex(std::string_view kText, std::span<const char* const> kTable)
{
    // The end test comes before the comparison, so an empty text is never found.
    for (std::size_t i = 0; i < kTable.size() && *kTable[i] != '\0'; ++i)
    {
        if (kText == kTable[i])
            return static_cast<int>(i);
    }
    return -1;
}

int Util_CompareWithWildcard(std::string_view kText)
{
    return std::clamp(kText.compare("***"), -1, 1);
}
