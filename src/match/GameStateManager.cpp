/*
 * Drives a match from state to state: opening scene, coin flip, play selection, running play and
 * the breaks between quarters. A state is asked for through RequestState, and the next Update
 * takes it, marks the frame as changed and runs the entry work. The intro and the quarter breaks
 * are also stepped on later updates, because they wait for scenes and timed cues. A finished play
 * is settled before its request is taken. Possession, pending roles and the conversion and kickoff
 * flags live in the manager and decide what the entry of a state sets up.
 */
#include "match/GameStateManager.h"

#include "InGameUI/screens/UIJoinGameScreen.h"
#include "InGameUI/screens/UIPlaySelectScreen.h"
#include "InGameUI/screens/UIPracticeMenuScreen.h"
#include "InGameUI/screens/UIRejoinGameScreen.h"
#include "core/app/PCVarnelApp.h"
#include "core/config/GameplayConfiguration.h"
#include "core/framework/ManagerLog.h"
#include "core/framework/MessageDispatcher.h"
#include "engine/scene/Node.h"
#include "input/InputManager.h"
#include "input/InputSystem.h"
#include "match/FullPlaybook.h"
#include "match/MatchContext.h"
#include "match/ScriptManager.h"
#include "world/Football.h"
#include "world/camera/CameraManager.h"

namespace
{
constexpr float VERSUS_CUE_DELAY = 7.1f;
constexpr float HYDRANT_CUE_DELAY = 11.5f;
constexpr float HYDRANT_CALL_DELAY = 0.6f;
constexpr int PLAYOFF_GAME = 11;
constexpr int CHAMPIONSHIP_GAME = 12;
/// Beyond this many seconds a float clock gets too coarse for animations.
constexpr float CLOCK_RESET_TIME = 3600.0f;

std::unique_ptr<GameStateManager> s_spInstance;

const GameplayConfiguration& GetConfiguration()
{
    return *TheWorld().GetGameplayConfiguration();
}

/// True once, when the cue's time has come.
bool TakeCue(std::optional<float>& kCueTime, float fTime)
{
    if (!kCueTime || fTime < *kCueTime)
        return false;
    // Emptied here, so that asking again in the next frame gives false and the sound is not
    // repeated.
    kCueTime.reset();
    return true;
}

// Season game 12 yields "WelcomeChampionship"; a game outside the season, or one with a number
// other than 11 or 12, is welcomed by the name of its field.
std::string GetWelcomeName()
{
    if (TheSettings().IsSeason() && TheSettings().m_iSeasonGameNumber == PLAYOFF_GAME)
        return "WelcomePlayoffs";
    if (TheSettings().IsSeason() && TheSettings().m_iSeasonGameNumber == CHAMPIONSHIP_GAME)
        return "WelcomeChampionship";
    return GetConfiguration().GetFieldName();
}

void IntroduceTeams()
{
    const VOTimers& kDelays = AnnouncerDelays();
    TheSound().PostDelayedEvent("Play_" + GetWelcomeName(), TheField().GetWelcomeDelay());
    TheSound().PostDelayedEvent("Play_" + GetQuarterbackSoundName(SIDE_AWAY), kDelays.m_fFirstTeamName);
    TheSound().PostDelayedEvent("Play_versus", kDelays.m_fVersus);
    TheSound().PostDelayedEvent("Play_" + GetQuarterbackSoundName(SIDE_HOME), kDelays.m_fSecondTeamName);
}

// The names must match those that IntroduceTeams posted, or the calls would run on over the coin
// toss. The welcome itself is not touched.
void SilenceIntroductions()
{
    for (const std::string& kName :
         {GetQuarterbackSoundName(SIDE_AWAY), std::string("versus"), GetQuarterbackSoundName(SIDE_HOME)})
    {
        // Cancelling reaches a call still waiting for its delay, stopping one that is already
        // sounding.
        TheSound().CancelDelayedEvent("Play_" + kName);
        TheSound().PostEvent("Stop_" + kName);
    }
}

/// Practice is for one person: everybody else is kept out, and the menu opens.
void OpenPractice()
{
    const int iController = TheWorld().GetAwayTeam()->GetFirstController();
    InputSystem& kInput = *InputManager::GetInstance().GetInputSystem();
    // Without a controller the mask is 0, so all active ones count as others. With active bits 7
    // and a pupil's bit of 2, the others are 5.
    const unsigned uiPupil = iController == NO_CONTROLLER ? 0u : InputSystem::ControllerBit(iController);
    const unsigned uiOthers = kInput.m_uiActiveControllers & ~uiPupil;
    kInput.m_uiDeclinedControllers |= uiOthers;
    kInput.m_uiJoinedControllers &= ~uiOthers;

    TheScreens().GetScreen<IGUI::UIPracticeMenuScreen>()->SetController(iController);
    TheScreens().ShowScreen(IGUI::SCREEN_PRACTICE_MENU);
    DrillEvents().bMenuShown = true;
    PCVarnelApp::GetInstance()->SetPaused(true, false);
}
} // namespace

