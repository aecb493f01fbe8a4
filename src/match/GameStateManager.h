// Runs one match from its opening scene to its result, and keeps the rules of football: possession,
// downs and the line of scrimmage. A single play is the PlayManager's business.
#pragma once

#include "core/framework/Types.h"
#include "match/MatchState.h"
#include "match/TeamSide.h"
#include "world/field/FieldCoord.h"

#include <array>
#include <optional>
#include <string>

/// What the computer has tried since the ball last changed hands, so that it does not overdo it.
struct DriveCounters
{
    int iFakePunts = 0;
    int iFakeKicks = 0;
    int iSackTries = 0;
    int iQBRuns = 0;
    int iShanks = 0;
    int iFumbles = 0;
};

/// The end of the field picked at the coin flip.
enum class CoinEnd
{
    North, ///< The kicking side attacks toward yard 0.
    South,
    Undecided
};

class GameStateManager
{
public:
    static constexpr int LAST_DOWN = 4;

    /// The match's state machine, created on first use.
    static GameStateManager* GetInstance();
    /// Deletes it when the match ends.
    static void DestroyInstance();

    /// Back to the start of a match.
    void Reset();
    /// One step, with the match's game clock.
    void Update(float fTime);
    /// Pauses and shows the rejoin screen when a controller has lost its connection.
    void CheckControllerRejoin();

    MatchState GetState() const { return m_eState; }
    MatchState GetPreviousState() const { return m_ePreviousState; }
    MatchState GetRequestedState() const { return m_eRequestedState; }
    /// True during the frame in which the current state was entered.
    bool HasStateChanged() const { return m_bStateChanged; }
    /// Taken at the next update; the last request of a frame wins.
    void RequestState(MatchState eState) { m_eRequestedState = eState; }

    /// Clears the plays' per-quarter counters and, in a season, hands the computer its treats.
    void PrepareQuarter(int iQuarter);
    /// Lets the teams forget some of their play calling and times the end-of-quarter effect.
    void BeginQuarterBreak(float fTime);
    /// Unloads a scene and puts the right lineups on the field.
    void StartPlay(float fTime);
    /// The path of a scripted scene of the match's field.
    std::string GetScriptPath(const std::string& kFileName) const;
    bool AreBothTeamsComputer() const;

    // Possession.
    TeamSide GetOffenseSide() const { return m_eOffenseSide; }
    /// Gives a side the ball; the lineups follow when the next play starts.
    void SetOffenseSide(TeamSide eSide);
    /// The direction in which the offense attacks.
    PlayDirection GetAttackDirection() const { return m_eAttackDirection; }
    /// The direction in which a side attacks.
    PlayDirection GetDirectionOf(TeamSide eSide) const;
    void SetCoinResult(TeamSide eReceivingSide, CoinEnd eEnd);
    CoinEnd GetCoinEnd() const { return m_eCoinEnd; }
    /// The opening or overtime kickoff, from the coin result.
    void SetupKickoff();
    DriveCounters& GetDriveCounters() { return m_kDriveCounters; }

    // The kind of play that comes or runs.
    bool IsConversionTry() const { return m_bConversionTry; }
    void SetConversionTry(bool bTry) { m_bConversionTry = bTry; }
    bool IsKickoffPending() const { return m_bKickoffPending; }
    /// The running play is of type Special or Kickoff, and has not turned out to be a fake.
    bool IsKickPlay() const { return m_bKickPlay; }
    void SetKickPlay(bool bKickPlay) { m_bKickPlay = bKickPlay; }
    /// A punt or a field goal from scrimmage.
    bool IsSpecialScrimmagePlay() const { return m_bKickPlay && !m_bKickoffPending && !m_bConversionTry; }
    bool IsConversionKickPlay() const { return m_bKickPlay && m_bConversionTry; }
    /// The offense keeps calling this play, so the defense reads it.
    bool IsTooMuchPlaySelect() const { return m_bTooMuchPlaySelect; }
    void MarkTooMuchPlaySelect() { m_bTooMuchPlaySelect = true; }
    /// The defense keeps blitzing, so the offense expects it.
    bool IsTooMuchBlitz() const { return m_bTooMuchBlitz; }
    void MarkTooMuchBlitz() { m_bTooMuchBlitz = true; }

    // Downs and lines.
    /// 1 to 4; practice also uses 0.
    int GetDown() const { return m_iDown; }
    void SetDown(int iDown) { m_iDown = iDown; }
    float GetFirstDownLine() const { return m_fFirstDownLine; }
    void SetFirstDownLine(float fYard) { m_fFirstDownLine = fYard; }
    const FieldCoord& GetLineOfScrimmage() const { return m_kLineOfScrimmage; }
    const Vec3& GetLineOfScrimmagePoint() const { return m_kLineOfScrimmagePoint; }
    void SetLineOfScrimmage(const FieldCoord& kSpot);
    /// Spots the ball on the touchback spot of the side that held it last.
    void SetLineToKickoffSpot();
    /// The line of scrimmage as the numbers on the grass name it, 0 to 50.
    float GetDisplayedYardLine() const;
    bool IsLineInNorthHalf() const;

