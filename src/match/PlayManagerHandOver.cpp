// After the whistle: the pause, the points, and handing the result to the match.
#include "characters/Character.h"
#include "match/MatchContext.h"
#include "world/camera/CameraManager.h"
#include "world/effects/EffectManager.h"

namespace
{
// Seconds after the ball is dead.
constexpr float DEAD_BALL_PAUSE = 4.0f;
// Counted from the same moment as DEAD_BALL_PAUSE, so the fumble pause lasts 5 seconds in all, one
// more than usual, and not 4 + 5.
constexpr float FUMBLE_PAUSE = 5.0f;

// Seconds after a score.
constexpr float TRY_PROMPT_TIME = 7.5f;
constexpr float SHORT_CELEBRATION = 8.5f;
constexpr float LONG_CELEBRATION = 12.5f;
constexpr float MUSIC_TIMEOUT = 20.0f;

constexpr int TOUCHDOWN_POINTS = 6;
constexpr int FIELD_GOAL_POINTS = 3;
constexpr int SAFETY_POINTS = 2;
constexpr float FULL_BONUS = 1.0f;
constexpr float HALF_BONUS = 0.5f;

/// What the announcer says to a person before his try, and how long after the banner.
struct TryCall
{
    const char* pcName;
    float fDelay;
};
// StopCelebration builds its names from this same table, so a call added here is also silenced
// when the celebration is skipped.
constexpr TryCall TRY_CALLS[] = {{"go_for_arf_bonus", 0.0f}, {"kick_it_in", 1.4f}, {"run_or_pass", 2.7f}};

void StopCelebration()
{
    for (const char* pcInstance : {"touchdown", "ARFBonus", "postscore", "Incomplete", "ConversionFailed"})
        StopEffect(pcInstance);
    EffectManager::GetInstance()->StopPlayEffects();
    if (TheScreens().IsScreenShown(IGUI::SCREEN_ARF_BONUS))
        TheScreens().HideScreen(IGUI::SCREEN_ARF_BONUS);
    CameraManager::GetInstance()->StopMayaCamera();

    TheSound().PostEvent("Stop_Touchdown");
    TheSound().PostEvent("Stop_Def_Touchdown");
    for (const TryCall& kCall : TRY_CALLS)
    {
        TheSound().PostEvent(std::string("Stop_") + kCall.pcName);
        // A call still waiting on its delay would otherwise be spoken after the celebration has
        // been cut off.
        TheSound().CancelDelayedEvent(std::string("Play_") + kCall.pcName);
    }
}

void HandOver(std::uint32_t uiResult)
{
    if (TheSettings().IsPractice())
    {
        Practice::GetInstance()->OnPlayEnded();
        uiResult |= RESULT_PRACTICE_STEP;
    }
    TheMatch().AddPlayResult(uiResult);
    TheMatch().RequestState(MatchState::PlayOver);
}
} // namespace

bool PlayManager::IsKickOutOfPlay() const
{
    return TheMatch().IsKickPlay() && (m_uiEndOfPlayFlags & EOP_BALL_OUT_OF_PLAY);
}

bool PlayManager::DoesPossessionChange(TeamSide eSideWithBall) const
{
    // The defense scoring on a try does not change possession by itself, but a fielded punt does,
    // whichever side ends up with the ball.
    return (eSideWithBall != TheMatch().GetOffenseSide() && !TheMatch().IsConversionTry()) ||
           (m_uiEndOfPlayFlags & EOP_PUNT_FIELDED);
}

void PlayManager::ChangePossession()
{
    TheMatch().AddPlayResult(RESULT_POSSESSION_CHANGE);
    m_iFirstDownsPraised = 0;
}

