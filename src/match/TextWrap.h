// Breaks the help and practice texts into the lines of their screens.
#pragma once

#include <span>
#include <string>
#include <string_view>

/// What becomes of a text that does not fit in its lines.
enum class TextOverflow
{
    LoseTail, ///< The last line ends where a line would, and the rest is not shown.
    RunOn     ///< The last line takes the rest of the text up to the next "/".
};

/// Fills the lines, breaking at blanks once a line has reached the width; a capital counts 1.25 and every
/// other character 1. A "/" always breaks, and spare lines are emptied.
void WrapText(std::string_view kText, float fLineWidth, std::span<std::string> kLines,
              TextOverflow eOverflow);
