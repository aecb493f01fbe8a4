// Jumps, and the aiming of lunges.
#include "characters/Character.h"

#include "behaviors/BehaviorMath.h"
#include "characters/CharacterTuning.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "match/GameStateManager.h"
#include "world/WorldManager.h"
#include "world/field/FieldManager.h"

#include <algorithm>
#include <cfloat>

namespace
{
/// A jump that must reach a point may go this much higher than its block allows.
constexpr float MAX_HEIGHT_STRETCH = 1.5f;

// Lead times grow in steps of a thirtieth of a second, whatever the frame rate.
constexpr float PREDICTION_STEP = 1.0f / 30.0f;
// Prediction assumes that a lunge covers ground at this multiple of the current speed.
constexpr float LUNGE_SPEED_FACTOR = 1.6f;
// Serves as both the lock-on timer and the time in which the largest allowed turn is completed, so
// the two stay in step.
constexpr float LOCK_ON_SECONDS = 0.2f;
// Facings within about 22 degrees of directly opposite count as head-on.
constexpr float HEAD_ON_COSINE = -0.93f;
/// An idle opponent is worth a lunge when it moves faster than this share of its base speed.
constexpr float MOVING_SPEED_RATIO = 0.5f;

constexpr float SACK_MISS_DISTANCE = 200.0f;
constexpr float SACK_LEAD_DISTANCE = 300.0f;
constexpr float MAX_SACK_LEAD_SECONDS = 1.0f;
/// A quarterback who steps within this angle of the rusher's line does not get out of the way.
const float IN_LINE_COSINE = std::cos(engine::ToRadians(20.0f));

// The two speeds that fix a jump's arc once gravity is known.
struct TakeOff
{
    float fGroundSpeed = 0.0f;
    float fUpSpeed = 0.0f;
};

// Speed needed to rise to a height: gravity 800 and height 100 give the root of 160000, or 400.
// Negative heights count as zero, which keeps the root valid.
float GetUpSpeed(const JumpTuning& kJump, float fHeight)
{
    return std::sqrt(2.0f * kJump.fGravityConst * std::max(fHeight, 0.0f));
}

/// The take-off that lands at a distance and a rise, before the block's limits on the ground speed.
TakeOff PlanJump(const JumpTuning& kJump, float fDistance, float fRise, float fCurrentSpeed)
{
    const float fGravity = kJump.fGravityConst;
    // The landing point lies at a set share of the peak: a rise of 60 with fOntoPct 0.75 needs a
    // peak of 80. A level or downward jump gives zero or less and is raised to the minimum height
    // further down.
    float fApex = fRise / kJump.fOntoPct;
    if (fDistance <= kJump.fMaxLandDistance && fApex >= kJump.fMinHeight)
    {
        const float fUpSpeed = GetUpSpeed(kJump, fApex);
        // Flight time is taken as the climb time multiplied by fLandFactor. With gravity 800,
        // upward speed 400 and factor 1.5, the climb lasts 0.5 seconds, so a distance of 150 needs
        // a ground speed of 200.
        return {fDistance / kJump.fLandFactor / (fUpSpeed / fGravity), fUpSpeed};
    }

    // A far point is reached at the running speed, when that makes a jump of a fitting height. From a
    // standstill that flight would never end: it goes as high as a stretched jump may.
    if (const float fGroundSpeed = std::min(fCurrentSpeed, kJump.fLowFarGroundSpeed);
        fDistance > kJump.fMaxLandDistance)
    {
        // Left this way at a standstill, so that the limit below brings it down to the stretched
        // maximum.
        fApex = FLT_MAX;
        if (fGroundSpeed > 0.0f)
        {
            const float fTime = fDistance / fGroundSpeed;
            // Solves for the upward speed that is at the rise after fTime. Distance 300 at speed
            // 300 takes one second; with gravity 800 and no rise that needs 400, which peaks at
            // 100.
            const float fUpSpeed = fGravity * fTime / 2.0f + fRise / fTime;
            fApex = fUpSpeed * fUpSpeed / (2.0f * fGravity);
            if (fApex >= kJump.fMinHeight && fApex <= kJump.fMaxHeight)
                return {fGroundSpeed, fUpSpeed};
        }
    }

    // Reached by near jumps that are too low and by far ones whose height did not fit. The peak is
    // brought into range first and the ground speed is then worked out from it.
    fApex = std::max(kJump.fMinHeight, std::min(fApex, MAX_HEIGHT_STRETCH * kJump.fMaxHeight));
    const float fUpSpeed = GetUpSpeed(kJump, fApex);
    // Distance over the whole flight, climb plus descent to the landing height. With gravity 800,
    // a peak of 100 and no rise, that is (400 + 400) / 800 = 1 second. A rise above the peak
    // counts as no descent time.
    return {fDistance * fGravity / (fUpSpeed + GetUpSpeed(kJump, fApex - fRise)), fUpSpeed};
}
} // namespace

