/*
 * Runs a single play as a state machine: other code asks for a state or reports events, and Update
 * acts on them. Each update first latches the ball and end-of-play reports into a request, then
 * takes the request as the new state, and last handles the scoring pause or the dead ball. The
 * first decided end of a play stands until Reset clears the flags for the next one. Deciding an
 * end also stops the clock and may record yardage and wear down the ball.
 */
#include "match/PlayManager.h"

#include "InGameUI/screens/UIARFBonusScreen.h"
#include "characters/CharacterTuning.h"
#include "characters/Human.h"
#include "core/app/PCVarnelApp.h"
#include "core/framework/ManagerLog.h"
#include "match/FootballPlay.h"
#include "match/MatchContext.h"
#include "world/Football.h"
#include "world/camera/CameraManager.h"
#include "world/effects/EffectManager.h"

#include <algorithm>

namespace
{
// Indexed by PlayState, so the order must follow the enumerators. GetPlayStateFromString looks for
// the exact text, spelling and case included.
constexpr std::array<const char*, NUM_PLAY_STATES> STATE_NAMES = {"NullState",
                                                                  "ApproachingLine",
                                                                  "OnTheLine",
                                                                  "Cadence",
                                                                  "SnapMotion",
                                                                  "SnapBall",
                                                                  "SnapToPossesion",
                                                                  "QBPossession",
                                                                  "PossessionToPassed",
                                                                  "BallPassed",
                                                                  "BallPitched",
                                                                  "BallHandOff",
                                                                  "LooseBall",
                                                                  "PuntedBall",
                                                                  "ReceiverPossession",
                                                                  "DefenderPossession",
                                                                  "Incomplete",
                                                                  "Fumble",
                                                                  "Tackle",
                                                                  "OutOfBounds",
                                                                  "PlayDead",
                                                                  "TD",
                                                                  "Safety",
                                                                  "FGSuccess",
                                                                  "FGFail",
                                                                  "DownedTouched",
                                                                  "TreatAndSpecialBallUI"};

std::unique_ptr<PlayManager> s_spInstance;

const BallWearTuning& GetBallWear()
{
    return TheWorld().GetOffenseTeam()->GetRosterQuarterback()->GetBallCarrierTuning().kBallsandLaunchers;
}

void DamageBall(const BallWearTuning::Damage& kDamage)
{
    TheWorld().GetOffenseTeam()->GetCurrentBall()->AddSpecialTimeDelta(
        -Ball::RollDamage(kDamage.fMinDmg, kDamage.fMaxDmg));
}

/// Takes down the "run for it" warning and whatever else was waiting for the play to go on.
void ClearRunningPlayDisplays()
{
    StopEffect("QBRun");
    HideAnnouncement(IGUI::UIARFBonusScreen::Kind::FUMBLE_WARNING);
    CameraManager::GetInstance()->SetArcDelay(0.0f);
    PCVarnelApp::GetInstance()->SetWorldHold(false);
}

/// The yard line that the statistics count a spot as.
int ToWholeYard(float fLongitudinal)
{
    // Cuts off the fraction, but beyond 50 adds one first: 37.8 counts as 37 and 62.3 as 63.
    // RecordYardage passes both ends of a gain through this, so it counts whole yard lines and not
    // the exact distance.
    constexpr float ROUND_UP_BEYOND = 50.0f;
    return static_cast<int>(fLongitudinal > ROUND_UP_BEYOND ? fLongitudinal + 1.0f : fLongitudinal);
}
} // namespace

PlayManager* PlayManager::GetInstance()
{
    if (!s_spInstance)
    {
        s_spInstance = std::make_unique<PlayManager>();
        ManagerLog::NoteMade("PlayManager");
    }
    return s_spInstance.get();
}

bool PlayManager::Exists()
{
    return s_spInstance != nullptr;
}

void PlayManager::DestroyInstance()
{
    s_spInstance.reset();
}

