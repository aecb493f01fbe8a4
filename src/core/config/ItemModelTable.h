// The kinds of ball and launcher, and which four of them each quarterback brings.
#pragma once

#include <string>

namespace ItemModelTable
{
constexpr int NUM_ITEMS = 39;
/// Stands where a launcher's kind is kept and there is no launcher.
constexpr int NO_ITEM = NUM_ITEMS;
constexpr int FIRST_LAUNCHER = 19;
constexpr int LAST_LAUNCHER = 24;
constexpr int FOOTBALL = 38;

constexpr bool IsLauncher(int iKind)
{
    return iKind >= FIRST_LAUNCHER && iKind <= LAST_LAUNCHER;
}

/// A ball's actor file, such as "Ball_Rope\Ball.kfm", or a launcher's name; empty outside the table.
const char* GetModelName(int iKind);

/// A ball's folder, such as "Ball_Rope", or a launcher's name.
std::string GetStem(int iKind);

/// The kind in one of a quarterback's ball slots. Anybody who is no quarterback has plain footballs.
int GetQuarterbackBall(int iQuarterbackID, int iSlot);
} // namespace ItemModelTable
