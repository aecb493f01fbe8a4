// The rules of football: where the ball is spotted, whose it is and which down comes next.
#include "InGameUI/screens/UIARFBonusScreen.h"
#include "core/config/GameplayConfiguration.h"
#include "match/FullPlaybook.h"
#include "match/MatchContext.h"
#include "world/camera/CameraManager.h"
#include "world/field/FieldConfig.h"

namespace
{
constexpr float YARDS_FOR_FIRST_DOWN = 10.0f;
constexpr float MIDFIELD_YARD = FIELD_LENGTH / 2.0f;

constexpr float POSSESSION_DISPLAY_TIME = 3.0f;
constexpr float POSSESSION_CALL_DELAY = 2.05f;
constexpr int POSSESSION_TOP_TEXT_SIZE = 22;
constexpr int POSSESSION_TEXT_SIZE = 46;

PlayDirection Opposite(PlayDirection eDirection)
{
    return eDirection == DIRECTION_NORTH ? DIRECTION_SOUTH : DIRECTION_NORTH;
}

/// The yard that lies so far from the end line which a team with that direction defends.
float FromOwnEndLine(float fYards, PlayDirection eDirection)
{
    // Longitudinal yards grow towards the north, so a team attacking south defends the end line at
    // FIELD_LENGTH. For 35 yards it gets FIELD_LENGTH - 35, the other team 35.
    return eDirection == DIRECTION_SOUTH ? FIELD_LENGTH - fYards : fYards;
}

bool IsGoalToGo(float fFirstDownLine)
{
    return fFirstDownLine >= NORTH_GOAL_LINE || fFirstDownLine <= SOUTH_GOAL_LINE;
}
} // namespace

// Marks the roles as pending and reloads the team banks only on a real change of side.
// SetupKickoff writes the member itself and so does both even if the side stays the same.
void GameStateManager::SetOffenseSide(TeamSide eSide)
{
    if (eSide == m_eOffenseSide)
        return;
    m_eOffenseSide = eSide;
    m_bRolesPending = true;
    TheWorld().LoadTeamBanks();
}

// The attack direction is stored for the offense only, and the defense has the opposite one.
// Switching both the offense and the attack direction, as ChangePossession does, therefore leaves
// each side's own direction as it was.
PlayDirection GameStateManager::GetDirectionOf(TeamSide eSide) const
{
    return eSide == m_eOffenseSide ? m_eAttackDirection : Opposite(m_eAttackDirection);
}

void GameStateManager::SetCoinResult(TeamSide eReceivingSide, CoinEnd eEnd)
{
    m_eCoinReceivingSide = eReceivingSide;
    m_eCoinEnd = eEnd;
}

void GameStateManager::SetupKickoff()
{
    // Practice and the playbook test skip the kick and start with a first down.
    const bool bKick =
        !TheSettings().IsPractice() && !TheWorld().GetGameplayConfiguration()->IsOffensePlaybookTestMode();
    m_bKickoffPending = false;
    if (bKick)
        QueueKickoff();

    m_eOffenseSide = OtherSide(m_eCoinReceivingSide);
    m_bRolesPending = true;
    TheWorld().LoadTeamBanks();
    // The direction has to be set before SpotKickoff, which measures from the end line behind the
    // offense, and the line of scrimmage before GetNextFirstDownLine, which adds to it.
    m_eAttackDirection = m_eCoinEnd == CoinEnd::North ? DIRECTION_SOUTH : DIRECTION_NORTH;
    PaintEndZonesByCoin(CoinEnd::North);
    SpotKickoff();
    m_fFirstDownLine = GetNextFirstDownLine();

    if (!bKick)
    {
        m_eEndOfPlaySide = m_eOffenseSide;
        m_bConversionTry = false;
        SetLineToKickoffSpot();
        TheField().SetFirstDownOverlayPosition(m_fFirstDownLine);
    }
    m_abFirstPossession = {true, true};
}