PlayState PlayManager::GetPlayStateFromString(std::string_view kName)
{
    // A name that is not in the table gives the index one past its last entry, not an error.
    return static_cast<PlayState>(std::ranges::find(STATE_NAMES, kName) - STATE_NAMES.begin());
}

const char* PlayManager::GetPlayStateName(PlayState eState)
{
    return eState < PlayState::Unknown ? STATE_NAMES[static_cast<size_t>(eState)] : "";
}

void PlayManager::CountDownTimer(float& fTimer, float fStep)
{
    fTimer = std::max(fTimer - fStep, 0.0f);
}

void PlayManager::Reset()
{
    m_eState = PlayState::NullState;
    // Set directly, since RequestState would refuse it while a touchdown or an out-of-bounds
    // request is still waiting. The next Update then moves from NullState to OnTheLine.
    m_eRequestedState = PlayState::OnTheLine;
    m_kSnapTime.reset();
    m_kPlayDeadTime.reset();
    m_kScoreTime.reset();
    m_fPlayDuration = 0.0f;
    m_fPossessionTime = 0.0f;
    m_uiEndOfPlayFlags = 0;
    m_uiBallEvents = 0;
    m_bIncomplete = false;
    // A lesson may cut short a play that is already over: kept, its end would end the next play at once.
    m_bEndNow = false;
    m_abSkipRequests = {};
    m_bSkip = false;
}

// Keeps one waiting request, which a later one normally replaces. A waiting TD is not replaced,
// and a waiting OutOfBounds gives way only to TD, so a tackle requested after the carrier stepped
// out is dropped. The protection lasts until TakeRequestedState empties the slot.
void PlayManager::RequestState(PlayState eState)
{
    const bool bChoosingTreat =
        m_eRequestedState == PlayState::TreatAndSpecialBallUI || m_eState == PlayState::TreatAndSpecialBallUI;
    if (eState == PlayState::NullState || (eState == PlayState::Cadence && bChoosingTreat))
        return;
    if (m_eRequestedState == PlayState::TD)
        return;
    if (m_eRequestedState != PlayState::OutOfBounds || eState == PlayState::TD)
        m_eRequestedState = eState;
}

bool PlayManager::IsBallInTransfer() const
{
    return IsTransfer(m_eState);
}

bool PlayManager::IsTransfer(PlayState eState)
{
    // Relies on BallPassed, BallPitched and BallHandOff standing side by side in the enumeration.
    return eState >= PlayState::BallPassed && eState <= PlayState::BallHandOff;
}

// Ends reported before the next latch are collected, and DecideEndOfPlay picks one by priority.
// Once an end is decided, further reports are ignored until Reset.
void PlayManager::SetEndOfPlayFlags(std::uint32_t uiBits)
{
    if (!(m_uiEndOfPlayFlags & EOP_DECIDED))
        m_uiEndOfPlayFlags |= uiBits | EOP_PENDING;
}

void PlayManager::SetPlayDead()
{
    // During the scoring pause no PlayDead state is requested: the pause is dropped and m_bEndNow
    // raised, and the next Update goes to UpdateDeadBall.
    if (m_kScoreTime)
    {
        m_kScoreTime.reset();
        m_bEndNow = true;
    }
    else
    {
        RequestState(PlayState::PlayDead);
    }
    CameraManager::GetInstance()->StopMayaCamera();
    EffectManager::GetInstance()->StopPlayEffects();
}