TeamSide PlayManager::GetSideWithDeadBall() const
{
    const TeamSide eOffense = TheMatch().GetOffenseSide();
    if (m_bIncomplete)
        return eOffense; // Even when a defender caught it out of bounds.
    if (TheWorld().GetBallCarrier())
        return GetCarrierSide();
    // With nobody holding the ball, a kick-off or special scrimmage play leaves it to the side
    // that did not start with it.
    return TheMatch().IsKickoffPending() || TheMatch().IsSpecialScrimmagePlay() ? OtherSide(eOffense)
                                                                                : eOffense;
}

void PlayManager::UpdateDeadBall(float fTime)
{
    // Without a recorded time this stays 0, so only m_bEndNow gets past the pause.
    const float fDeadFor = m_kPlayDeadTime ? fTime - *m_kPlayDeadTime : 0.0f;
    if (!m_bEndNow && fDeadFor <= DEAD_BALL_PAUSE)
        return;
    if (CameraManager::GetInstance()->IsMayaCameraActive() || IsAnyEffectActive())
        return;
    if (m_bFumblePause)
    {
        // Returns even in the update that clears the flag, so the hand-over comes one update later
        // at the earliest. EndNow does not shorten this wait while the dead time is set.
        m_bFumblePause = m_kPlayDeadTime && fDeadFor <= FUMBLE_PAUSE;
        return;
    }

    const TeamSide eSide = GetSideWithDeadBall();
    // The exchange comes first so that the drill's permission is used up by this play, even if
    // possession would not have changed.
    if (!std::exchange(DrillRules().bKeepPossession, false) &&
        (DoesPossessionChange(eSide) || IsKickOutOfPlay()))
        ChangePossession();
    TheMatch().SetEndOfPlaySide(eSide);
    m_kPlayDeadTime.reset();
    m_bEndNow = false;
    HandOver(RESULT_BALL_SPOTTED);
    TheScore().CommitPlayArf();
    m_uiPlayResult = 0;
}

void PlayManager::UpdateScoringPause(float fTime)
{
    const TeamSide eSide = GetCarrierSide();
    // Needs m_kScoreTime to be set. HandOverScore and the drill branch of PromptTry clear it when
    // they are done.
    const float fElapsed = fTime - *m_kScoreTime;
    const bool bJustScored = m_bStateChanged && fElapsed == 0.0f;
    if (bJustScored)
        AwardPoints(eSide);
    m_bSkip = m_bSkip || IsSkipRequested();

    if (IsTouchdownBeforeTry() && !m_bTryPrompted)
    {
        // A skip in the scoring update itself waits for the next one. It then brings the prompt
        // forward and, as m_bSkip stays set, ends the celebration in a later update.
        if ((fElapsed > TRY_PROMPT_TIME && !IsAnyEffectActive()) || (m_bSkip && !bJustScored))
            PromptTry(eSide);
    }
    else if (m_bSkip || IsCelebrationOver(fElapsed))
    {
        HandOverScore(eSide);
    }
}

void PlayManager::AwardPoints(TeamSide eSide) const
{
    ScoreManager& kScore = TheScore();
    int iAward = 0;
    if (m_eState == PlayState::Safety)
    {
        // The carrier's side concedes a safety, so both the points and the best-score statistic
        // below go to the other side.
        eSide = OtherSide(eSide);
        iAward = SAFETY_POINTS;
        kScore.AddPoints(eSide, SAFETY_POINTS);
    }
    else if (m_eState == PlayState::FGFail)
    {
        return;
    }
    else if (TheMatch().IsConversionTry())
    {
        iAward = kScore.AddScore(eSide, m_eState == PlayState::TD ? FULL_BONUS : HALF_BONUS);
    }
    else if (m_eState == PlayState::TD)
    {
        iAward = TOUCHDOWN_POINTS;
        kScore.AddPoints(eSide, TOUCHDOWN_POINTS);
        ++kScore.GetStatistics(eSide).iTouchdowns;
    }
    else
    {
        // AddPoints gets only the fixed 3, while the award also counts the bonus: if AddScore
        // returns 4, the award is 7.
        iAward = kScore.AddScore(eSide, FULL_BONUS) + FIELD_GOAL_POINTS;
        kScore.AddPoints(eSide, FIELD_GOAL_POINTS);
    }

    if (Character* pkCarrier = TheWorld().GetBallCarrier(); pkCarrier && m_eState != PlayState::Safety)
        pkCarrier->m_iPointsScored += iAward;
    int& iBest = kScore.GetStatistics(eSide).iBestSingleScore;
    iBest = std::max(iBest, iAward);
}

