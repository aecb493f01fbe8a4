#include "drive/players/Pupil.h"

#include "InGameUI/UIManager.h"
#include "InGameUI/screens/UIPracticeTextScreen.h"
#include "core/app/PCVarnelApp.h"
#include "drive/harness/GameView.h"
#include "match/Practice.h"

namespace drive
{
namespace
{

constexpr int CLICK_PERIOD = 10; // frames
constexpr int FLICK_PERIOD = 30;
constexpr int FLICK_SPEED = 40; // pixels a frame
constexpr int LEAN_SPEED = 12;
constexpr int LEAN_DISTANCE = 150; // pixels
constexpr float CIRCLE_RADIUS = 150.0f;
constexpr float CIRCLE_STEP = 0.15f; // radians a frame

engine::Point GetMiddle()
{
    return GetApp()->GetWindow().GetSize() / 2;
}

} // namespace

bool IsPracticeTextTyping()
{
    return IGUI::UIManager::GetInstance()->GetScreen<IGUI::UIPracticeTextScreen>()->IsTyping();
}

Pupil::Task Pupil::GetTask(PracticeText text)
{
    switch (text)
    {
    case SAY_WELCOME:
    case SAY_BONE_REMINDER:
        return Task::MoveBone;
    case SAY_HOLD_FOR_HELP:
    case SAY_TRICKS_HOLD:
    case SAY_TRICKS_READY:
        return Task::HoldButton;
    case SAY_DODGE:
        return Task::Dodge;
    case SAY_JUMP:
        return Task::Jump;
    case SAY_WALK:
        return Task::Walk;
    case SAY_HANDLER_INTRO:
    case SAY_HANDLER_STILL:
        return Task::StandStill;
    case SAY_HANDLER_BACK:
        return Task::LeanBack;
    case SAY_HANDLER_SIDEWAYS:
        return Task::LeanSideways;
    case SAY_HANDLER_FORWARD:
    case SAY_HANDLER_RUN:
        return Task::LeanForward;
    default:
        return Task::Play;
    }
}

const char* Pupil::GetNamedButton(PracticeText text)
{
    switch (text)
    {
    case SAY_SELECT_PASS:
        return "PASS IT!";
    case SAY_SELECT_RUN:
        return "RUN IT!";
    case SAY_SELECT_KICKS:
        return "JUST FOR KICKS!";
    case SAY_SELECT_KICK_PLAY:
        return "Nail That Kick!";
    default:
        return nullptr;
    }
}

bool Pupil::WantsClick(PracticeText text)
{
    for (const std::string& line : Practice::GetPracticeMessage(text, 0).akLines)
    {
        if (line.find("lick") != std::string::npos && line.find("to continue") != std::string::npos)
            return true;
    }
    return false;
}

void Pupil::Act(Hand& hand)
{
    const auto text = static_cast<PracticeText>(Practice::GetInstance()->GetSituation());
    if (std::exchange(m_text, text) != text)
    {
        m_frame = 0;
        if (text != SAY_NOTHING)
        {
            m_task = GetTask(text);
            m_namedButton = GetNamedButton(text);
        }
        if (WantsClick(text) || m_task == Task::Play)
            hand.ReleaseButtons();
        return;
    }

    // Notes and instructions come up in the middle of a run, which does not wait for the reader.
    const bool popup = Practice::GetPracticeMessage(text, 0).ePrompt == PracticePrompt::Popup;
    if (IsPracticeTextTyping() && (popup || GetApp()->IsGamePaused() || !IsPlayLive()))
        return;
    if (WantsClick(text))
        Dismiss(hand);
    else
        DoTask(hand);
    ++m_frame;
}

void Pupil::Dismiss(Hand& hand)
{
    m_lean = {0, 0};
    // This one takes no click at the very edge of the picture.
    if (m_text == SAY_NICE_TOSS)
        hand.MoveToward(GetMiddle());
    if (m_frame % CLICK_PERIOD != 0)
        return;
    hand.ReleaseButtons();
    if (m_task == Task::HoldButton)
        hand.Hold(engine::MouseButton::Left, true);
    else
        hand.Click();
}

void Pupil::DoTask(Hand& hand)
{
    const float angle = static_cast<float>(m_frame) * CIRCLE_STEP;
    switch (m_task)
    {
    case Task::Play:
        if (!PressNamedButton(hand))
            m_bot.Act(hand);
        return;
    case Task::MoveBone:
        hand.MoveToward(GetMiddle() +
                        engine::Point(engine::Vec2(std::cos(angle), std::sin(angle)) * CIRCLE_RADIUS));
        return;
    case Task::HoldButton:
    case Task::StandStill:
        return;
    case Task::Dodge:
        return Flick(hand, {m_frame / FLICK_PERIOD % 2 == 0 ? FLICK_SPEED : -FLICK_SPEED, 0});
    case Task::Jump:
        return Flick(hand, {0, -FLICK_SPEED});
    case Task::Walk:
        hand.Hold(engine::MouseButton::Left, false);
        hand.Hold(engine::MouseButton::Right, true);
        return;
    case Task::LeanBack:
        return Lean(hand, {0, LEAN_DISTANCE});
    case Task::LeanSideways:
        return Lean(hand, {LEAN_DISTANCE, 0});
    case Task::LeanForward:
        return Lean(hand, {0, -LEAN_DISTANCE});
    }
}

bool Pupil::PressNamedButton(Hand& hand) const
{
    if (!m_namedButton)
        return false;
    const std::vector<ScreenButton> buttons = FindButtons(IGUI::SCREEN_PLAY_SELECT);
    const auto button = std::ranges::find(buttons, std::string_view(m_namedButton), &ScreenButton::label);
    if (button == buttons.end())
        return false;
    if (hand.MoveToward(button->pixel) && m_frame % CLICK_PERIOD == 0)
        hand.Click();
    return true;
}

void Pupil::Flick(Hand& hand, engine::Point flick) const
{
    if (m_frame % FLICK_PERIOD == FLICK_PERIOD / 2)
        hand.Move(flick);
}

void Pupil::Lean(Hand& hand, engine::Point lean)
{
    const engine::Point step = glm::clamp(lean - m_lean, -LEAN_SPEED, LEAN_SPEED);
    hand.Move(step);
    m_lean += step;
}

} // namespace drive
