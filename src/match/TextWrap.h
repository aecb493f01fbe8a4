// Breaks the help and practice texts into the lines of their screens.
#pragma once

#include <span>
#include <string>
#include <string_view>

/// Fills the lines, breaking at blanks once a line has reached the width; a capital counts 1.25 and every
/// other character 1. A "/" always breaks. The last line runs over rather than lose words,
/// and spare lines are emptied.
void WrapText(std::string_view kText, float fLineWidth, std::span<std::string> kLines);