bool PlayManager::IsSkipRequested() const
{
    // It is the scorers' celebration; only the computer's may be cut short by the other side.
    const TeamSide eScorers = GetCarrierSide();
    const TeamManager* pkDeciding = TheWorld().GetTeam(eScorers);
    if (pkDeciding->IsComputerControlled())
        pkDeciding = TheWorld().GetTeam(OtherSide(eScorers));

    for (int i = 0; i < MAX_NUM_WIIMOTES; ++i)
    {
        // When both sides are the computer's, any controller may skip.
        if (m_abSkipRequests[i] && (pkDeciding->IsComputerControlled() || pkDeciding->HasController(i)))
            return true;
    }
    return false;
}

bool PlayManager::IsTouchdownBeforeTry() const
{
    return m_uiPlayResult == RESULT_TOUCHDOWN && !TheMatch().IsConversionTry() &&
           TheScore().GetQuarterIndex() <= ScoreManager::FOURTH_QUARTER;
}

bool PlayManager::IsCelebrationOver(float fElapsed) const
{
    const bool bTryFollows = IsTouchdownBeforeTry() && TheScore().GetArfBonus() > 0;
    // After 20 seconds the music no longer holds up the match. Running effects have no such limit
    // and still do.
    const bool bMusicSettled = fElapsed > MUSIC_TIMEOUT || (!TheSound().IsMusicPlaying("Touchdown") &&
                                                            !TheSound().IsMusicPlaying("Def_Catch_Ball"));
    return fElapsed > (bTryFollows ? LONG_CELEBRATION : SHORT_CELEBRATION) && !IsAnyEffectActive() &&
           bMusicSettled;
}

void PlayManager::PromptTry(TeamSide eSide)
{
    if (DrillRules().bDrillEndsAtPlayEnd)
    {
        DrillEvents().bStepEnded = true;
        TheMatch().AddPlayResult(std::exchange(m_uiPlayResult, 0) | RESULT_PRACTICE_STEP);
        TheMatch().RequestState(MatchState::PlayOver);
        m_kScoreTime.reset();
        return;
    }

    // Set before the early returns below, so that the next update goes on to the celebration's end
    // and does not prompt again.
    m_bTryPrompted = true;
    StopEffect("touchdown");
    if (TheScore().CommitPlayArf() <= 0)
        return;

    const float fDelay = AnnouncerDelays().m_fEffectDelay;
    if (TheWorld().GetTeam(eSide)->IsComputerControlled())
    {
        StartEffect("StopArf", "postscore", eSide);
        TheSound().PostDelayedEvent("Play_stop_that_arf", fDelay);
        return;
    }
    StartEffect("TryArf", "postscore", eSide);
    for (const TryCall& kCall : TRY_CALLS)
        TheSound().PostDelayedEvent(std::string("Play_") + kCall.pcName, fDelay + kCall.fDelay);
}

void PlayManager::HandOverScore(TeamSide eSide)
{
    TheMatch().SetEndOfPlaySide(eSide);
    if (DoesPossessionChange(eSide))
        ChangePossession();
    if (m_bSkip)
        StopCelebration();
    // Zeroing the result also makes IsTouchdownBeforeTry false, so it must come after the last use
    // of the result.
    HandOver(std::exchange(m_uiPlayResult, 0));
    m_bTryPrompted = false;
    m_kScoreTime.reset();
}
