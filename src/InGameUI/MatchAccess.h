// Short ways to the facts of the match that several screens show, and to the things that several do to it.
#pragma once

#include "match/TeamSide.h"

#include <array>
#include <string>

class InputSystem;
class TeamManager;

namespace IGUI
{
constexpr std::array<TeamSide, NUM_SIDES> BOTH_SIDES = {SIDE_HOME, SIDE_AWAY};

InputSystem& GetInputSystem();
TeamManager& GetTeam(TeamSide eSide);
bool HasBall(TeamSide eSide);
bool IsAnyPersonPlaying();

int GetQuarterbackID(TeamSide eSide);
std::string GetQuarterbackName(TeamSide eSide);
std::string GetQuarterbackFolder(TeamSide eSide);
std::string GetFieldFolder();

/// The picture of a side's quarterback for a panel.
std::string GetPortraitFile(TeamSide eSide);

/// "TEAM" and the quarterback's name.
std::string GetTeamName(TeamSide eSide);

bool IsGamePaused();

/// Unpauses the game and its sound.
void ResumeMatch();

/// Lets both teams pick up changed player settings.
void RefreshControllerAssignments();

/// Asks the head-up display to hide the scoreboard, and tells whether that had been asked already.
bool HideScoreboard();
void ShowScoreboard();

/// Brings the scores and portraits up behind a report.
void ShowScoreBanner();
} // namespace IGUI