GameStateManager* GameStateManager::GetInstance()
{
    if (!s_spInstance)
    {
        s_spInstance = std::make_unique<GameStateManager>();
        ManagerLog::NoteMade("GameStateManager");
    }
    return s_spInstance.get();
}

void GameStateManager::DestroyInstance()
{
    s_spInstance.reset();
}

// Replaces the whole state with the defaults, so the requested state is Intro again and the next
// Update opens the match anew. The object stays where it is, and pointers from GetInstance stay
// valid.
void GameStateManager::Reset()
{
    *this = GameStateManager();
}

void GameStateManager::Update(float fTime)
{
    m_bStateChanged = false;
    // Settled first, because this step can replace the request, as it does with EndOfPlayWait,
    // before it is taken below.
    if (m_eRequestedState == MatchState::PlayOver)
        ProcessPlayOver();
    TakeRequestedState();
    CheckJoin();
    UpdateQuarterEffect(fTime);

    if (m_eState == MatchState::Intro)
        UpdateIntro(fTime);
    else if (IsQuarterBreak())
        UpdateQuarterBreak(fTime);
    else if (m_bStateChanged)
        EnterState(fTime);
}

void GameStateManager::EnterState(float fTime)
{
    switch (m_eState)
    {
    case MatchState::CoinFlip:
        return EnterCoinFlip();
    case MatchState::PlaySelect:
        return EnterPlaySelect();
    case MatchState::PlayInProgress:
        return EnterPlayInProgress(fTime);
    case MatchState::EndOfPlayWait:
        // A runner's modifier held at the whistle keeps the pointer pinned, and the report could never be
        // clicked away.
        InputManager::GetInstance().SetCapture(false);
        TheScreens().ShowScreen(IGUI::SCREEN_END_OF_PLAY);
        return;
    default:
        return;
    }
}

void GameStateManager::ProcessPlayOver()
{
    const TeamManager& kOffense = *TheWorld().GetOffenseTeam();
    if (kOffense.GetCurrentBall()->UpdateSpecialTimer() && !kOffense.IsComputerControlled())
    {
        // Takes the place of the PlayOver request, so the result stays unprocessed until PlayOver
        // is asked for again.
        RequestState(MatchState::EndOfPlayWait);
        return;
    }
    // The wait is an interlude: going back to the state before it makes the next change record
    // that one, not EndOfPlayWait, as the previous state.
    if (m_eState == MatchState::EndOfPlayWait)
        m_eState = m_ePreviousState;
    ProcessPlayResult();
    m_uiPlayResult = 0;
}

void GameStateManager::TakeRequestedState()
{
    if (m_eRequestedState == MatchState::None || m_eRequestedState == m_eState)
        return;
    m_ePreviousState = m_eState;
    m_eState = std::exchange(m_eRequestedState, MatchState::None);
    m_bStateChanged = true;
}

void GameStateManager::CheckJoin()
{
    const InputManager& kInput = InputManager::GetInstance();
    const int iController = kInput.GetJoiningController();
    if (TheSettings().IsPractice() || iController == NO_CONTROLLER)
        return;

    const PlayState ePlayState = ThePlay().GetState();
    // The join screen pauses the game, so it is offered just while the play waits on the line or
    // in the cadence.
    const bool bBeforeSnap = m_eState == MatchState::PlayInProgress &&
                             (ePlayState == PlayState::OnTheLine || ePlayState == PlayState::Cadence);
    PCVarnelApp& kApp = *PCVarnelApp::GetInstance();
    if (!bBeforeSnap || kApp.IsGamePaused() || kInput.GetControlScheme() == CONTROL_SCHEME_IR ||
        AreBothTeamsComputer())
        return;

    kApp.SetPaused(true, true);
    TheScreens().GetScreen<IGUI::UIJoinGameScreen>()->SetController(iController);
    TheScreens().ShowScreen(IGUI::SCREEN_JOIN_GAME);
}

