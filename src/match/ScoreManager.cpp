/*
 * Turns the points that players earn on obstacles into the bonus that a score is worth, and runs
 * the quarter clock. Messages and ticks fill the pools while a player is on an obstacle; leaving
 * it moves his pool into the play total, which then trickles point by point into the ARF bonus.
 * AddScore skips the trickle: it commits whatever is pending, multiplies the bonus by its factor
 * and puts the bonus back to its base. Points against the side with the ball are kept as negative
 * numbers throughout.
 */
#include "match/ScoreManager.h"

#include "Obstacle/ObstacleMessages.h"
#include "characters/Character.h"
#include "core/framework/ManagerLog.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/scene/Node.h"
#include "match/MatchContext.h"
#include "world/camera/CameraManager.h"

namespace
{
constexpr float SECONDS_PER_MINUTE = 60.0f;
// Caps the ticking at 30 points a second, however high an obstacle's rate.
constexpr float MIN_TICK_INTERVAL = 1.0f / 30.0f;
constexpr float TRANSFER_DELAY = 2.0f;

std::unique_ptr<ScoreManager> s_spInstance;

/// The more points wait, the faster they trickle into the counter.
float GetTransferInterval(int iRemaining)
{
    struct Pace
    {
        int iAbove;
        float fSeconds;
    };
    // The first match wins, so the highest threshold must come first. With 60 points left the next
    // waits 1/256 s, with 50 left 1/64 s, with 10 left 0.25 s; the last one goes at the next
    // update.
    constexpr Pace PACES[] = {{50, 1.0f / 256.0f}, {10, 1.0f / 64.0f}, {1, 0.25f}};
    for (const Pace& kPace : PACES)
    {
        if (std::abs(iRemaining) > kPace.iAbove)
            return kPace.fSeconds;
    }
    return 0.0f;
}

/// A dog with an ARF treat earns for the side with the ball, or takes points away from it.
ScoreManager::ArfPool GetTreatPool(const Character& kPlayer)
{
    return kPlayer.OnTeamWithBall() ? ScoreManager::POOL_TEAM : ScoreManager::POOL_OPPONENT;
}

int GetTreatSign(const Character& kPlayer)
{
    return kPlayer.OnTeamWithBall() ? 1 : -1;
}
} // namespace

ScoreManager* ScoreManager::GetInstance()
{
    if (!s_spInstance)
    {
        s_spInstance = std::make_unique<ScoreManager>();
        ManagerLog::NoteMade("ScoreManager");
    }
    return s_spInstance.get();
}

void ScoreManager::DestroyInstance()
{
    s_spInstance.reset();
}

void ScoreManager::Reset()
{
    *this = ScoreManager();
    // Has to follow the assignment, which overwrites the clock along with everything else.
    ResetQuarterClock();
}

// The play total and a running transfer are left alone, so points already earned go on trickling
// into the bonus.
void ScoreManager::ResetForPlay()
{
    m_aiPools = {};
    for (ObstacleSlot& kOA : m_akSlots)
        kOA.bActive = false;
}

void ScoreManager::ResetQuarterClock()
{
    m_fQuarterClock = TheSettings().m_fQuarterMinutes * SECONDS_PER_MINUTE;
}

void ScoreManager::Update(float fTime, float fStep)
{
    if (m_bClockRunning && m_iQuarterIndex <= FOURTH_QUARTER)
        PlayManager::CountDownTimer(m_fQuarterClock, fStep);
    // Messages come before ticks: a player who left in this frame earns no further tick, and one
    // who entered waits a full interval for his first.
    ReadMessages(fTime);
    for (ObstacleSlot& kOA : m_akSlots)
    {
        if (kOA.bActive)
            Tick(kOA, fTime);
    }
    UpdateTransfer(fTime);
}

void ScoreManager::ReadMessages(float fTime)
{
    MessageDispatcher::GetMessages(*this);
    for (const Message& kMessage : GetInbox())
    {
        if (kMessage.m_kName == MSG_OBSTACLE_ENTERED)
            OnObstacleEntered(kMessage.GetData<ObsEntryMsgData>(), fTime);
        else if (kMessage.m_kName == MSG_ARF_EARNED)
            OnArfEarned(kMessage.GetData<ObsArfAccumData>(), fTime);
        else if (kMessage.m_kName == MSG_OBSTACLE_LEFT)
            OnObstacleLeft(kMessage.GetData<ObsExitMsgData>(), fTime);
    }
}

// Null when the sender has no slot; callers must check.
ScoreManager::ObstacleSlot* ScoreManager::FindSlot(const MessageData& kData)
{
    const auto* pkSender = dynamic_cast<const Character*>(kData.m_pkSender);
    // Only a player on the field has a slot: any other sender would be counted past the end of the table.
    if (!pkSender || !pkSender->GetTeam() || pkSender->GetPlayerPosition() >= NUM_SLOTS)
        return nullptr;
    return &m_akSlots[pkSender->GetPlayerPosition()];
}

