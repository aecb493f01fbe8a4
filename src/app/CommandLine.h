// Where the game's command line comes from.
#pragma once

#include <span>
#include <string>

/// The process's arguments as one line. Without any, the text of the fallback file, if there is one: at most
/// 1,023 characters, with line breaks as blanks.
std::string ComposeCommandLine(std::span<const char* const> kArguments, const std::string& kFallbackFile);