// Keeps the field coordinate and its world point in step; writing the member alone would leave the
// world point at the old spot.
void GameStateManager::SetLineOfScrimmage(const FieldCoord& kSpot)
{
    m_kLineOfScrimmage = kSpot;
    m_kLineOfScrimmagePoint = TheField().FieldToWorld(m_kLineOfScrimmage, true);
}

void GameStateManager::SetLineToKickoffSpot()
{
    const float fYards = TheField().GetConfig().touchbackSpot;
    SetLineOfScrimmage({MIDFIELD_LATERAL, FromOwnEndLine(fYards, GetDirectionOf(m_eEndOfPlaySide))});
}

// Counts to the goal line of the half in which the ball lies: 20 yards short of either goal gives
// 20. Exactly at midfield the south goal line is used.
float GameStateManager::GetDisplayedYardLine() const
{
    return GetYardsToGoal(IsLineInNorthHalf() ? DIRECTION_NORTH : DIRECTION_SOUTH);
}

bool GameStateManager::IsLineInNorthHalf() const
{
    return m_kLineOfScrimmage.fLongitudinal > MIDFIELD_YARD;
}

bool GameStateManager::IsWorldPointPastLine(const Vec3& kPoint, PlayDirection eDirection) const
{
    return GetYardsBetween(TheField().WorldToFieldCoordCore(kPoint), m_kLineOfScrimmage, eDirection) >= 0.0f;
}

bool GameStateManager::IsPastLineOfScrimmage(const FieldCoord& kSpot, PlayDirection eDirection) const
{
    return GetYardsBetween(kSpot, m_kLineOfScrimmage, eDirection) > 0.0f;
}

bool GameStateManager::IsPastFirstDownLine(const FieldCoord& kSpot) const
{
    return GetYardsBetween(kSpot, {MIDFIELD_LATERAL, m_fFirstDownLine}, m_eAttackDirection) >= 0.0f;
}

float GameStateManager::GetYardsToGoal(PlayDirection eDirection) const
{
    const float fLine = m_kLineOfScrimmage.fLongitudinal;
    return eDirection == DIRECTION_SOUTH ? fLine - SOUTH_GOAL_LINE : NORTH_GOAL_LINE - fLine;
}

bool GameStateManager::IsOutOfBounds(const FieldCoord& kSpot)
{
    return !kSpot.IsInBounds();
}

bool GameStateManager::IsInOwnEndZone(const FieldCoord& kSpot, PlayDirection eDirection)
{
    return eDirection == DIRECTION_SOUTH ? kSpot.fLongitudinal > NORTH_GOAL_LINE
                                         : kSpot.fLongitudinal < SOUTH_GOAL_LINE;
}

// Signed distance, positive if kA is further along in eDirection than kB. With kA at 45 and kB at
// 40 it is 5 heading north and -5 heading south.
float GameStateManager::GetYardsBetween(const FieldCoord& kA, const FieldCoord& kB, PlayDirection eDirection)
{
    const float fNorthward = kA.fLongitudinal - kB.fLongitudinal;
    return eDirection == DIRECTION_SOUTH ? -fNorthward : fNorthward;
}

FieldCoord GameStateManager::ApplyTouchback(FieldCoord kSpot, PlayDirection eDirection)
{
    if (IsInOwnEndZone(kSpot, eDirection))
        kSpot.fLongitudinal = FromOwnEndLine(TheField().GetConfig().touchbackSpot, eDirection);
    return kSpot;
}

