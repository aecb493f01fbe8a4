/*
 * Drives the menus as a player would: look up a button by name, wait for it by running frames,
 * then point and click through the harness's Hand. Movie buttons and match screen buttons are
 * found differently but share FindNamed, ClickAt and Miss. A step that fails returns false, and
 * the steps after it are not tried.
 */
#include "drive/harness/MenuView.h"

#include "Shell/Varnel_UI.h"
#include "drive/harness/GameView.h"

#include <cstdio>

namespace drive
{
namespace
{

constexpr float LONGEST_WAIT_SECONDS = 20.0f;
constexpr int FRAMES_TO_ANSWER = 4;
constexpr int PAUSE_TRIES = 60;

// Returns a copy, because callers pass a temporary list. The first of several equal names wins.
template <typename Buttons, typename Member>
auto FindNamed(const Buttons& buttons, std::string_view name, Member member)
{
    const auto found = std::ranges::find(buttons, name, member);
    return found == buttons.end() ? std::nullopt : std::optional(*found);
}

// Its result is false in every case, so that a caller can report and fail in one statement.
bool Miss(const Harness& harness, std::string_view button)
{
    std::fprintf(stderr, "No button \"%s\" in \"%s\"\n", std::string(button).c_str(),
                 harness.GetPlace().c_str());
    return false;
}

bool IsPaused()
{
    return IsScreenShown(IGUI::SCREEN_PAUSE_MENU) || IsScreenShown(IGUI::SCREEN_PRACTICE_MENU);
}

} // namespace

engine::Movie* GetInputMovie()
{
    if (!IsInMatch())
        return GetApp()->GetFrontEnd()->GetInputMovie();
    // In a match the last movie of the list is the one that counts.
    return GetApp()->GetMovies().empty() ? nullptr : GetApp()->GetMovies().back().Get();
}

std::vector<MovieButton> FindMovieButtons()
{
    std::vector<MovieButton> buttons;
    const engine::Movie* movie = GetInputMovie();
    for (const MovieValue& id : movie ? movie->GetArray("_root.buttonIds") : std::vector<MovieValue>())
    {
        const auto read = [&](const char* field)
        { return movie->GetVariable("_root.buttons." + id.ToString() + field); };
        const engine::Point pixel(read(".x").value_or(0).ToInt(), read(".y").value_or(0).ToInt());
        // A button is enabled when the movie gives no ".why" for it.
        buttons.push_back({id.ToString(), pixel, !read(".why")});
    }
    return buttons;
}

std::optional<MovieButton> FindMovieButton(std::string_view id)
{
    return FindNamed(FindMovieButtons(), id, &MovieButton::id);
}

bool IsInMenu(std::string_view name)
{
    return !IsInMatch() && GetApp()->GetFrontEnd()->GetCurrentMenu().kName == name;
}

bool ClickAt(Harness& harness, engine::Point pixel)
{
    harness.GetHand().MoveToward(pixel);
    // The pointer's move gets frames of its own, so the game has seen it there before the button
    // goes down.
    if (!harness.Step(FRAMES_TO_ANSWER))
        return false;
    harness.GetHand().Click();
    return harness.Step(FRAMES_TO_ANSWER);
}

bool ClickThrough(Harness& harness, std::initializer_list<std::string_view> ids)
{
    for (const std::string_view id : ids)
    {
        if (!harness.RunUntil([id] { return FindMovieButton(id).has_value(); }, LONGEST_WAIT_SECONDS))
            return Miss(harness, id);
        // No frame has run since the condition held, so this second lookup finds the button again.
        if (!ClickAt(harness, FindMovieButton(id)->pixel))
            return false;
    }
    return true;
}

bool ClickScreenButton(Harness& harness, IGUI::UIScreenID screen, std::string_view label)
{
    const auto find = [&] { return FindNamed(FindButtons(screen), label, &ScreenButton::label); };
    if (!harness.RunUntil([&] { return find().has_value(); }, LONGEST_WAIT_SECONDS))
        return Miss(harness, label);
    return ClickAt(harness, find()->pixel);
}

bool PauseMatch(Harness& harness)
{
    // Tests before each tap, so a menu that is already up gets no further escape. Each try waits
    // up to a second of game time, 60 in all.
    for (int tries = 0; tries < PAUSE_TRIES && !IsPaused(); ++tries)
    {
        harness.GetHand().Tap(engine::Key::Escape);
        harness.RunUntil(IsPaused, 1.0f);
    }
    return IsPaused() || Miss(harness, "escape");
}

bool LeaveMatch(Harness& harness)
{
    if (!PauseMatch(harness))
        return false;
    // PauseMatch has succeeded, so if it is not the pause menu it is the practice menu.
    const auto menu =
        IsScreenShown(IGUI::SCREEN_PAUSE_MENU) ? IGUI::SCREEN_PAUSE_MENU : IGUI::SCREEN_PRACTICE_MENU;
    return ClickScreenButton(harness, menu, "QUIT GAME") &&
           ClickScreenButton(harness, IGUI::SCREEN_CONFIRMATION, "YES") &&
           harness.RunUntil(std::not_fn(IsInMatch), LONGEST_WAIT_SECONDS);
}

} // namespace drive