void GameStateManager::CheckControllerRejoin()
{
    const int iController = InputManager::GetInstance().GetDisconnectedController();
    if (iController == NO_CONTROLLER || TheScreens().IsScreenShown(IGUI::SCREEN_REJOIN_GAME))
        return;

    PCVarnelApp& kApp = *PCVarnelApp::GetInstance();
    auto* pkScreen = TheScreens().GetScreen<IGUI::UIRejoinGameScreen>();
    // Read before the pause below, which would hide whether the game was paused already. The check
    // above keeps a second call from storing that pause as the earlier state.
    pkScreen->SetWasPaused(kApp.IsGamePaused());
    pkScreen->SetController(iController);
    kApp.SetPaused(true, true);
    TheScreens().ShowScreen(IGUI::SCREEN_REJOIN_GAME);
}

void GameStateManager::UpdateIntro(float fTime)
{
    if (TheSettings().IsPractice() || GetConfiguration().IsOffensePlaybookTestMode() ||
        GetConfiguration().GetCoinFlipOverride().m_bEnabled)
    {
        RequestState(MatchState::CoinFlip);
        return;
    }

    if (m_bStateChanged)
        EnterIntro(fTime);
    UpdateIntroCues(fTime);
    // Also the way out when no scene runs at all, so a scene that cannot be started does not hold
    // up the match.
    if (ScriptManager::GetInstance()->IsScriptRunning())
        return;

    TheWorld().GetCursorObjectAttach()->SetHidden(false);
    TheSound().PostEvent("Stop_VS_Sound");
    TheSound().ClearDelayedEvents();
    StopEffect("vs");
    RequestState(MatchState::CoinFlip);
}

void GameStateManager::EnterIntro(float fTime)
{
    // Cues and effect depend on the scene: if it does not start, no cue times are set and TakeCue
    // has nothing to fire.
    if (ScriptManager::GetInstance()->StartScript(fTime, GetScriptPath("FlyIn.nif")))
    {
        StartEffect("vs", EFFECT_MAP_GLOBAL);
        TheSound().PlayMusic("Fly_In");
        TheWorld().GetCursorObjectAttach()->SetHidden(true);
        // Absolute clock times: entered at 100, the cues are due at 107.1 and 111.5.
        m_kVersusCueTime = fTime + VERSUS_CUE_DELAY;
        m_kHydrantCueTime = fTime + HYDRANT_CUE_DELAY;
        IntroduceTeams();
    }
    TheScreens().ShowScreen(IGUI::SCREEN_FLY_IN);
    PaintEndZones(SIDE_AWAY);
}

void GameStateManager::UpdateIntroCues(float fTime)
{
    if (TakeCue(m_kVersusCueTime, fTime))
        TheSound().PostEvent("Play_VS_Sound");

    const bool bForTheTrophy = TheSettings().IsSeason() && TheSettings().m_iFieldID == FieldIDs::SPACE;
    if (bForTheTrophy && TakeCue(m_kHydrantCueTime, fTime))
    {
        StopEffect("vs");
        StartEffect("vs_golden_trophy", "vs", EFFECT_MAP_GLOBAL);
        TheSound().PostDelayedEvent("Play_WinnerTakesHydrant", HYDRANT_CALL_DELAY);
    }
}

void GameStateManager::EnterCoinFlip()
{
    TheHUD().SetScoreboardHidden(false);
    TheHUD().SetVisible(false);
    TheScreens().HideScreen(IGUI::SCREEN_FLY_IN);
    // A tie brings the match back to this state for overtime, normally with the playbook loaded by
    // then.
    if (!FullPlaybook::GetInstance()->IsLoaded())
        FullPlaybook::GetInstance()->Initialize();

    const GameplayConfiguration::CoinFlipOverride& kOverride = GetConfiguration().GetCoinFlipOverride();
    if (TheSettings().IsPractice())
    {
        // Home receives, which leaves the kick to the away side, where OpenPractice finds the
        // pupil's controller.
        SetCoinResult(SIDE_HOME, CoinEnd::South);
    }
    else if (kOverride.m_bEnabled)
    {
        SetCoinResult(kOverride.m_eTeam, static_cast<CoinEnd>(kOverride.m_iDirection));
    }
    else
    {
        // The screen tosses the coin, sets up the kickoff and moves the match on.
        TheScreens().ShowScreen(IGUI::SCREEN_COIN_FLIP);
        SilenceIntroductions();
        return;
    }

    // The coin result has to be set before this, since the kickoff is built from it.
    SetupKickoff();
    if (TheSettings().IsPractice())
        OpenPractice();
    PrepareQuarter(1);
    RequestState(MatchState::PlaySelect);
}