// Turns the result flags of a finished play into the next down. The steps feed each other: the
// ball is spotted or the score applied, the down is counted against the old first-down line, the
// quarter may end, possession may change, and PrepareNextDown then sets the new line.
void GameStateManager::ProcessPlayResult()
{
    TheWorld().CleanupPlay();
    if (TheSettings().IsPractice())
    {
        DrillEvents().bPlayProcessed = true;
        DrillEvents().fFirstDownLine = m_fFirstDownLine;
    }
    // The flag has stayed up during the kick itself. Taken down here, it speaks of the next play
    // from now on, and the steps below may raise it again.
    const bool bAfterKickoff = std::exchange(m_bKickoffPending, false);
    RequestState(MatchState::PlaySelect);
    if (DrillRules().bForbidConversion)
    {
        m_bConversionTry = false;
        if (m_uiPlayResult & RESULT_TOUCHDOWN)
            RemovePlayResult(RESULT_TOUCHDOWN | RESULT_POSSESSION_CHANGE);
    }

    const bool bSpotted = m_uiPlayResult & RESULT_BALL_SPOTTED;
    const bool bSuddenDeath = !bSpotted && TheScore().GetQuarterIndex() >= ScoreManager::OVERTIME;
    // Asked first, because a kickoff refills the bonus.
    const bool bBonusLeft = TheScore().GetArfBonus() > 0;
    if (bSpotted)
        SpotDeadBall();
    else if (!bSuddenDeath)
        ApplyScore();
    // Up to here the flag says whether the finished play was a try, which SpotDeadBall and
    // ApplyScore need to know; from here on it announces the next one. A touchdown earns a try
    // only if it was not itself scored on a try and some bonus was left.
    m_bConversionTry = !m_bConversionTry && (m_uiPlayResult & RESULT_TOUCHDOWN) && bBonusLeft;
    // Without this, a score on the last down could be counted past LAST_DOWN and taken for a
    // turnover.
    if (!bSpotted)
        m_iDown = 1;

    const bool bFirstDown = CountDown();
    bool bTurnover = (m_uiPlayResult & RESULT_POSSESSION_CHANGE) || m_iDown > LAST_DOWN;
    if (bSuddenDeath || (TheScore().GetQuarterClock() <= 0.0f && !m_bConversionTry))
        EndQuarter();
    if (m_eRequestedState == MatchState::EndOfQuarter2)
        bTurnover = false; // The coin decides who starts the second half.
    // If the quarter has just ended with ChangeEnds, the direction is now flipped a second time,
    // so the new offense heads the way the old one did before the break.
    if (bTurnover)
        ChangePossession(bAfterKickoff);
    PrepareNextDown(bFirstDown || bTurnover);
}

void GameStateManager::SpotDeadBall()
{
    PracticeRules& kRules = DrillRules();
    if (kRules.bAskForConversion)
        m_bConversionTry = true;

    if (m_bConversionTry)
    {
        // A try that ends with a spotted ball is followed by a kickoff, not by another down. The
        // exchange makes the practice rule work once, as it does for bKeepBallSpot below.
        if (!std::exchange(kRules.bSkipKickoffOnce, false))
            QueueKickoff();
    }
    else if (!std::exchange(kRules.bKeepBallSpot, false))
    {
        const FieldCoord kSpot = TheField().WorldToFieldCoordCore(m_kDeadBallPoint);
        SetLineOfScrimmage(ApplyTouchback(kSpot, GetDirectionOf(m_eEndOfPlaySide)));
    }
}

void GameStateManager::ApplyScore()
{
    const PracticeRules& kRules = DrillRules();
    const bool bNoTryFollows = m_bConversionTry || TheScore().GetArfBonus() == 0;
    if ((m_uiPlayResult & (RESULT_SAFETY | RESULT_KICK)) ||
        ((m_uiPlayResult & RESULT_TOUCHDOWN) && bNoTryFollows))
    {
        QueueKickoff();
        if ((m_uiPlayResult & RESULT_SAFETY) && kRules.bNoKickoffAfterSafety)
            m_bKickoffPending = false;
    }
    else if (!kRules.bForbidConversion && !kRules.bPossessionChangeHold && !kRules.bKeepBallSpot)
    {
        const PlayDirection eScorersDirection = GetDirectionOf(m_eEndOfPlaySide);
        // arfSpot is counted from the end line that the scorers attack, hence the opposite
        // direction.
        SetLineOfScrimmage(
            {MIDFIELD_LATERAL, FromOwnEndLine(TheField().GetConfig().arfSpot, Opposite(eScorersDirection))});
    }
}

void GameStateManager::QueueKickoff()
{
    m_bKickoffPending = true;
    TheScore().SetArfBonus(ScoreManager::BASE_ARF_BONUS);
}

