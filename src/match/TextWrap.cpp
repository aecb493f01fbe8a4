/*
 * Breaks a text over a fixed number of lines, ending each at a slash or at the last blank that
 * fits its estimated width.
 */
#include "match/TextWrap.h"

namespace
{
constexpr char LINE_BREAK = '/';
// Small letters count 1, so a width of 5 holds five of them or four capitals.
constexpr float CAPITAL_WIDTH = 1.25f;

/// How many characters go on the first line.
size_t MeasureLine(std::string_view kText, float fLineWidth)
{
    size_t uiLength = 0;
    for (float fWidth = 0.0f; uiLength < kText.size() && fWidth < fLineWidth; ++uiLength)
    {
        const char c = kText[uiLength];
        if (c == LINE_BREAK)
            return uiLength;
        fWidth += c >= 'A' && c <= 'Z' ? CAPITAL_WIDTH : 1.0f;
    }
    if (uiLength == kText.size() || kText[uiLength] == ' ' || kText[uiLength] == LINE_BREAK)
        return uiLength;

    // Inside a word, go back to the blank before it: "hello world" at width 8 breaks after 5. A
    // word with no blank before it is cut.
    const size_t uiLastBlank = kText.rfind(' ', uiLength);
    return uiLastBlank == std::string_view::npos ? uiLength : uiLastBlank;
}
} // namespace

void WrapText(std::string_view kText, float fLineWidth, std::span<std::string> kLines, TextOverflow eOverflow)
{
    for (std::string& kLine : kLines)
    {
        // Under RunOn the last line ignores the width and takes all up to the next slash.
        const bool bLast = &kLine == &kLines.back() && eOverflow == TextOverflow::RunOn;
        kLine = kText.substr(0, bLast ? kText.find(LINE_BREAK) : MeasureLine(kText, fLineWidth));
        // Drops the one blank or slash at the break; once the text is used up, the remaining lines
        // become empty.
        kText.remove_prefix(kLine.size());
        if (kText.starts_with(' ') || kText.starts_with(LINE_BREAK))
            kText.remove_prefix(1);
    }
}