    // Where things are on the field.
    /// On or beyond the line of scrimmage.
    bool IsWorldPointPastLine(const Vec3& kPoint, PlayDirection eDirection) const;
    /// Strictly beyond the line of scrimmage.
    bool IsPastLineOfScrimmage(const FieldCoord& kSpot, PlayDirection eDirection) const;
    bool IsPastFirstDownLine(const FieldCoord& kSpot) const;
    float GetYardsToGoal(PlayDirection eDirection) const;
    static bool IsOutOfBounds(const FieldCoord& kSpot);
    static bool IsInOwnEndZone(const FieldCoord& kSpot, PlayDirection eDirection);
    /// How far A lies ahead of B for somebody attacking in that direction.
    static float GetYardsBetween(const FieldCoord& kA, const FieldCoord& kB, PlayDirection eDirection);
    /// The spot, brought out to the touchback spot when it lies in that direction's own end zone.
    static FieldCoord ApplyTouchback(FieldCoord kSpot, PlayDirection eDirection);

    // What the finished play hands over.
    /// PlayResultFlag bits.
    void AddPlayResult(std::uint32_t uiBits) { m_uiPlayResult |= uiBits; }
    void RemovePlayResult(std::uint32_t uiBits) { m_uiPlayResult &= ~uiBits; }
    void SetEndOfPlaySide(TeamSide eSide) { m_eEndOfPlaySide = eSide; }
    const Vec3& GetDeadBallPoint() const { return m_kDeadBallPoint; }
    void SetDeadBallPoint(const Vec3& kPoint) { m_kDeadBallPoint = kPoint; }
    /// The quarterback lost the ball before anybody had it; the down is not counted.
    bool IsPrePossessionFumble() const { return m_bPrePossessionFumble; }
    void MarkPrePossessionFumble() { m_bPrePossessionFumble = true; }
    /// Applies the result: spot, down, possession, kickoffs, tries and the end of a quarter.
    void ProcessPlayResult();

    /// Plays the music of the coming down.
    void PlayDownCall() const;
    /// Shows and calls whose ball it is: the offense's or the defense's. A duration of 0 is the usual one.
    void AnnouncePossession(float fDelay, float fDuration, bool bOffense) const;

private:
    // The machine and the states around a play (GameStateManager.cpp).
    void ProcessPlayOver();
    void TakeRequestedState();
    void EnterState(float fTime);
    void CheckJoin();
    void UpdateIntro(float fTime);
    void EnterIntro(float fTime);
    void UpdateIntroCues(float fTime);
    void EnterCoinFlip();
    void EnterPlaySelect();
    void EnterPlayInProgress(float fTime);
    void ReceiveBall(TeamSide eSide);

    // Between the quarters (GameStateManagerQuarters.cpp).
    bool IsQuarterBreak() const;
    void UpdateQuarterEffect(float fTime);
    void UpdateQuarterBreak(float fTime);
    void EnterQuarterBreak(float fTime);
    void EnterFinalWhistle(float fTime);
    void FinishFinalWhistle(float fTime);
    bool IsWaitingForReport();

    // The rules (GameStateManagerRules.cpp).
    void SpotDeadBall();
    void ApplyScore();
    void QueueKickoff();
    /// True for a first down.
    bool CountDown();
    void EndQuarter();
    void ChangeEnds();
    void ChangePossession(bool bAfterKickoff);
    void SpotKickoff();
    float GetNextFirstDownLine() const;
    void PrepareNextDown(bool bNewSeries);
    void PlaceFirstDownOverlay() const;
    static void PaintEndZones(TeamSide eNorthSide);
    /// The side that received the opening kickoff gets the north end if that end won the toss.
    void PaintEndZonesByCoin(CoinEnd eReceiverNorthFor) const;

    MatchState m_ePreviousState = MatchState::None;
    MatchState m_eState = MatchState::None;
    MatchState m_eRequestedState = MatchState::Intro;
    bool m_bStateChanged = false;

    bool m_bConversionTry = false;
    bool m_bKickoffPending = false;
    bool m_bKickPlay = false;
    bool m_bTooMuchPlaySelect = false;
    bool m_bTooMuchBlitz = false;

    std::uint32_t m_uiPlayResult = 0;
    TeamSide m_eEndOfPlaySide = SIDE_HOME;
    Vec3 m_kDeadBallPoint{0.0f};
    bool m_bPrePossessionFumble = false;

    TeamSide m_eOffenseSide = SIDE_NONE;
    PlayDirection m_eAttackDirection{};
    bool m_bRolesPending = true;
    /// A side's users only start taking turns at quarterback from its second possession on.
    std::array<bool, NUM_SIDES> m_abFirstPossession{true, true};
    DriveCounters m_kDriveCounters;
    int m_iDown = 1;
    float m_fFirstDownLine = 0.0f;
    Vec3 m_kLineOfScrimmagePoint{0.0f};
    FieldCoord m_kLineOfScrimmage{};
    TeamSide m_eCoinReceivingSide = SIDE_NONE;
    CoinEnd m_eCoinEnd = CoinEnd::Undecided;

    /// Game times at which cues are due.
    std::optional<float> m_kQuarterEffectTime;
    std::optional<float> m_kVersusCueTime;
    std::optional<float> m_kHydrantCueTime;
    bool m_bReportShown = false;
    /// Holds the result back after the final scene; it runs down by the game clock, not by the frame.
    float m_fResultCountdown = 0.0f;
};
