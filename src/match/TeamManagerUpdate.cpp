// The team's frame: its players, the overlays on the line, and its users' pause and skip buttons.
#include "InGameUI/screens/UIPauseMenuScreen.h"
#include "InGameUI/screens/UIPracticeMenuScreen.h"
#include "characters/Character.h"
#include "core/app/PCVarnelApp.h"
#include "input/InputManager.h"
#include "match/MatchContext.h"
#include "match/PlayOverlays.h"

#include <algorithm>

namespace
{
/// The rows from here on lay no play art.
constexpr int PLAY_ART_ROW_LIMIT = 4;

bool IsTriggered(int iController, InputTriggerID eTrigger)
{
    return InputManager::GetInstance().IsTriggered(iController, eTrigger);
}

// While one of these screens is up, PollController skips the pause button but still reads the skip
// buttons.
bool IsPauseBlocked()
{
    using namespace IGUI;
    return std::ranges::any_of(
        std::array{SCREEN_JOIN_GAME, SCREEN_REJOIN_GAME, SCREEN_CONFIRMATION, SCREEN_JOIN_OPTIONS},
        [](UIScreenID eScreen) { return TheScreens().IsScreenShown(eScreen); });
}

void OpenPracticeMenu(int iController)
{
    // The comparison relies on the order of the MatchState values; both ends of the range still
    // allow the menu.
    const MatchState eState = TheMatch().GetState();
    if (TheScreens().IsScreenShown(IGUI::SCREEN_PRACTICE_MENU) ||
        TheScreens().IsScreenShown(IGUI::SCREEN_OPTIONS) || eState < MatchState::PlaySelect ||
        eState > MatchState::EndOfPlayWait)
        return;

    PCVarnelApp& kApp = *PCVarnelApp::GetInstance();
    auto* pkMenu = TheScreens().GetScreen<IGUI::UIPracticeMenuScreen>();
    pkMenu->SetController(iController);
    TheScreens().ShowScreen(IGUI::SCREEN_PRACTICE_MENU);
    // Must be read before the game is paused below, or the menu would always remember a paused
    // game.
    pkMenu->SetWasPaused(kApp.IsGamePaused());
    kApp.SetPaused(true, true);
}

void TogglePauseMenu(int iController)
{
    PCVarnelApp& kApp = *PCVarnelApp::GetInstance();
    auto* pkMenu = TheScreens().GetScreen<IGUI::UIPauseMenuScreen>();
    if (!kApp.IsGamePaused())
    {
        pkMenu->SetController(iController);
        TheScreens().ShowScreen(IGUI::SCREEN_PAUSE_MENU);
        kApp.SetPaused(true, true);
    }
    else if (TheScreens().IsScreenShown(IGUI::SCREEN_PAUSE_MENU) && pkMenu->GetController() == iController)
    {
        kApp.SetPaused(false, false);
        TheScreens().HideScreen(IGUI::SCREEN_PAUSE_MENU);
        // Makes PollController leave out the rest of its work while the flag stands, so the press
        // that closed the menu cannot open it again through another poll.
        TheWorld().SetJustResumed();
    }
}

void PollController(int iController)
{
    if (!IsPauseBlocked())
    {
        if (TheWorld().IsJustResumed())
            return;
        // A press of pause ends the poll, so the skip request keeps its last value in that frame.
        if (IsTriggered(iController, PAUSE_GAME))
            return TheSettings().IsPractice() ? OpenPracticeMenu(iController) : TogglePauseMenu(iController);
    }

    // Either pair counts, but both of its buttons must trigger in the same poll.
    const bool bBothButtons =
        (IsTriggered(iController, SPECIAL_MODIFIER) && IsTriggered(iController, PLAYSELECT_BACK)) ||
        (IsTriggered(iController, PLAYER_SLOW) && IsTriggered(iController, PLAYSELECT_SELECT));
    // Written with false as well, so a request lasts only as long as the buttons do. In practice
    // it is never made.
    ThePlay().SetSkipRequest(iController, bBothButtons && !TheSettings().IsPractice());
}

/// Dogs catch only while treats are being chosen, and a cadence begun before the list was opened may end the
/// choice with the snap. A treat still in the air then is lost, and one being eaten is eaten all the same:
/// either way none is left out, or no later list of treats could ever be closed.
void EndTreatToss(TeamManager& kTeam)
{
    if (kTeam.GetSelectedTreat() != TREAT_NONE)
        kTeam.WithdrawTreat();
    kTeam.ClearTreatOut();
}

} // namespace

