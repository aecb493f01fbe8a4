// The driver's commands, and the command line that chooses and sets them.
#pragma once

#include "drive/runs/MatchRun.h"

namespace drive
{

struct Arguments
{
    std::string command;
    HarnessOptions harness;
    MatchSetup match;
    std::string player = "none";
    std::optional<int> lesson;
    std::optional<int> frames;
};

/// Nothing for a command line that makes no sense.
std::optional<Arguments> ParseArguments(std::span<const std::string> words);

/// Each is true when it got to its end. Those that play matches let the log watch them.
bool RunMatch(Harness& harness, const Arguments& arguments, PlayLog& log);
bool RunMenus(Harness& harness, const Arguments& arguments, PlayLog& log);
bool RunSeason(Harness& harness, const Arguments& arguments, PlayLog& log);
bool RunPractice(Harness& harness, const Arguments& arguments, PlayLog& log);

/// Runs the command, prints its plays and its summary, and returns the exit code.
int Drive(const Arguments& arguments);

} // namespace drive