// Needs the new line of scrimmage but the old first-down line and attack direction, so it runs
// after the ball is spotted and before possession changes.
bool GameStateManager::CountDown()
{
    const bool bFirstDown = IsPastFirstDownLine(m_kLineOfScrimmage);
    // A first down leaves m_iDown alone, and PrepareNextDown sets it to 1. Otherwise the down goes
    // up unless a pre-possession fumble was marked; that mark excuses one down and is used up even
    // where the drill does not count downs.
    if (bFirstDown)
        DrillEvents().bFirstDownReached = true;
    else if (!std::exchange(m_bPrePossessionFumble, false) && DrillRules().bCountDowns)
        ++m_iDown;

    if (TheSettings().IsPractice())
        Practice::GetInstance()->RestoreDownCounting();
    return bFirstDown;
}

void GameStateManager::EndQuarter()
{
    // Overtime is cut to the fourth quarter, so it too ends in EndOfQuarter4. The cast needs the
    // four end-of-quarter states to stand in a row: index 1 gives EndOfQuarter2.
    const int iQuarterIndex = std::min(TheScore().GetQuarterIndex(), ScoreManager::FOURTH_QUARTER);
    RequestState(static_cast<MatchState>(static_cast<int>(MatchState::EndOfQuarter1) + iQuarterIndex));
    TheHUD().SetScoreboardHidden(false);
    TheHUD().SetScoreboardFaded(false);
    TheHUD().SetVisible(false);

    if (m_eRequestedState == MatchState::EndOfQuarter2)
    {
        // The side that received first now kicks and is therefore the offense. ProcessPlayResult
        // drops a turnover from the last play, which would hand the kick to the wrong side.
        QueueKickoff();
        SetOffenseSide(m_eCoinReceivingSide);
        m_eAttackDirection = m_eCoinEnd == CoinEnd::North ? DIRECTION_NORTH : DIRECTION_SOUTH;
        PaintEndZonesByCoin(CoinEnd::North);
    }
    else if (m_eRequestedState != MatchState::EndOfQuarter4)
    {
        ChangeEnds();
    }
}

// Mirrors the ball and the first-down line about midfield and turns the attack round, so the yards
// to gain stay the same: heading north from 40 with the line at 47 leaves 7 before and after.
void GameStateManager::ChangeEnds()
{
    SetLineOfScrimmage({m_kLineOfScrimmage.fLateral, FIELD_LENGTH - m_kLineOfScrimmage.fLongitudinal});
    m_eAttackDirection = Opposite(m_eAttackDirection);
    m_fFirstDownLine = FIELD_LENGTH - m_fFirstDownLine;
    TheField().SetFirstDownOverlayPosition(m_fFirstDownLine);
    PaintEndZonesByCoin(CoinEnd::South);
}

void GameStateManager::ChangePossession(bool bAfterKickoff)
{
    m_eAttackDirection = Opposite(m_eAttackDirection);
    SetOffenseSide(OtherSide(m_eOffenseSide));
    m_kDriveCounters = {};
    FullPlaybook::GetInstance()
        ->GetOffense(m_eOffenseSide)
        .ForEachSelections([](PlaySelections& kSelections) { kSelections.iThisPossession = 0; });

    // Around a kickoff the users take their turn when it is selected.
    if (!bAfterKickoff && !m_bKickoffPending)
        ReceiveBall(m_eOffenseSide);
}

void GameStateManager::SpotKickoff()
{
    SetLineOfScrimmage(
        {MIDFIELD_LATERAL, FromOwnEndLine(TheField().GetConfig().kickoffSpot, m_eAttackDirection)});
}

float GameStateManager::GetNextFirstDownLine() const
{
    // From 40 the line is 50 heading north and 30 heading south. It may fall beyond the goal line.
    return m_kLineOfScrimmage.fLongitudinal +
           (m_eAttackDirection == DIRECTION_SOUTH ? -YARDS_FOR_FIRST_DOWN : YARDS_FOR_FIRST_DOWN);
}