void TeamManager::ProcessInput()
{
    for (int i = 0; i < m_iControllerCount; ++i)
        PollController(m_aiControllers[i]);

    // Anybody who watches two computer teams may pause them.
    if (m_eSide != SIDE_AWAY || !TheMatch().AreBothTeamsComputer())
        return;
    // Left to one team, because with both polling, a single press would be handled twice in a
    // frame and the pause menu could open and close at once.
    for (int iController = 0; iController < MAX_NUM_WIIMOTES; ++iController)
        PollController(iController);
}

// Empties the lists of who is near and engaged, so that nobody starts the play with neighbours
// from the last one.
void TeamManager::Reset()
{
    for (Character* pkPlayer : GetLineup())
    {
        pkPlayer->m_kTeammatesNear.clear();
        pkPlayer->m_kTeammatesEngaged.clear();
        pkPlayer->m_kOpponentsNear.clear();
        pkPlayer->m_kOpponentsEngaged.clear();
    }
}

void TeamManager::PreUpdate()
{
    for (Character* pkPlayer : GetLineup())
        pkPlayer->ClearTargeting();
}

// All players take their first step before the collisions are sorted. The changes of play state
// come next and the treat last, so a treat withdrawn in this frame is no longer updated.
void TeamManager::Update(float fTime, float fStep)
{
    for (Character* pkPlayer : GetLineup())
        pkPlayer->PreUpdate(fTime, fStep);
    SortPreCollisions(fTime);

    PlayManager& kPlay = ThePlay();
    if (kPlay.HasStateChanged())
        UpdateUserControl();
    if (kPlay.GetState() == PlayState::ReceiverPossession ||
        kPlay.GetState() == PlayState::DefenderPossession)
    {
        AutoSwapToBallCarrier();
        ReleaseStalePursuits();
    }
    // The exchange stands last, so the flag is used up only when the play has just reached the
    // line, and the toss is requested once.
    if (kPlay.HasStateChanged() && kPlay.GetState() == PlayState::OnTheLine &&
        std::exchange(m_bCpuWillThrowTreat, false))
        kPlay.RequestState(PlayState::TreatAndSpecialBallUI);
    // Any change to another state ends the toss, whether the treat was thrown or not.
    if (kPlay.HasStateChanged() && kPlay.GetState() != PlayState::TreatAndSpecialBallUI)
        EndTreatToss(*this);

    UpdateOverlaysOnTheLine();
    if (m_eSelectedTreat != TREAT_NONE)
        UpdateTreatBall(fTime, fStep);
}

void TeamManager::PostUpdate(float fTime, float fStep)
{
    for (Character* pkPlayer : GetLineup())
        pkPlayer->Update(fTime, fStep);
    // Aiming goes on only until the throw, and only after the players have moved, so the nearest
    // dog is found from this frame's positions.
    if (m_eSelectedTreat != TREAT_NONE && !m_bTreatThrown)
        UpdateTreatThrow(fTime);
}

void TeamManager::ReleaseStalePursuits() const
{
    // While nobody goes after the ball, no defender stays busy with somebody else.
    const Character* pkCarrier = TheWorld().GetBallCarrier();
    // A loose ball that nobody holds can still be in these states: then no pursuit is stale.
    if (!pkCarrier || pkCarrier->m_pkTargetedBy2 || pkCarrier->GetTeam() == this)
        return;
    // A defender who already targets the carrier keeps him; the others are freed to choose again.
    for (Character* pkPlayer : GetLineup())
    {
        if (pkPlayer->m_pkTarget != pkCarrier)
            pkPlayer->m_pkTarget = nullptr;
    }
}

