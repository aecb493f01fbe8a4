// Keeps the score, the quarter clock, the match statistics and the ARF points that players earn on the
// obstacles, which decide what the try after a touchdown is worth.
#pragma once

#include "core/framework/MessageHandler.h"
#include "match/TeamSide.h"

#include <array>

class Character;
struct ObsArfAccumData;
struct ObsEntryMsgData;
struct ObsExitMsgData;

/// One side's figures for the end-of-quarter report.
struct TeamStatistics
{
    int iTouchdowns = 0;
    int iInterceptions = 0;
    int iBestSingleScore = 0;
    int iRushingYards = 0;
    int iPassingYards = 0;
    int iReturnYards = 0;
};

class ScoreManager : public MessageHandler
{
public:
    /// What a try is worth without any ARF points.
    static constexpr int BASE_ARF_BONUS = 2;
    /// Quarter indices.
    static constexpr int FOURTH_QUARTER = 3;
    static constexpr int OVERTIME = 4;

    /// Where points wait until their obstacle is left; each has its popup on the head-up display.
    enum ArfPool : int
    {
        POOL_CARRIER,
        POOL_TEAM,     ///< Team-mates of the carrier with an active ARF treat.
        POOL_OPPONENT, ///< Their opponents, counted downward.
        NUM_ARF_POOLS
    };

    /// The score keeper, created on first use.
    static ScoreManager* GetInstance();
    /// Deletes it when the match ends.
    static void DestroyInstance();

    /// Back to the start of a match.
    void Reset();
    /// Empties the pools and stops all ticking before a play; each position keeps who earned on it last.
    void ResetForPlay();
    /// One frame of a running play.
    void Update(float fTime, float fStep);

    int GetScore(TeamSide eSide) const { return m_aiScores.at(eSide); }
    void SetScore(TeamSide eSide, int iScore) { m_aiScores.at(eSide) = iScore; }
    /// Points that do not depend on the ARF bonus.
    void AddPoints(TeamSide eSide, int iPoints) { m_aiScores.at(eSide) += iPoints; }
    /// Cashes in the ARF bonus times a factor (a half rounds up) and returns the points scored.
    int AddScore(TeamSide eSide, float fFactor);
    TeamStatistics& GetStatistics(TeamSide eSide) { return m_akStatistics.at(eSide); }

    /// 0 to 3, then OVERTIME.
    int GetQuarterIndex() const { return m_iQuarterIndex; }
    void SetQuarterIndex(int iIndex) { m_iQuarterIndex = iIndex; }
    /// Seconds left in the quarter.
    float GetQuarterClock() const { return m_fQuarterClock; }
    void ResetQuarterClock();
    bool IsClockRunning() const { return m_bClockRunning; }
    void SetClockRunning(bool bRunning) { m_bClockRunning = bRunning; }

    /// The ARF bonus counter: the value of the next try.
    int GetArfBonus() const { return m_iArfBonus; }
    void SetArfBonus(int iBonus) { m_iArfBonus = iBonus; }
    /// Points of this play that have not reached the counter yet.
    int GetPlayTotal() const { return m_iPlayTotal; }
    int GetPool(ArfPool ePool) const { return m_aiPools.at(ePool); }
    /// Stops all ticking and sums the play total and the pools, never below 0; a commit moves the pools
    /// into the play total.
    int TallyPendingArf(bool bCommit);
    /// Banks the play's points and returns the counter.
    int CommitPlayArf();

    /// The boxes collected in the match, by both sides.
    struct BoxCounts
    {
        int iPlain = 0; ///< Dollars and treats.
        int iItems = 0; ///< An accessory.
    };
    const BoxCounts& GetBoxesCollected() const { return m_kBoxesCollected; }
    void CountBoxCollected(bool bItem) { ++(bItem ? m_kBoxesCollected.iItems : m_kBoxesCollected.iPlain); }

private:
    static constexpr int NUM_SLOTS = 14;

    /// What the player at one position is earning on an obstacle.
    struct ObstacleSlot
    {
        bool bActive = false;     ///< Points tick.
        bool bEntered = false;    ///< A new obstacle since the carrier's last tick.
        bool bTreatRider = false; ///< Earned with an active ARF treat.
        float fNextTickTime = 0.0f;
        float fTickInterval = 0.0f;
        Character* pkCharacter = nullptr;
    };

    void ReadMessages(float fTime);
    void OnObstacleEntered(const ObsEntryMsgData* pkData, float fTime);
    void OnArfEarned(const ObsArfAccumData* pkData, float fTime);
    void OnObstacleLeft(const ObsExitMsgData* pkData, float fTime);
    ObstacleSlot* FindSlot(const MessageData& kData);
    static void StartTicking(ObstacleSlot& kOA, float fRate, float fTime);
    void Tick(ObstacleSlot& kOA, float fTime);
    void ShowPopup(ArfPool ePool, const Character& kCharacter) const;
    void UpdateTransfer(float fTime);

    std::array<ObstacleSlot, NUM_SLOTS> m_akSlots;
    std::array<int, NUM_SIDES> m_aiScores{};
    std::array<TeamStatistics, NUM_SIDES> m_akStatistics;

    int m_iArfBonus = BASE_ARF_BONUS;
    int m_iPlayTotal = 0;
    std::array<int, NUM_ARF_POOLS> m_aiPools{};
    /// The play total trickles into the counter point by point.
    bool m_bTransferActive = false;
    float m_fNextTransferTime = 0.0f;

    float m_fQuarterClock = 60.0f;
    bool m_bClockRunning = false;
    int m_iQuarterIndex = 0;
    BoxCounts m_kBoxesCollected;
};