// The rate divides, so callers pass only rates above zero. With a base of 0.5 s, a rate of 2 ticks
// every 0.25 s, while a rate of 100 would give 0.005 s and is held to 1/30 s.
void ScoreManager::StartTicking(ObstacleSlot& kOA, float fRate, float fTime)
{
    const float fBaseInterval = TuningData::GetInstance()->m_kGeneral.m_kObstacleTuning.m_fArfBaseAccumRate;
    kOA.fTickInterval = std::max(fBaseInterval / fRate, MIN_TICK_INTERVAL);
    kOA.fNextTickTime = fTime + kOA.fTickInterval;
    kOA.bActive = true;
}

void ScoreManager::OnObstacleEntered(const ObsEntryMsgData* pkData, float fTime)
{
    if (!pkData)
        return QM_REPORT("ScoreManager message w/o ObsEntryMsgData");
    ObstacleSlot* pkSlot = FindSlot(*pkData);
    if (!pkSlot)
        return;

    // The cast holds because FindSlot has already found the sender to be a Character.
    Character& kPlayer = static_cast<Character&>(*pkData->m_pkSender);
    *pkSlot = {.bEntered = true, .pkCharacter = &kPlayer};
    if (kPlayer.IsHoldingArfTreat() || kPlayer.IsArfTreatActive())
        m_aiPools[GetTreatPool(kPlayer)] = 0;
    if (pkData->m_fRate > 0.0f)
        StartTicking(*pkSlot, pkData->m_fRate, fTime);
}

void ScoreManager::OnArfEarned(const ObsArfAccumData* pkData, float fTime)
{
    if (!pkData)
        return QM_REPORT("ScoreManager message w/o IntMessageData");
    ObstacleSlot* pkSlot = FindSlot(*pkData);
    if (!pkSlot || !pkSlot->pkCharacter)
        return;

    const Character& kPlayer = *pkSlot->pkCharacter;
    // Not exclusive with the treat below: a carrier with an active treat earns in both pools.
    if (kPlayer.IsBallCarrier())
        m_aiPools[POOL_CARRIER] += pkData->m_iPoints;
    if (kPlayer.IsArfTreatActive())
    {
        // Remembered in the slot, so that the pool is still counted on leaving if the treat has
        // run out by then.
        pkSlot->bTreatRider = true;
        m_aiPools[GetTreatPool(kPlayer)] += GetTreatSign(kPlayer) * pkData->m_iPoints;
    }

    // A positive rate restarts the ticking and zero stops it; a negative one leaves it as it is.
    if (pkData->m_fRate > 0.0f)
        StartTicking(*pkSlot, pkData->m_fRate, fTime);
    else if (pkData->m_fRate == 0.0f)
        pkSlot->bActive = false;
}

void ScoreManager::OnObstacleLeft(const ObsExitMsgData* pkData, float fTime)
{
    if (!pkData)
        return QM_REPORT("ScoreManager message w/o ObsExitMsgData");
    ObstacleSlot* pkSlot = FindSlot(*pkData);
    if (!pkSlot || !pkSlot->pkCharacter)
        return;

    const Character& kPlayer = *pkSlot->pkCharacter;
    const bool bFailed = pkData->m_bInterrupted;
    const int iExitPoints = bFailed ? 0 : pkData->m_iBonus;
    // A carrier knocked off an obstacle loses all that he earned on it.
    if (kPlayer.IsBallCarrier())
    {
        // Emptied either way, but added only after a clean exit: 7 in the pool and a bonus of 3
        // add 10, a knock-off adds nothing.
        const int iCarrierPool = std::exchange(m_aiPools[POOL_CARRIER], 0);
        if (!bFailed)
            m_iPlayTotal += iCarrierPool + iExitPoints;
    }
    // What a treat earned stays earned; a dog knocked off loses only the points of the way off.
    if (pkSlot->bTreatRider)
        m_iPlayTotal +=
            std::exchange(m_aiPools[GetTreatPool(kPlayer)], 0) + GetTreatSign(kPlayer) * iExitPoints;
    // Only the first clean exit sets the delay; later ones join the running transfer without
    // putting it off. A failed exit starts none, so its treat points wait in the play total.
    if (!bFailed && !std::exchange(m_bTransferActive, true))
        m_fNextTransferTime = fTime + TRANSFER_DELAY;
    pkSlot->bActive = false;
}