void GameStateManager::EnterPlaySelect()
{
    InputManager::GetInstance().GetInputSystem()->Reset();
    // An active effect puts the reset off to a later play selection.
    if (TheWorld().GetFrameTime() > CLOCK_RESET_TIME && !IsAnyEffectActive())
        TheWorld().ResetClock();
    ThePlay().SetKickMeterNotStarted(true);
    TheHUD().SetVisible(true);
    TheScreens().HideScreen(IGUI::SCREEN_COIN_FLIP);

    if (DrillRules().bAskForConversion)
        m_bConversionTry = true;
    // A conversion try goes before a pending kickoff when both flags are set.
    const IGUI::UIPlaySelectShowParams kParams(m_bConversionTry    ? IGUI::PlaySituation::CONVERSION
                                               : m_bKickoffPending ? IGUI::PlaySituation::KICKOFF
                                                                   : IGUI::PlaySituation::DOWN);
    if (m_bConversionTry || m_bKickoffPending)
        TheField().SetFirstDownOverlayPosition(NO_OVERLAY);
    PlayDownCall();
    // At a kickoff the offense side kicks, so the other one is about to get the ball.
    if (m_bKickoffPending)
        ReceiveBall(OtherSide(m_eOffenseSide));

    TheScreens().ShowScreen(IGUI::SCREEN_PLAY_SELECT, &kParams);
    TheHUD().SetScoreboardHidden(false);
    TheHUD().SetScoreboardFaded(false);
}

void GameStateManager::ReceiveBall(TeamSide eSide)
{
    // The exchange reads the flag and clears it: a side's first call returns true and turns
    // nobody, the second returns false and rotates if the option asks for it.
    const bool bFirstPossession = std::exchange(m_abFirstPossession.at(eSide), false);
    if (!bFirstPossession && TheSettings().m_kOptions.m_iQBRotation == UI_OutputData::ROTATE_EVERY_POSSESSION)
        TheWorld().GetTeam(eSide)->RotateControllers();
}

void GameStateManager::EnterPlayInProgress(float fTime)
{
    if (!TheWorld().GetHomeTeam()->GetChosenPlay() || !TheWorld().GetAwayTeam()->GetChosenPlay())
    {
        // At once, since the world would run a frame of a play that was never set up.
        m_eState = MatchState::PlaySelect;
        return EnterPlaySelect();
    }

    StartPlay(fTime);
    CameraManager::GetInstance()->RequestSnap();
    // These marks belong to one play and must not carry over into the next.
    m_bPrePossessionFumble = false;
    m_bTooMuchPlaySelect = false;
    m_bTooMuchBlitz = false;
    const PlayType eType = TheWorld().GetOffenseTeam()->GetChosenPlay()->GetType();
    m_bKickPlay = eType == PlayType::Special || eType == PlayType::Kickoff;
    TheScreens().HideScreen(IGUI::SCREEN_PLAY_SELECT);

    // Messages left from the last play could otherwise reach the new one.
    MessageDispatcher::ClearAll();
    ThePlay().Reset();
    TheWorld().SetupPlay();
    // Stands until SetDeadBallPoint gives the play another spot.
    m_kDeadBallPoint = m_kLineOfScrimmagePoint;
}

void GameStateManager::StartPlay(float fTime)
{
    ScriptManager& kScripts = *ScriptManager::GetInstance();
    if (kScripts.IsSceneLoaded())
    {
        kScripts.UnloadScript(fTime);
        m_bRolesPending = true;
    }
    // m_bRolesPending starts out true, so the first play gives out roles even without a scene; the
    // exchange then spares later plays the work until the flag is set again.
    if (!std::exchange(m_bRolesPending, false))
        return;

    TheWorld().GetOffenseTeam()->SetRole(TeamRole::Offense);
    TheWorld().GetDefenseTeam()->SetRole(TeamRole::Defense);
}

std::string GameStateManager::GetScriptPath(const std::string& kFileName) const
{
    return GetConfiguration().GetFieldName() + "/Scripts/" + kFileName;
}

bool GameStateManager::AreBothTeamsComputer() const
{
    return TheWorld().GetHomeTeam()->IsComputerControlled() &&
           TheWorld().GetAwayTeam()->IsComputerControlled();
}
