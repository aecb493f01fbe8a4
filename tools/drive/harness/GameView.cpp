/*
 * Turns the state of the running game into words and pixels for the driver, reading the game's
 * singletons afresh at each call and keeping nothing between calls. IsInMatch is the gate: the
 * match descriptions and IsPlayLive ask it before they touch the match's managers, and otherwise
 * fall back to the menu's name, an empty text or false. IsScreenShown does the same for the UI
 * manager, and FindButtons relies on it. ToPointerPixel has no such gate, so its caller needs an
 * active camera.
 */
#include "drive/harness/GameView.h"

#include "InGameUI/UIButton.h"
#include "InGameUI/UIManager.h"
#include "Shell/Varnel_UI.h"
#include "behaviors/Behavior.h"
#include "characters/Character.h"
#include "characters/animation/AnimationStateMachine.h"
#include "core/app/PCVarnelApp.h"
#include "engine/base/Text.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "world/Ball.h"
#include "world/WorldManager.h"
#include "world/camera/CameraManager.h"
#include "world/field/FieldManager.h"

namespace drive
{
namespace
{

// DescribePlace indexes this with the number of the MatchState, so the entries must stay in the
// order of that enum.
constexpr const char* MATCH_STATE_NAMES[] = {
    "None",          "Intro",         "CoinFlip",      "PlaySelect", "PlayInProgress", "EndOfQuarter1",
    "EndOfQuarter2", "EndOfQuarter3", "EndOfQuarter4", "PlayOver",   "EndOfPlayWait",  "Exit"};

/// From SCREEN_PLAY_SELECT on.
constexpr const char* SCREEN_NAMES[IGUI::NUM_SCREENS - IGUI::SCREEN_PLAY_SELECT] = {
    "Plays",   "Pause",         "FlyIn",      "Coin",       "Bonus",  "Help",
    "Treats",  "QuarterReport", "BallReport", "Join",       "Rejoin", "Confirm",
    "Options", "JoinOptions",   "Lessons",    "LessonText", "Error"};

engine::Vec2 GetPictureSize()
{
    return GetApp()->GetWindow().GetSize();
}

// A button without a text is still listed, under an empty label.
std::string GetLabel(const IGUI::UIButton& button)
{
    return button.GetText() ? button.GetText()->GetText() : "";
}

void CollectButtons(const IGUI::UIObject& object, std::vector<ScreenButton>& buttons)
{
    // Ends the whole branch: nothing inside a hidden, disabled or inaccessible container is looked
    // at, whatever the children say of themselves.
    if (!object.IsVisible() || !object.IsEnabled() || !object.HasAccess(0))
        return;

    // Containers are tested first, so an object that is a container gives its children and is not
    // listed itself.
    if (const auto* container = dynamic_cast<const IGUI::UIContainerObject*>(&object))
    {
        for (const auto& child : container->GetChildren())
            CollectButtons(*child, buttons);
    }
    else if (const auto* button = dynamic_cast<const IGUI::UIButton*>(&object);
             button && button->HasState(IGUI::UIButton::STATE_ENABLED))
    {
        const IGUI::UIRect& rect = button->GetRect();
        // The middle of the button: a rect that starts at 100 and is 50 wide gives 125.
        const engine::Vec2 center(rect.iX + rect.iWidth / 2, rect.iY + rect.iHeight / 2);
        buttons.push_back({GetLabel(*button), center});
    }
}

std::string DescribeSpot(const engine::Vec3& point)
{
    const FieldCoord spot = WorldManager::GetInstance()->GetFieldManager()->WorldToFieldCoordCore(point);
    return engine::Format("across %.1f, along %.1f, height %.0f", spot.fLateral, spot.fLongitudinal, point.y);
}

/// The animation state, and the named behaviours that are running.
std::string DescribeActivity(const Character& player)
{
    std::string text(player.GetAnimMachine()->GetCurrentStateName());
    std::vector<Behavior::ChainLink> chain;
    // Without a main behaviour the chain stays empty and the text is the animation state alone.
    if (Behavior* root = player.GetMainBehavior())
        root->DumpActiveChain(chain, 0);
    // Nameless nodes are passed over: links "A", "" and "B" add " > A > B".
    for (const Behavior::ChainLink& link : chain)
        text += link.pkNode->GetName().empty() ? "" : " > " + link.pkNode->GetName();
    return text;
}

} // namespace

bool IsInMatch()
{
    return GetApp()->IsMatchCurrent();
}

bool IsPlayLive()
{
    if (!IsInMatch() || GameStateManager::GetInstance()->GetState() != MatchState::PlayInProgress)
        return false;
    // A range test on the enum, so it depends on the order of PlayState: a state placed between
    // these two counts as live.
    const PlayState state = PlayManager::GetInstance()->GetState();
    return state >= PlayState::SnapMotion && state <= PlayState::DefenderPossession;
}

bool IsScreenShown(IGUI::UIScreenID screen)
{
    return IGUI::UIManager::Exists() && IGUI::UIManager::GetInstance()->IsScreenShown(screen);
}

std::string DescribePlace()
{
    if (!IsInMatch())
        return "Menu " + GetApp()->GetFrontEnd()->GetCurrentMenu().kName;

    const MatchState state = GameStateManager::GetInstance()->GetState();
    std::string place = MATCH_STATE_NAMES[static_cast<int>(state)];
    // The play's state replaces the match's here, while the screens below are added to either:
    // CoinFlip with the fourth screen of SCREEN_NAMES up reads "CoinFlip Coin". The harness
    // compares this text from frame to frame, and a change counts as progress.
    if (state == MatchState::PlayInProgress)
        place = std::string("Play ") + PlayManager::GetPlayStateName(PlayManager::GetInstance()->GetState());
    for (int screen = IGUI::SCREEN_PLAY_SELECT; screen < IGUI::NUM_SCREENS; ++screen)
    {
        if (IsScreenShown(static_cast<IGUI::UIScreenID>(screen)))
            place += std::string(" ") + SCREEN_NAMES[screen - IGUI::SCREEN_PLAY_SELECT];
    }
    return place;
}

std::string DescribeField()
{
    if (!IsInMatch() || GameStateManager::GetInstance()->GetState() != MatchState::PlayInProgress)
        return {};

    const WorldManager& world = *WorldManager::GetInstance();
    std::string text = "  ball: " + DescribeSpot(world.GetFootball()->GetPosition()) + "\n";
    for (int position = 0; position < PlayerPosition::NUM_POSITIONS; ++position)
    {
        // A position that nobody fills gets no line.
        if (const Character* player = world.GetCharacterByPosition(position))
        {
            text += engine::Format("  %s%s: %s; %s\n", PlayerPosition::EnumToString(position),
                                   player == world.GetBallCarrier() ? " (carrier)" : "",
                                   DescribeSpot(player->GetPosition()).c_str(),
                                   DescribeActivity(*player).c_str());
        }
    }
    return text;
}

std::vector<ScreenButton> FindButtons(IGUI::UIScreenID screen)
{
    std::vector<ScreenButton> buttons;
    if (IsScreenShown(screen))
        CollectButtons(*IGUI::UIManager::GetInstance()->GetScreen(screen), buttons);
    return buttons;
}

engine::Point ToPointerPixel(const engine::Vec3& worldPoint)
{
    constexpr float NEAREST_DEPTH = 1.0f;

    const engine::Vec4 clip =
        CameraManager::GetInstance()->GetActiveCamera()->GetWorldToClip() * engine::Vec4(worldPoint, 1.0f);
    // Clip space has y upward and the picture has it downward, hence the minus. The divisor is
    // kept at 1 or more, so a point beside or behind the camera neither divides by zero nor flips
    // to the opposite side.
    engine::Vec2 view = engine::Vec2(clip.x, -clip.y) / std::max(clip.w, NEAREST_DEPTH);
    // Pulls a point outside the view back to its edge along the line from the centre: (3, 1.5) is
    // divided by 3 and becomes (1, 0.5), which on a picture of 800 by 600 is pixel (800, 450).
    // Inside the view the divisor is 1 and nothing changes.
    view /= std::max({std::abs(view.x), std::abs(view.y), 1.0f});
    return (view + 1.0f) * GetPictureSize() / 2.0f;
}

} // namespace drive
