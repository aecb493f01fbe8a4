/*
 * Turns the state of the match into mouse input for the side that controller 0 plays. Act runs
 * once a frame and takes one step: it finishes a gesture, sits out a rest, answers a screen, or
 * hands over to the helper for the current match and play state. The helpers keep no place in a
 * sequence; they look at the screen afresh each frame, and a click happens in the frame in which
 * the pointer arrives. Click is the common end of them: it starts the rest and draws the next
 * random choice.
 */
#include "drive/players/Bot.h"

#include "InGameUI/hud/HUD.h"
#include "characters/Character.h"
#include "core/app/PCVarnelApp.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"

namespace drive
{
namespace
{

constexpr int POINTING_SPEED = 120; // pixels a frame
// A count of 8 holds Act back for seven frames, and it acts again in the eighth.
constexpr int REST_FRAMES = 8;
constexpr engine::Point KICK_FLICK(0, -60);
/// The target line of the kick meter, and how near to it the bot stops the marker.
constexpr float METER_TARGET = 0.5f;
// With the target at 0.5, a marker between 0.47 and 0.53 is near enough.
constexpr float METER_TOLERANCE = 0.03f;
constexpr float SHORT_YARDAGE = 4.0f;

engine::Point GetMiddle()
{
    return GetApp()->GetWindow().GetSize() / 2;
}

const TeamManager* FindOwnTeam()
{
    for (const TeamSide side : {SIDE_HOME, SIDE_AWAY})
    {
        if (const TeamManager* team = WorldManager::GetInstance()->GetTeam(side); team->HasController(0))
            return team;
    }
    return nullptr;
}

// The result points into the caller's vector, so it is good only until that vector changes or
// goes.
const ScreenButton* FindLabel(const std::vector<ScreenButton>& buttons, std::string_view part)
{
    const auto found = std::ranges::find_if(buttons, [part](const ScreenButton& button)
                                            { return button.label.find(part) != std::string::npos; });
    return found == buttons.end() ? nullptr : &*found;
}

// Kick uses the HUD without a test of its own and relies on Act having asked here first.
bool IsKickMeterUp()
{
    return HUD::GetInstance() && HUD::GetInstance()->GetKickMeter().IsShown();
}

} // namespace

void Bot::Act(Hand& hand)
{
    m_hand = &hand;
    m_moveCooldown = std::max(m_moveCooldown - 1, 0);
    // A gesture goes before the rest and the state checks, so its button is let go even if the
    // play has ended meanwhile.
    if (m_gesture)
        return ContinueGesture();
    if (m_restFrames > 0 && --m_restFrames > 0)
        return;

    const TeamManager* team = FindOwnTeam();
    if (!team || AnswerScreens())
        return;

    const MatchState match = GameStateManager::GetInstance()->GetState();
    const PlayState play = PlayManager::GetInstance()->GetState();
    // The order of the tests matters: the kick meter is asked about before the live play.
    // OpenPanel stands ahead of the defense test because it also moves the pointer, and the
    // defense opens panels too.
    if (match == MatchState::PlaySelect)
        CallPlay(*team);
    else if (match != MatchState::PlayInProgress)
        return;
    else if (play == PlayState::TreatAndSpecialBallUI)
        UsePanel(*team);
    else if (IsKickMeterUp() && !team->IsOnDefense() && play < PlayState::QBPossession)
        Kick();
    else if (IsPlayLive())
        Play(*team);
    else if (play <= PlayState::Cadence && !OpenPanel() && !team->IsOnDefense())
        ClickAt(GetMiddle());
}

void Bot::Click()
{
    m_hand->Click();
    m_restFrames = REST_FRAMES;
    m_choice = m_random();
}

bool Bot::ClickAt(engine::Point pixel)
{
    if (!m_hand->MoveToward(pixel, POINTING_SPEED))
        return false;
    Click();
    return true;
}

void Bot::ClickOneOf(std::span<const ScreenButton> buttons)
{
    // m_choice stays the same until the click, so the pointer heads for one button over many
    // frames instead of wavering. A choice of 7 among three buttons is the one at index 1.
    ClickAt(buttons.empty() ? GetMiddle() : buttons[m_choice % buttons.size()].pixel);
}

/// The toss and the reports, where any answer will do.
bool Bot::AnswerScreens()
{
    for (const IGUI::UIScreenID screen :
         {IGUI::SCREEN_COIN_FLIP, IGUI::SCREEN_END_OF_QUARTER, IGUI::SCREEN_END_OF_PLAY})
    {
        if (IsScreenShown(screen))
        {
            ClickOneOf(FindButtons(screen));
            return true;
        }
    }
    return false;
}

void Bot::CallPlay(const TeamManager& team)
{
    // This runs in each frame of the play selection, so the plan drawn last is the one that holds
    // for the play.
    PlanPlay();
    std::vector<ScreenButton> buttons = FindButtons(IGUI::SCREEN_PLAY_SELECT);
    const GameStateManager& match = *GameStateManager::GetInstance();
    const float toGo = std::abs(match.GetFirstDownLine() - match.GetLineOfScrimmage().fLongitudinal);
    // On a conversion try three choices in four go for the kick. Otherwise the offense wants it
    // with more than 4 yards to go, whatever the down.
    const bool wantsKick =
        match.IsConversionTry() ? m_choice % 4 != 0 : !team.IsOnDefense() && toGo > SHORT_YARDAGE;

    // This pointer must be used before the erase below, which shifts the buttons.
    const ScreenButton* kicks = FindLabel(buttons, "KICK");
    if (kicks && wantsKick)
    {
        ClickAt(kicks->pixel);
        return;
    }
    // What is left is the categories, or the plays with the arrows that page through them.
    std::erase_if(buttons,
                  [](const ScreenButton& button) { return button.label.find("KICK") != std::string::npos; });
    ClickOneOf(buttons);
}

void Bot::PlanPlay()
{
    constexpr const char* PANELS[] = {"TREATS", "BALLS", "", "", ""};
    m_panel = PANELS[Below(std::size(PANELS))];
    m_barksToWaitFor = 1 + Below(TeamManager::NUM_RECEIVERS);
    m_barksHeard = 0;
    m_lastBarker = nullptr;
    m_lastMeterValue.reset();
}

/// False when there is no panel to open, or none on offer.
bool Bot::OpenPanel()
{
    const std::vector<ScreenButton> buttons = FindButtons(IGUI::SCREEN_TREATS_AND_BALLS);
    const ScreenButton* opener = m_panel.empty() ? nullptr : FindLabel(buttons, m_panel);
    if (opener && ClickAt(opener->pixel))
        m_panel.clear();
    // Also true while the pointer is still on its way, which keeps Act from clicking in the middle
    // before the panel is open.
    return opener != nullptr;
}

void Bot::UsePanel(const TeamManager& team)
{
    // Second step: a treat is chosen and needs a dog to go to. Failing a hit on the dog, one frame
    // in 64 on average clicks anyway, so the wait comes to an end.
    if (team.GetSelectedTreat() != TREAT_NONE && !team.IsTreatThrown())
    {
        // The camera sways, so the pointer never quite comes to rest on the dog.
        const Character* dog =
            team.GetPlayerByPosition(team.IsOnDefense() ? PlayerPosition::LB : PlayerPosition::RB);
        m_hand->MoveToward(ToPointerPixel(dog->GetPosition()), POINTING_SPEED);
        if (team.GetTreatTarget() == dog || Below(REST_FRAMES * 8) == 0)
            Click();
        return;
    }

    // The items have no labels, and the last button closes the list.
    std::vector<ScreenButton> items = FindButtons(IGUI::SCREEN_TREATS_AND_BALLS);
    std::erase_if(items, [](const ScreenButton& button) { return !button.label.empty(); });
    // A lone button is kept, so a list with nothing but its closing button gets closed.
    if (items.size() > 1)
        items.pop_back();
    // ClickOneOf would click in the middle of the window if it were given no buttons.
    if (!items.empty())
        ClickOneOf(items);
}

void Bot::Kick()
{
    const KickMeter& meter = HUD::GetInstance()->GetKickMeter();
    if (meter.GetPhase() == KickMeter::PHASE_UP)
    {
        ClickAt(GetMiddle());
    }
    else if (meter.GetPhase() == KickMeter::PHASE_ACCURACY)
    {
        // On a fake kick the marker waits for a click before it moves.
        const bool resting = std::exchange(m_lastMeterValue, meter.GetLiveValue()) == meter.GetLiveValue();
        // The last value starts out empty for each play, so the first look at the marker never
        // counts as resting.
        if (resting || std::abs(meter.GetLiveValue() - METER_TARGET) < METER_TOLERANCE)
            Click();
    }
    else if (meter.GetPhase() == KickMeter::PHASE_POWER)
    {
        m_hand->Move(KICK_FLICK);
        // Without the rest the flick would be repeated in the very next frame.
        m_restFrames = REST_FRAMES;
    }
}

} // namespace drive