void Character::StartJump(int iBlock, const Vec3* pkLandingPoint)
{
    const auto& akJumps = GetActiveCharacterTuning().kJumps;
    // A behaviour file may name any block, and one beyond the four would be read from outside the tuning.
    const JumpTuning& kJump = akJumps[std::clamp(iBlock, 0, CharacterTuning::NUM_JUMPS - 1)];
    // Used as it stands when there is no landing point: the block's far speed and its full upward
    // speed.
    TakeOff kTakeOff{kJump.fHighFarGroundSpeed, kJump.fMaxUpSpeed};
    if (pkLandingPoint)
    {
        kTakeOff = PlanJump(kJump, Util_DistanceXZ(GetPosition(), *pkLandingPoint) - kJump.fLandShortBy,
                            pkLandingPoint->y - GetPosition().y, m_fCurrentSpeed);
        // Only the ground speed is limited. The planned upward speed stays, so a limited jump
        // keeps its height but changes its length. The lower limit is applied last and wins if the
        // two cross.
        kTakeOff.fGroundSpeed =
            std::max(kJump.fHighNearGroundSpeed, std::min(kTakeOff.fGroundSpeed, kJump.fLowFarGroundSpeed));
    }
    SetSpeed(kTakeOff.fGroundSpeed);
    SetJumpTrajectory(kJump.fGravityConst, kTakeOff.fUpSpeed);
}

void Character::SetJumpTrajectory(float fGravity, float fVerticalSpeed)
{
    // Replaces the whole jump state, which also clears a landing flag left by an earlier jump.
    m_kJump = {.bJumping = true, .fGravity = fGravity, .fVerticalSpeed = fVerticalSpeed};
    if (IsOnObstacle())
        m_kTraversal.uiPathFlags &= ~PF_NO_DEVIATION_JUMP;
}

void Character::UpdateJump(float fDeltaTime)
{
    // Starts from the last picked height; over a platform, the height of the object itself is used
    // instead.
    float fGround = m_kGroundPick.fHeight;
    if (IsOverPlatform(GetPosition()))
        fGround = m_kTraversal.pkArtificialTerrainObject->GetWorldTranslate().y;
    else
        WorldManager::GetInstance()->GetFieldManager()->PickTerrain(
            nullptr, GetPosition(), m_fPickHeight, fGround, nullptr, nullptr, AcceptsFlaggedTerrain());

    const float fOldSpeed = m_kJump.fVerticalSpeed;
    m_kJump.fVerticalSpeed -= m_kJump.fGravity * fDeltaTime;
    // The mean of the old and new speed is exact under constant gravity: from 100, with gravity
    // 800 and a 0.05 second step, the new speed is 60 and the mean 80, a climb of 4.
    const float fMeanSpeed = (fOldSpeed + m_kJump.fVerticalSpeed) / 2.0f;
    m_kMotion.kLocalVelocity.y += fMeanSpeed;
    // A rising character cannot land, even if the ground is close beneath it.
    if (m_kJump.fVerticalSpeed >= 0.0f)
        return;

    const float fClearance = GetPosition().y - fGround;
    const float fFall = -fMeanSpeed * fDeltaTime;
    // Compares the gap with this step's fall. Falling 10 a step, a gap of 15 sets bLanded about
    // one step early, and a gap of 8 ends the jump and clears the flag.
    if (fClearance < fFall)
        m_kJump.bJumping = m_kJump.bLanded = false;
    else if (fClearance < 2.0f * fFall)
        m_kJump.bLanded = true;
}

