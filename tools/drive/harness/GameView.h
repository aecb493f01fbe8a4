// What the driver reads of the running game. Nothing here changes it.
#pragma once

#include "InGameUI/UIScreenID.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace drive
{

bool IsInMatch();
/// From the snap until the ball is dead.
bool IsPlayLive();
bool IsScreenShown(IGUI::UIScreenID screen);

/// The menu, or the match's state, the play's state and the screens that are up.
std::string DescribePlace();
/// One line for each player on the field, and one for the ball: for finding out why a play is stuck.
std::string DescribeField();

struct ScreenButton
{
    std::string label;
    engine::Point pixel; ///< where the pointer must be to click it
};

/// The buttons of a match screen that the first controller can click now, in the order of the screen.
std::vector<ScreenButton> FindButtons(IGUI::UIScreenID screen);

/// Where the pointer must be to point at a spot of the field. A spot out of view gives a place in its
/// direction.
engine::Point ToPointerPixel(const engine::Vec3& worldPoint);

} // namespace drive