void ScoreManager::Tick(ObstacleSlot& kOA, float fTime)
{
    // Reported, then left alone: ticking a slot without its player would read a player who is not there.
    if (!QM_ASSERT_AS(kOA.pkCharacter, "kOA.m_pkCharacter"))
        return;

    const Character& kPlayer = *kOA.pkCharacter;
    const bool bDue = kOA.fNextTickTime <= fTime;
    if (kPlayer.IsBallCarrier())
    {
        // Done at the first tick with the ball rather than on entry, so a player who gets the ball
        // while on the obstacle also starts from zero.
        if (std::exchange(kOA.bEntered, false))
            m_aiPools[POOL_CARRIER] = 0;
        if (bDue)
            ++m_aiPools[POOL_CARRIER];
        ShowPopup(POOL_CARRIER, kPlayer);
    }
    if (kPlayer.IsArfTreatActive())
    {
        if (bDue)
        {
            kOA.bTreatRider = true;
            m_aiPools[GetTreatPool(kPlayer)] += GetTreatSign(kPlayer);
        }
        ShowPopup(GetTreatPool(kPlayer), kPlayer);
    }
    // The next tick counts from now, so a long frame pays one point and no arrears. For a player
    // with neither ball nor treat the tick stays due, and pays as soon as he has one.
    if (bDue && (kPlayer.IsBallCarrier() || kPlayer.IsArfTreatActive()))
        kOA.fNextTickTime = fTime + kOA.fTickInterval;
}

void ScoreManager::ShowPopup(ArfPool ePool, const Character& kCharacter) const
{
    // Our models mark no head: the mouth that holds the ball stands for it, raised by the pivot's height.
    const float fBodyHeight = kCharacter.GetPivotNode()->GetWorldTranslate().y - kCharacter.GetPosition().y;
    const Vec3 kAboveHead = kCharacter.GetBallAttachPosition() + Vec3(0.0f, fBodyHeight, 0.0f);
    Vec2 kScreen(0.0f);
    if (!CameraManager::GetInstance()->WorldToScreen(kAboveHead, kScreen))
    {
        CameraManager::ClampScreenPointToEdge(kScreen);
        kScreen.y = 1.0f - kScreen.y;
    }
    TheHUD().SetScorePopup(kScreen.x, kScreen.y, m_aiPools[ePool], ePool);
}

// Moves at most one point per call, so the frame rate also limits the pace.
void ScoreManager::UpdateTransfer(float fTime)
{
    if (!m_bTransferActive || fTime < m_fNextTransferTime)
        return;
    if (m_iPlayTotal == 0)
    {
        m_iArfBonus = std::max(m_iArfBonus, 0);
        m_bTransferActive = false;
        m_fNextTransferTime = 0.0f;
        return;
    }

    // The opponents can take away what was earned, but not the basic value of a try.
    const int iPoint = m_iPlayTotal > 0 ? 1 : -1;
    if (iPoint < 0 && m_iArfBonus <= BASE_ARF_BONUS)
    {
        // The rest of the loss is dropped: with the bonus 2 above its base and a total of -5, two
        // points are taken and three forgotten.
        m_iPlayTotal = 0;
    }
    else
    {
        m_iArfBonus += iPoint;
        m_iPlayTotal -= iPoint;
    }
    m_fNextTransferTime = fTime + GetTransferInterval(m_iPlayTotal);
}

// Stops all ticking, with or without bCommit. The returned sum is never negative, but a commit
// stores the signed one: a total of -3 and a pool of 1 return 0 and leave -2.
int ScoreManager::TallyPendingArf(bool bCommit)
{
    int iSum = m_iPlayTotal;
    const auto Count = [&](ArfPool ePool)
    { iSum += bCommit ? std::exchange(m_aiPools[ePool], 0) : m_aiPools[ePool]; };
    for (ObstacleSlot& kOA : m_akSlots)
    {
        kOA.bActive = false;
        if (kOA.pkCharacter && kOA.pkCharacter->IsBallCarrier())
            Count(POOL_CARRIER);
        if (kOA.pkCharacter && kOA.bTreatRider)
            Count(GetTreatPool(*kOA.pkCharacter));
    }
    if (bCommit)
        m_iPlayTotal = iSum;
    return std::max(iSum, 0);
}

int ScoreManager::CommitPlayArf()
{
    TallyPendingArf(true);
    // The floor here is zero, not the base: a bonus of 7 and a total of -9 give 0.
    m_iArfBonus = std::max(m_iArfBonus + std::exchange(m_iPlayTotal, 0), 0);
    m_bTransferActive = false;
    m_fNextTransferTime = 0.0f;
    return m_iArfBonus;
}

int ScoreManager::AddScore(TeamSide eSide, float fFactor)
{
    constexpr float HALF = 0.5f;
    // The extra point makes a half round up, as the cast below cuts off fractions: 7 becomes 8 and
    // yields 4, while 6 becomes 7 and yields 3.
    const int iBonus = CommitPlayArf() + (fFactor == HALF ? 1 : 0);
    const int iPoints = static_cast<int>(fFactor * static_cast<float>(iBonus));
    AddPoints(eSide, iPoints);
    m_iArfBonus = BASE_ARF_BONUS;
    return iPoints;
}