void Character::BeginLunge()
{
    const SpeedTuning& kSpeed = GetActiveCharacterTuning().kSpeed;
    // Kind and cooldown belong together: HasEvaded uses the kind to tell how long the move lasts
    // and the cooldown to tell how much is left.
    m_eMoveKind = MoveKind::Lunge;
    m_fMoveCooldown = LUNGE_SECONDS;
    SetSpeed(kSpeed.fLungingSpeed * (IsBoostTreatActive() ? kSpeed.fLunge_Modifer_wBoostTreat : 1.0f));
}

// The two output parameters and the lock-on state are written only when a target is found; on None
// they keep their old values.
LockOnResult Character::FindLockOnTarget(Vec3& kDirection, float& fTurnRate, bool bLunge)
{
    Character* pkTarget = m_pkTeam ? ChooseLungeTarget(bLunge) : nullptr;
    if (!pkTarget)
        return LockOnResult::None;

    float fLeadTime = 0.0f;
    Vec3 kAim = PredictLungePoint(*pkTarget, fLeadTime);
    const bool bScrambling =
        pkTarget->GetPlayerPosition() == PlayerPosition::QB && pkTarget->m_eShuffleDirection != SHUFFLE_STILL;
    // May replace the predicted aim, either with a deliberate miss or with a point ahead of the
    // quarterback.
    if (bScrambling && !AimAtScramblingQuarterback(*pkTarget, fLeadTime, kAim))
        return LockOnResult::None;

    const float fMaxTurn = GetActiveCharacterTuning().kLungeTargeting.fMaxTurn;
    const float fTurn = Util_SignedAngleXZ(GetForward(), Util_DirectionXZ(GetPosition(), kAim));
    // The turn is limited but keeps its side: with a limit of 45 degrees, a target 70 degrees off
    // is met with 45.
    kDirection = engine::RotationY(-std::copysign(std::min(std::abs(fTurn), fMaxTurn), fTurn)) * GetForward();
    fTurnRate = fMaxTurn / LOCK_ON_SECONDS;
    m_kLockOnPoint = kAim;
    m_fLockOnTimer = LOCK_ON_SECONDS;
    // Judged by the two facings alone, not by where the target stands.
    return engine::Dot(GetForward(), pkTarget->GetForward()) < HEAD_ON_COSINE ? LockOnResult::HeadOn
                                                                              : LockOnResult::Found;
}

// A defender considers only the ball carrier. A blocker searches the opponents near it, and the
// order of that list decides between candidates.
Character* Character::ChooseLungeTarget(bool bLunge) const
{
    const CharacterTuning& kTuning = GetActiveCharacterTuning();
    const bool bBlocking = OnTeamWithBall();
    const LockOnTuning& kLockOn = kTuning.kLockOnTargeting;
    const float fUserRange = (bBlocking ? kLockOn.kBC_is_Ally : kLockOn.kBC_is_Opp).fMaxLunge;
    const float fRange = IsUserControlled() ? fUserRange : kTuning.kLungeTargeting.fMaxRadius;
    const auto IsInReach = [&](const ProximityEntry& kEntry)
    {
        // The window angle is measured to each side of the forward direction, so the full arc is
        // twice as wide.
        return kEntry.fDistance <= fRange &&
               engine::Dot(kEntry.kDirection, GetForward()) > std::cos(kTuning.kLungeTargeting.fWindowAngle);
    };

    if (!bBlocking)
    {
        Character* pkCarrier = WorldManager::GetInstance()->GetBallCarrier();
        return pkCarrier && IsInReach(MakeProximityEntry(pkCarrier, GetPosition())) ? pkCarrier : nullptr;
    }

    Character* pkFirst = nullptr;
    for (const ProximityEntry& kEntry : m_kOpponentsNear)
    {
        Character& kOpponent = *kEntry.pkCharacter;
        const bool bThreat = kOpponent.HasOverride(OVERRIDE_ACTIVE) ||
                             kOpponent.m_kMotion.fSpeed > MOVING_SPEED_RATIO * kOpponent.m_fBaseSpeed;
        if (!bThreat || !IsInReach(kEntry))
            continue;
        // When not lunging, an opponent with m_pkTargetedBy2 set is passed over unless it is
        // already this character's target. A lunge takes the first one in reach.
        if (bLunge || !kOpponent.m_pkTargetedBy2 || m_pkTarget == &kOpponent)
            return &kOpponent;
        // The fallback when everyone in reach is taken: if A is taken and B is free, B is chosen;
        // if there is only A, A is.
        if (!pkFirst)
            pkFirst = &kOpponent;
    }
    return pkFirst;
}