void PlayManager::Update(float fTime, float fStep)
{
    m_bStateChanged = false;
    // Latching comes first so that an event reported since the last update can change the state in
    // this one.
    LatchEvents();
    TakeRequestedState();
    if (m_bStateChanged)
        EnterState(fTime);

    if (m_kSnapTime)
        m_fPlayDuration = fTime - *m_kSnapTime;
    if (m_eState == PlayState::ReceiverPossession || m_eState == PlayState::DefenderPossession)
        m_fPossessionTime += fStep;
    // A kick play with "Fake" in its name stops counting as a kick once the quarterback has the
    // ball. The search is case-sensitive, so the wording of the name matters.
    if (m_eState == PlayState::QBPossession && TheMatch().IsKickPlay() &&
        TheWorld().GetOffenseTeam()->GetChosenPlay()->GetName().find("Fake") != std::string::npos)
        TheMatch().SetKickPlay(false);

    if (m_kScoreTime)
        UpdateScoringPause(fTime);
    else
        UpdateDeadBall(fTime);
}

void PlayManager::TakeRequestedState()
{
    // A request for the current state is no new entry: m_bStateChanged stays false and EnterState
    // does not run. After a real change the slot is emptied.
    if (m_eRequestedState == PlayState::NullState || m_eRequestedState == m_eState)
        return;
    m_ePreviousState = m_eState;
    m_eState = std::exchange(m_eRequestedState, PlayState::NullState);
    m_bStateChanged = true;
}

void PlayManager::LatchEvents()
{
    LatchBallEvents();
    if (!(m_uiEndOfPlayFlags & EOP_PENDING))
        return;

    // The decision fails if a carrier's end was reported but nobody has the ball; without
    // EOP_DECIDED a later report can still end the play. EOP_PENDING is cleared either way, so the
    // same report is not looked at twice.
    if (DecideEndOfPlay())
        m_uiEndOfPlayFlags |= EOP_DECIDED;
    m_uiEndOfPlayFlags &= ~EOP_PENDING;
    ClearRunningPlayDisplays();
    TheScore().SetClockRunning(false);
}

void PlayManager::LatchBallEvents()
{
    // Emptied before the test for a catch, so a landing reported together with a catch is thrown
    // away and cannot turn up in a later update.
    const std::uint32_t uiEvents = std::exchange(m_uiBallEvents, 0);
    const bool bCaught = m_eRequestedState == PlayState::ReceiverPossession ||
                         m_eRequestedState == PlayState::DefenderPossession;
    if (bCaught)
        return;

    if (uiEvents & PLAY_EVENT_PASS_LANDED)
        RequestState(PlayState::Incomplete);
    else if (uiEvents & PLAY_EVENT_PITCH_LANDED)
        RequestState(PlayState::LooseBall);
    else if (uiEvents & PLAY_EVENT_PUNT_LANDED)
        RequestState(PlayState::PuntedBall);
    else if ((uiEvents & PLAY_EVENT_KICK_SHORT) && m_eState == PlayState::BallPassed)
        RequestState(PlayState::FGFail);
}

bool PlayManager::DecideEndOfPlay()
{
    GameStateManager& kMatch = TheMatch();
    // The order of the branches is the priority when several ends were reported: a fumble, for
    // instance, outranks a tackle.
    if (m_uiEndOfPlayFlags & EOP_CAUGHT_OUT_OF_BOUNDS)
    {
        const bool bKicked = kMatch.IsKickoffPending() || kMatch.IsSpecialScrimmagePlay();
        RequestState(kMatch.IsConversionKickPlay() ? PlayState::FGFail
                     : bKicked                     ? PlayState::OutOfBounds
                                                   : PlayState::Incomplete);
    }
    else if (m_uiEndOfPlayFlags & EOP_FUMBLE)
    {
        RequestState(PlayState::Fumble);
        DamageBall(GetBallWear().kQB_Fumble);
    }
    else if (m_uiEndOfPlayFlags & EOP_PRE_POSSESSION_FUMBLE)
    {
        RequestState(PlayState::Fumble);
        kMatch.MarkPrePossessionFumble();
    }
    else if (m_uiEndOfPlayFlags & EOP_CARRIER_IN_END_ZONE)
    {
        // On a special scrimmage play a carrier from the offense downs the ball here instead of
        // scoring.
        const bool bOwnPunt = kMatch.IsSpecialScrimmagePlay() && GetCarrierSide() == kMatch.GetOffenseSide();
        RequestState(bOwnPunt ? PlayState::DownedTouched : PlayState::TD);
        RecordYardage();
    }
    else if (m_uiEndOfPlayFlags & EOP_FIELD_GOAL)
        RequestState(PlayState::FGSuccess);
    else if (m_uiEndOfPlayFlags & EOP_PUNT_FIELDED)
        RequestState(PlayState::DownedTouched);
    else if (m_uiEndOfPlayFlags & EOP_BALL_OUT_OF_PLAY)
        RequestState(kMatch.IsConversionTry() ? PlayState::FGFail : PlayState::OutOfBounds);
    else if (m_uiEndOfPlayFlags & (EOP_CARRIER_OUT_OF_BOUNDS | EOP_TACKLE))
        return DecideCarrierDown();
    return true;
}

