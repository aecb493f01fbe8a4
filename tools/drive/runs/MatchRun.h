// Setting a quick match up through the menus' own commands, and playing whichever match is on to its end.
#pragma once

#include "drive/harness/Harness.h"
#include "drive/harness/PlayLog.h"
#include "drive/players/Player.h"

namespace drive
{

/// Folder names. Whatever is empty, the seed draws.
struct MatchSetup
{
    using Team = std::array<std::string, 3>; ///< the quarterback and the two breeds

    std::string field;
    Team home;
    Team away;
    std::optional<float> quarterMinutes;
    bool hasPlayer = false; ///< the first controller plays the away side, as it does from the menus
};

/// Runs the menus until they have loaded their data.
bool WaitForMenus(Harness& harness);

/// From the menus to the first frame of the match. False, after a message, when it does not get there.
bool StartMatch(Harness& harness, const MatchSetup& setup);

/// Runs the match until the menus are back. False when the game quits, or stalls, which it describes on
/// standard error. Without a player nobody touches the mouse.
bool PlayMatch(Harness& harness, Player* player, PlayLog& log);

/// Says where the game is stuck, on standard error.
void PrintStall(const Harness& harness);

} // namespace drive