void TeamManager::UpdateOverlaysOnTheLine()
{
    const PlayState eState = ThePlay().GetState();
    const bool bOnTheLine = eState == PlayState::OnTheLine || eState == PlayState::TreatAndSpecialBallUI;
    const bool bLessonShowsThem = DrillRules().bPlayOverlaysShown;
    // A lesson can show the overlays in any state and for a computer team. Otherwise they need a
    // user's team on the line.
    if (!bLessonShowsThem && (!bOnTheLine || IsComputerControlled()))
    {
        // Gives back the scoreboard only if the overlays had hidden it. The rows themselves are
        // not touched here; UpdateCadenceOverlays sets them.
        if (std::exchange(m_bOverlaysShown, false))
            TheHUD().SetScoreboardHidden(false);
        return;
    }

    // One trigger opens the overlays and another keeps them open: once they are shown, the first
    // frame without SHOWPLAY_OVERLAYS hides them.
    const bool bAsked =
        IsTriggered(GetFirstController(), m_bOverlaysShown ? SHOWPLAY_OVERLAYS : PLAYSELECT_BACK);
    if (!IsOnDefense() && (bAsked || bLessonShowsThem))
        ShowOverlays();
    else
        HideOverlays();
}

void TeamManager::ShowOverlays()
{
    // The rows are switched on once per showing, and never for a punt or kick.
    if (!m_bOverlaysShown && !m_bKickingPlay)
    {
        m_bOverlaysShown = true;
        SetOverlaysVisible(true);
    }
    // Stands outside the block above and so is asked again each frame, for instance after the kick
    // meter has gone.
    if (!DrillRules().bPlayOverlaysShown && !TheMatch().IsKickoffPending() &&
        !TheHUD().GetKickMeter().IsShown())
        TheHUD().SetScoreboardHidden(true);
}

void TeamManager::HideOverlays()
{
    // Acts only on the step from shown to hidden, so idle frames do not touch the scoreboard.
    if (!std::exchange(m_bOverlaysShown, false))
        return;
    TheHUD().SetScoreboardHidden(false);
    SetOverlaysVisible(false);
}

void TeamManager::UpdateCadenceOverlays() const
{
    SetOverlaysVisible(DrillRules().bPlayOverlaysShown);
}

void TeamManager::SetOverlaysVisible(bool bVisible) const
{
    // Relies on the rows being placed without gaps from 0: two placed rows are taken to be rows 0
    // and 1.
    for (int iRow = 0; iRow < m_iOverlaysPlaced; ++iRow)
        PlayOverlays::GetInstance().SetVisible(iRow, bVisible);
}

void TeamManager::CreatePlayOverlayMeshes()
{
    PlayOverlays::GetInstance().Create();
}

void TeamManager::SetPlayOverlayMeshPositions(int iRow, std::span<const RoutePoint> kRoute,
                                              const Vec3& kStart, const Vec3& kFacing, float fBarkTime,
                                              float fSpeed)
{
    // Row 3 is the last one drawn. Later rows are not counted either, which keeps
    // m_iOverlaysPlaced equal to the rows that exist.
    if (iRow >= PLAY_ART_ROW_LIMIT)
        return;
    PlayOverlays::GetInstance().Place(iRow, TraceRoute(kRoute, kStart, kFacing, fBarkTime, fSpeed),
                                      GetPlayDirection());
    // With several users a row starts out belonging to nobody; otherwise its own index just marks
    // it as coloured.
    SetOverlayColor(iRow, m_iControllerCount > 1 ? NO_CONTROLLER : iRow);
    ++m_iOverlaysPlaced;
}

const Vec3& TeamManager::GetBarkPoint(size_t uiRow) const
{
    return PlayOverlays::GetInstance().GetBarkPosition(uiRow);
}

void TeamManager::SetOverlayColor(int iRow, int iController) const
{
    // A negative row stands for a player without play art.
    if (iRow < 0)
        return;
    // By user, the controller picks the colour. By rank, it only matters whether there is one.
    if (m_iControllerCount > 1)
        PlayOverlays::GetInstance().ColorByUser(iRow, iController);
    else
        PlayOverlays::GetInstance().ColorByRank(iRow, iController != NO_CONTROLLER);
}
