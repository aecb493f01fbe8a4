// What the end of a flight means for the play, and the wear of special balls.
#include "world/Ball.h"

#include "characters/Character.h"
#include "characters/CharacterTuning.h"
#include "core/framework/MessageDispatcher.h"
#include "engine/base/Random.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "world/WorldManager.h"

namespace
{
Character* GetQuarterback()
{
    return WorldManager::GetInstance()->GetCharacterByPosition(PlayerPosition::QB);
}

/// How much the offense's ball can take, and what each mishap costs it.
const BallWearTuning& GetWearTuning(const Character& kQuarterback)
{
    return kQuarterback.GetBallCarrierTuning().kBallsandLaunchers;
}

// The member pointer picks which mishap's range to roll in. The tuning is read from the current
// quarterback at each mishap, so there must be one. The range holds positive amounts of harm,
// hence the minus sign.
void Damage(Ball& kBall, BallWearTuning::Damage BallWearTuning::*pkMishap)
{
    const BallWearTuning::Damage& kRange = GetWearTuning(*GetQuarterback()).*pkMishap;
    kBall.AddSpecialTimeDelta(-Ball::RollDamage(kRange.fMinDmg, kRange.fMaxDmg));
}

/// Once a practice lesson has started, the balls take no wear.
bool IsWearFrozen()
{
    return WorldManager::GetInstance()->IsPracticeStarted();
}
} // namespace

// The state of the play decides what a landing means. A snap becomes a fumble, a loose or punted
// ball is only tested for leaving the field, and a transfer is judged by its kind of flight. In
// other states nothing happens.
void Ball::JudgeEndOfFlight(bool bLanded, bool bOnObstacle)
{
    PlayManager& kPlay = *PlayManager::GetInstance();
    if (kPlay.GetState() == PlayState::SnapBall)
    {
        MessageDispatcher::PostMessage("fumble", GetQuarterback());
    }
    else if (kPlay.GetState() == PlayState::LooseBall || kPlay.GetState() == PlayState::PuntedBall)
    {
        JudgeLooseBall(bLanded, bOnObstacle);
    }
    else if (kPlay.IsBallInTransfer())
    {
        if (m_eFlightKind == FLIGHT_PASS)
            JudgePass();
        else if (m_eFlightKind == FLIGHT_PLACE_KICK)
            kPlay.SetBallEvents(PLAY_EVENT_KICK_SHORT);
        else
            JudgeKick(bLanded, bOnObstacle);
        // Cleared once the flight is judged, since Football bends a flight toward this character
        // for as long as it is set.
        m_pkCarrier = nullptr;
    }
}

void Ball::JudgePass()
{
    PlayManager::GetInstance()->SetBallEvents(PLAY_EVENT_PASS_LANDED);
    // AddSpecialTimeDelta would drop the damage during practice as well; asking first also spares
    // the roll.
    if (!IsWearFrozen())
        Damage(*this, &BallWearTuning::kIncompleteReception);
}

void Ball::JudgeKick(bool bLanded, bool bOnObstacle)
{
    PlayManager& kPlay = *PlayManager::GetInstance();
    // The order of the cases matters: a ball that landed on an obstacle or past the line ends the
    // play here without recording a point, while the last case records one. A ball still in the
    // air that fits no case is left to fly on.
    if (bLanded && (bOnObstacle || GameStateManager::IsOutOfBounds(m_kFieldPosition)))
        kPlay.SetEndOfPlayFlags(EOP_BALL_OUT_OF_PLAY);
    else if (m_kGround.IsInPlay() && !m_kGround.IsOutOfBounds() && !bOnObstacle)
        kPlay.SetBallEvents(m_eFlightKind == FLIGHT_KICK ? PLAY_EVENT_PITCH_LANDED : PLAY_EVENT_PUNT_LANDED);
    else if (bLanded || m_kGround.IsOutOfBounds())
        EndPlayOutOfBounds();
}

void Ball::JudgeLooseBall(bool bLanded, bool bOnObstacle)
{
    const bool bOutOfReach = bLanded && (bOnObstacle || !m_kGround.IsInPlay());
    // Unlike the test above, this one does not wait for a landing.
    const bool bOverTheLine = m_kGround.IsInPlay() && GameStateManager::IsOutOfBounds(m_kFieldPosition);
    if (m_kGround.IsOutOfBounds() || bOutOfReach || bOverTheLine)
        EndPlayOutOfBounds();
}

void Ball::EndPlayOutOfBounds()
{
    RecordOutOfBoundsPoint();
    PlayManager::GetInstance()->SetEndOfPlayFlags(EOP_BALL_OUT_OF_PLAY);
}

void Ball::RecordOutOfBoundsPoint()
{
    // The first point stands, so a ball that moves on after going out does not shift it.
    if (!m_kOutOfBoundsPoint)
        m_kOutOfBoundsPoint = m_kPosition;
}

void Ball::TakeWaterDamage()
{
    Damage(*this, &BallWearTuning::kLandsInWater);
}

// Gives a whole step above the least damage, both ends included. From 2 to 4, a roll of 0.5 gives
// floor(0.4999 * 3) + 2 = 3, and a roll of 1 gives floor(0.9999 * 3) + 2 = 4.
float Ball::RollDamage(float fMin, float fMax)
{
    constexpr float JUST_BELOW = 0.0001f; // keeps a roll of exactly 1 inside the range
    // Not below 0 either: a roll of exactly 0 would otherwise do one less than the least damage.
    return std::floor(std::max(engine::RandomUnit() - JUST_BELOW, 0.0f) * (fMax - fMin + 1.0f)) + fMin;
}

// Only collects the change; UpdateSpecialTimer applies it, so several mishaps between two updates
// count as one sum.
void Ball::AddSpecialTimeDelta(float fDelta)
{
    if (!IsWearFrozen())
        m_fPendingDamage += fDelta;
}

// Returns true only when the ball has moved on to its next state.
bool Ball::UpdateSpecialTimer()
{
    if (m_fPendingDamage >= 0.0f)
        return false;
    // Taken before the next test, so a ball with negative hit points, which does not wear, also
    // drops its damage instead of hoarding it.
    const float fDamage = std::exchange(m_fPendingDamage, 0.0f);
    if (m_fHitPoints < 0.0f)
        return false;
    // Stopping at 0 keeps a worn-out ball from turning into one with negative hit points. Damage
    // beyond 0 is lost: 5 points less 8 leaves 0, and the next state does not start 3 down.
    m_fHitPoints = std::max(m_fHitPoints + fDamage, 0.0f);
    if (m_fHitPoints > 0.0f || m_iSpecialState == STATE_SPENT)
        return false;

    ++m_iSpecialState;
    if (m_iSpecialState == STATE_WORN)
    {
        Character& kQuarterback = *GetQuarterback();
        // Comes before the refill, so that the hit points are read from the tuning as this call
        // leaves it.
        kQuarterback.ApplyBallTuning();
        m_fHitPoints = GetWearTuning(kQuarterback).fHP;
    }
    return true;
}