void GameStateManager::PrepareNextDown(bool bNewSeries)
{
    // bKeepBallSpot is used up here only if a kickoff is pending. The kickoff must be spotted
    // before the new first-down line is measured from the ball.
    if (m_bKickoffPending && !std::exchange(DrillRules().bKeepBallSpot, false))
        SpotKickoff();
    if (bNewSeries || m_bKickoffPending)
    {
        m_iDown = 1;
        m_fFirstDownLine = GetNextFirstDownLine();
    }
    if (m_iDown == 1)
        PlaceFirstDownOverlay();

    CameraManager::GetInstance()->RequestSnap();
    if (TheSettings().m_kOptions.m_iQBRotation == UI_OutputData::ROTATE_EVERY_PLAY)
    {
        TheWorld().GetHomeTeam()->RotateControllers();
        TheWorld().GetAwayTeam()->RotateControllers();
    }
}

void GameStateManager::PlaceFirstDownOverlay() const
{
    // A lesson talks about the line that was just reached, so it stays there until the next play.
    const float fLessonLine = DrillEvents().fFirstDownLine;
    // The goal test uses the real first-down line even during a lesson; a negative lesson line
    // means there is none.
    if (m_bConversionTry || m_bKickoffPending || IsGoalToGo(m_fFirstDownLine))
        TheField().SetFirstDownOverlayPosition(NO_OVERLAY);
    else
        TheField().SetFirstDownOverlayPosition(fLessonLine >= 0.0f ? fLessonLine : m_fFirstDownLine);
}

void GameStateManager::PaintEndZones(TeamSide eNorthSide)
{
    TheField().ApplyTeamEndZone(TheWorld().GetTeam(eNorthSide)->GetConfiguration(), true);
    TheField().ApplyTeamEndZone(TheWorld().GetTeam(OtherSide(eNorthSide))->GetConfiguration(), false);
}

void GameStateManager::PaintEndZonesByCoin(CoinEnd eReceiverNorthFor) const
{
    PaintEndZones(m_eCoinEnd == eReceiverNorthFor ? m_eCoinReceivingSide : OtherSide(m_eCoinReceivingSide));
}

void GameStateManager::PlayDownCall() const
{
    constexpr const char* DOWN_MUSIC[LAST_DOWN] = {"First_Down", "Second_Down", "Third_Down", "Fourth_Down"};
    // A try gets the music of the last down, and a down outside the table falls back to the first
    // entry.
    const int iDown = m_bConversionTry ? LAST_DOWN : m_iDown;
    TheSound().PlayMusic(DOWN_MUSIC[iDown >= 1 && iDown <= LAST_DOWN ? iDown - 1 : 0]);
}

void GameStateManager::AnnouncePossession(float fDelay, float fDuration, bool bOffense) const
{
    if (!IsAnotherPlayComing())
        return;

    const TeamSide eSide = bOffense ? m_eOffenseSide : OtherSide(m_eOffenseSide);
    auto* pkScreen = TheScreens().GetScreen<IGUI::UIARFBonusScreen>();
    pkScreen->SetTextSizes(POSSESSION_TOP_TEXT_SIZE, POSSESSION_TEXT_SIZE, POSSESSION_TEXT_SIZE);
    pkScreen->SetMessage(GetQuarterbackName(eSide) + "'s BALL!", &ANNOUNCEMENT_COLOR, "", nullptr);
    pkScreen->SetDisplayTime(fDuration == 0.0f ? POSSESSION_DISPLAY_TIME : fDuration);
    if (fDelay > 0.0f)
        pkScreen->SetTextDelay(fDelay);
    pkScreen->SetKind(IGUI::UIARFBonusScreen::Kind::POSSESSION);
    TheScreens().ShowScreen(IGUI::SCREEN_ARF_BONUS);
    // The voice waits a fixed 2.05 seconds whatever fDelay is; that argument only moves the text.
    TheSound().PostDelayedEvent("Play_" + GetQuarterbackSoundName(eSide) + "_ball", POSSESSION_CALL_DELAY);
}
