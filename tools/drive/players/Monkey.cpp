/*
 * Produces random input, one batch a frame, from a single seeded generator. The pointer drifts
 * toward a target that changes now and then, while clicks, held buttons, taps and typed characters
 * are drawn independently and may fall in the same frame. A confirmation screen suspends all that
 * until it is answered.
 */
#include "drive/players/Monkey.h"

#include "core/app/PCVarnelApp.h"
#include "drive/harness/GameView.h"

namespace drive
{
namespace
{

using engine::Key;
using engine::MouseButton;

constexpr int FASTEST_PIXELS_PER_FRAME = 150;

// On average once in this many frames.
constexpr int NEW_TARGET = 12;
constexpr int LEFT_CLICK = 10;
constexpr std::pair<MouseButton, int> TOGGLES[] = {
    {MouseButton::Left, 40}, {MouseButton::Right, 60}, {MouseButton::Middle, 60}};
constexpr std::pair<Key, int> TAPS[] = {{Key::Space, 60},  {Key::LeftAlt, 120},   {Key::Escape, 2000},
                                        {Key::Enter, 200}, {Key::Backspace, 300}, {Key::Left, 300},
                                        {Key::Right, 300}, {Key::Up, 300},        {Key::Down, 300}};
constexpr int LETTER = 100;

} // namespace

void Monkey::ChooseTarget()
{
    const engine::Point size = GetApp()->GetWindow().GetSize();
    m_target.x = Below(size.x);
    m_target.y = Below(size.y);
    // From 1 to 150 pixels a frame, never 0, which would leave the pointer standing.
    m_speed = 1 + Below(FASTEST_PIXELS_PER_FRAME);
}

void Monkey::Act(Hand& hand)
{
    // Left to itself it would soon quit, and see little of the match. The last button declines.
    if (const std::vector<ScreenButton> answers = FindButtons(IGUI::SCREEN_CONFIRMATION); !answers.empty())
    {
        hand.ReleaseButtons();
        if (hand.MoveToward(answers.back().pixel) && OnceIn(LEFT_CLICK))
            hand.Click();
        // Leaving here keeps the random keys and clicks away from the confirmation.
        return;
    }

    if (OnceIn(NEW_TARGET))
        ChooseTarget();
    hand.MoveToward(m_target, m_speed);

    if (OnceIn(LEFT_CLICK))
        hand.Click();
    for (const auto& [button, frames] : TOGGLES)
    {
        // A button stays down until a later draw or a release, so the moves in between become
        // drags.
        if (OnceIn(frames))
            hand.Hold(button, !hand.IsHolding(button));
    }
    for (const auto& [key, frames] : TAPS)
    {
        if (OnceIn(frames))
            hand.Tap(key);
    }
    // The range has 95 characters, from the space to the tilde, which is all of printable ASCII.
    if (OnceIn(LETTER))
        hand.Type(std::string(1, static_cast<char>(' ' + Below('~' - ' ' + 1))));
}

} // namespace drive