// Steps the target forward until a lunge could cover the distance in the time added to fLeadTime,
// which the caller must start at zero.
Vec3 Character::PredictLungePoint(Character& kTarget, float& fLeadTime) const
{
    Vec3 kVelocity = kTarget.m_kMotion.kPlanarDirection * kTarget.m_kMotion.fPlanarSpeed;
    const bool bFooled = kTarget.GetSpeedClass(kTarget.m_fCurrentSpeed) == SPEED_WALKING &&
                         m_afFakeoutTimers[kTarget.GetUniqueID() % ROSTER_SIZE] > 0.0f;
    // Each prediction that is fooled uses up one of the target's fakeouts. A walk of 100 with a
    // ratio of 0.25 is then led as if it were a run of 400.
    if (bFooled && kTarget.HasFakeoutsLeft())
    {
        // Aims as if the target were still running.
        ++kTarget.m_iFakeoutCount;
        kVelocity /= m_kRatings.fWalkRatio;
    }

    const float fMaxTime = GetActiveCharacterTuning().kLungeTargeting.fMaxTargetTime;
    // Without a tuned time limit the loop does not run and this stays the aim. Otherwise, at speed
    // 300 the reach grows by 480 a second, so a still target 170 away is covered after 11 steps,
    // if the limit allows it.
    Vec3 kPoint = kTarget.GetPosition();
    // Unbounded, the lead of a rusher who can never close the distance would be stepped on for ever.
    while (fMaxTime != TUNING_UNSET && fLeadTime < fMaxTime &&
           Util_DistanceXZ(GetPosition(), kPoint) > LUNGE_SPEED_FACTOR * m_kMotion.fSpeed * fLeadTime)
    {
        fLeadTime += PREDICTION_STEP;
        kPoint += kVelocity * PREDICTION_STEP;
    }
    return kPoint;
}

// False when the lunge would be on target but come too late.
bool Character::AimAtScramblingQuarterback(const Character& kTarget, float fLeadTime, Vec3& kAim) const
{
    const CharacterTuning& kTuning = GetActiveCharacterTuning();
    const Vec3& kStep = kTarget.m_kMotion.kPlanarDirection;
    // The absolute value makes a step towards the rusher count the same as one directly away.
    const bool bInLine = std::abs(engine::Dot(GetForward(), kStep)) > IN_LINE_COSINE;
    const auto Chance = [bInLine](const auto& kChecks)
    { return bInLine ? kChecks.fPercSack_InLine : kChecks.fPercSack; };
    const float fPercent = GameStateManager::GetInstance()->IsTooMuchBlitz()
                               ? Chance(kTuning.kTooMuchBlitz.kBlitz_DefChecks)
                               : Chance(kTuning.kDSDD_Checks.kVsMovingQB);

    // Here the tuning is a percentage: with 30, a roll of 0.45 misses. A miss returns true, so the
    // lunge still goes ahead, but at a point well to one side.
    if (engine::RandomUnit() * 100.0f >= fPercent)
    {
        kAim += GetSide() * (engine::RandomUnit() < 0.5f ? SACK_MISS_DISTANCE : -SACK_MISS_DISTANCE);
        return true;
    }
    // Drops the predicted point for one a fixed distance along the quarterback's step. The lead
    // time then only decides whether to go: 1.2 seconds is too late, and FindLockOnTarget reports
    // no target.
    kAim = kTarget.GetPosition() + kStep * SACK_LEAD_DISTANCE;
    return fLeadTime <= MAX_SACK_LEAD_SECONDS;
}
