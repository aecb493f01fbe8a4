// Text helpers for names and numbers in data files. The general ones are in "engine/base/Text.h".
#pragma once

#include "engine/base/Text.h"

#include <span>

/// Reads comma-separated numbers. False, with the values untouched, unless all of them are there.
bool QmParseFloats(std::string_view kText, std::span<float> kValues);

/// Puts a number into the first integer field ("%d", "%02d", "%i") of a pattern that comes from a data file.
/// Everything else in the pattern is literal.
std::string QmSubstituteNumber(std::string_view kPattern, int iNumber);

/// The index of the text in the table, compared exactly; -1 when absent. An empty entry ends the table.
int StringToTableIndex(std::string_view kText, std::span<const char* const> kTable);

/// 0 for the wildcard name "***", otherwise the sign of the comparison with it.
int Util_CompareWithWildcard(std::string_view kText);