bool PlayManager::DecideCarrierDown()
{
    const Character* pkCarrier = TheWorld().GetBallCarrier();
    if (!pkCarrier)
    {
        m_uiEndOfPlayFlags &= ~(EOP_CARRIER_OUT_OF_BOUNDS | EOP_TACKLE);
        return false;
    }

    const TeamSide eSide = GetCarrierSide();
    const bool bInOwnEndZone = GameStateManager::IsInOwnEndZone(TheWorld().GetFootball()->GetFieldPosition(),
                                                                TheMatch().GetDirectionOf(eSide));
    // Tested before the out-of-bounds flag, so an offensive carrier who steps out of his own end
    // zone gives up a safety. A defender stopped in his own end zone goes on to the ordinary
    // cases, but a tackle there does no damage to the ball.
    if (bInOwnEndZone && eSide == TheMatch().GetOffenseSide())
    {
        RequestState(PlayState::Safety);
    }
    else if (m_uiEndOfPlayFlags & EOP_CARRIER_OUT_OF_BOUNDS)
    {
        RequestState(PlayState::OutOfBounds);
    }
    else
    {
        RequestState(PlayState::Tackle);
        const bool bSacked = pkCarrier == TheWorld().GetOffenseTeam()->GetQuarterback();
        if (!bInOwnEndZone)
            DamageBall(bSacked ? GetBallWear().kQB_BCTackled : GetBallWear().kDog_BCTackled);
    }
    // Must follow the request, because RecordYardage looks at m_eRequestedState to recognise a
    // safety.
    RecordYardage();
    return true;
}

void PlayManager::RecordYardage() const
{
    const GameStateManager& kMatch = TheMatch();
    const TeamSide eSide = GetCarrierSide();
    const PlayDirection eDirection = kMatch.GetDirectionOf(eSide);
    const Character* pkCarrier = TheWorld().GetBallCarrier();
    if (pkCarrier && GameStateManager::IsInOwnEndZone(pkCarrier->m_kFieldPosition, eDirection) &&
        m_eRequestedState != PlayState::Safety)
        return;

    // Measured from the line of scrimmage and signed, so a loss is negative. Heading south from
    // 60.4 to 44.7 gives 44 - 61 = -17 northward, which becomes 17 yards.
    const int iNorthward = ToWholeYard(TheWorld().GetFootball()->GetFieldPosition().fLongitudinal) -
                           ToWholeYard(kMatch.GetLineOfScrimmage().fLongitudinal);
    const int iYards = eDirection == DIRECTION_SOUTH ? -iNorthward : iNorthward;
    TeamStatistics& kStatistics = TheScore().GetStatistics(eSide);
    // The offense's yards are passing yards after a completed pass and rushing yards otherwise.
    // The other side is credited only on a kickoff, so the return of an interception adds nothing
    // here.
    if (eSide == kMatch.GetOffenseSide())
        (m_bCompletedPass ? kStatistics.iPassingYards : kStatistics.iRushingYards) += iYards;
    else if (kMatch.IsKickoffPending())
        kStatistics.iReturnYards += iYards;
}
