#include "drive/players/Pupil.h"

#include "InGameUI/UIManager.h"
#include "InGameUI/screens/UIPracticeTextScreen.h"
#include "core/app/PCVarnelApp.h"
#include "drive/harness/GameView.h"
#include "drive/harness/Harness.h"
#include "match/Practice.h"

namespace drive
{
namespace
{

// A person's pace. He reads a text once it is all there, at some thirty letters a second, and then takes a
// moment to act on it; a click is pressed for a few frames, a flick of the mouse lasts a fifth of a second.
constexpr int READING_LETTERS_PER_SECOND = 30;
constexpr int REACTION_FRAMES = FRAMES_PER_SECOND / 2;
constexpr int CLICK_PERIOD = FRAMES_PER_SECOND; // between two tries of a click that was not taken
constexpr int CLICK_FRAMES = 4;
constexpr int LET_GO_FRAMES = 8;
constexpr int FLICK_PERIOD = FRAMES_PER_SECOND;
constexpr int FLICK_FRAMES = 6;
constexpr int FLICK_SPEED = 25; // pixels a frame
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

int Pupil::GetReadingFrames(PracticeText text)
{
    int letters = 0;
    for (const std::string& line : Practice::GetPracticeMessage(text, 0).akLines)
        letters += static_cast<int>(line.size());
    return REACTION_FRAMES + letters * FRAMES_PER_SECOND / READING_LETTERS_PER_SECOND;
}

void Pupil::Act(Hand& hand)
{
    const auto text = static_cast<PracticeText>(Practice::GetInstance()->GetSituation());
    if (std::exchange(m_text, text) != text)
    {
        m_frame = 0;
        m_readingFrames = text == SAY_NOTHING ? 0 : GetReadingFrames(text);
        if (text != SAY_NOTHING)
        {
            m_task = GetTask(text);
            m_namedButton = GetNamedButton(text);
        }
        if (m_task == Task::Play)
            hand.ReleaseButtons();
    }

    // While he reads, his hands stay as they are; only a game that he was playing goes on.
    if (IsPracticeTextTyping() || m_readingFrames > 0)
    {
        if (!IsPracticeTextTyping())
            --m_readingFrames;
        if (m_task == Task::Play && !GetApp()->IsGamePaused())
            m_bot.Act(hand);
        return;
    }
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
    hand.Hold(engine::MouseButton::Right, false);

    // Pressed and held for as long as the text stays; a button that is held already is let go first.
    if (m_task == Task::HoldButton)
    {
        if (m_frame == 0 && hand.IsHolding(engine::MouseButton::Left))
            hand.Hold(engine::MouseButton::Left, false);
        if (m_frame >= LET_GO_FRAMES)
            hand.Hold(engine::MouseButton::Left, true);
        return;
    }
    // A moment to let go of what is held and to come to the button, then a press of a few frames.
    const int phase = m_frame % CLICK_PERIOD;
    hand.Hold(engine::MouseButton::Left, phase >= LET_GO_FRAMES && phase < LET_GO_FRAMES + CLICK_FRAMES);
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
        hand.Hold(engine::MouseButton::Left, true);
        return Flick(hand, {m_frame / FLICK_PERIOD % 2 == 0 ? FLICK_SPEED : -FLICK_SPEED, 0});
    case Task::Jump:
        hand.Hold(engine::MouseButton::Left, true);
        return Flick(hand, {0, m_frame / FLICK_PERIOD % 2 == 0 ? -FLICK_SPEED : FLICK_SPEED});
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
    if (m_frame % FLICK_PERIOD < FLICK_FRAMES)
        hand.Move(flick);
}

void Pupil::Lean(Hand& hand, engine::Point lean)
{
    const engine::Point step = glm::clamp(lean - m_lean, -LEAN_SPEED, LEAN_SPEED);
    hand.Move(step);
    m_lean += step;
}

} // namespace drive
