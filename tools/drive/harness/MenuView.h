// Finding and clicking the buttons of the menu movies, which list them under "_root.buttons".
#pragma once

#include "InGameUI/UIScreenID.h"
#include "drive/harness/Harness.h"

namespace engine
{
class Movie;
}

namespace drive
{

struct MovieButton
{
    std::string id;
    engine::Point pixel;
    bool enabled = true;
};

/// The movie that the mouse reaches now, in the menus or in a match. May be null.
engine::Movie* GetInputMovie();

std::vector<MovieButton> FindMovieButtons();
std::optional<MovieButton> FindMovieButton(std::string_view id);

/// False during a match.
bool IsInMenu(std::string_view name);

/// Points at a pixel, clicks, and gives the game a few frames to answer.
bool ClickAt(Harness& harness, engine::Point pixel);

/// Clicks movie buttons in turn, waiting for each to appear. False, after a message, when one does not.
bool ClickThrough(Harness& harness, std::initializer_list<std::string_view> ids);

/// Waits for a button of a match screen and clicks it.
bool ClickScreenButton(Harness& harness, IGUI::UIScreenID screen, std::string_view label);

/// Presses escape until the match offers its pause menu, or the practice menu.
bool PauseMatch(Harness& harness);

/// Quits the match through that menu, and waits for the front end.
bool LeaveMatch(Harness& harness);

} // namespace drive
