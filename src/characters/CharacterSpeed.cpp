// From the speed and the direction that behaviours ask for, to the velocity and the turn of one frame.
#include "characters/Character.h"

#include "behaviors/BehaviorMath.h"
#include "core/config/CharacterConfiguration.h"
#include "match/PlayManager.h"

#include <algorithm>

namespace
{
constexpr float MATCHED_SLOW_DOWN = 0.8f;
/// Below this share of its base speed a character that cannot turn in place does not turn.
constexpr float MIN_TURNING_SPEED_RATIO = 0.1f;
constexpr float MAX_FORCED_FACING_SECONDS = 1.0f;
constexpr float FALLBACK_TURN_RATE = 0.1f;

/// What the play does to a runner's speed and its changes.
struct Handicap
{
    float fSpeed = 1.0f;
    float fAcceleration = 1.0f;
    float fDeceleration = 1.0f;
};

/// While a runner has the ball, the handicaps tighten in stages so that the chase comes to an end.
Handicap GetHandicap(const Character& kCharacter)
{
    const PlayManager& kPlay = *PlayManager::GetInstance();
    if (!kCharacter.GetTeam() || (kPlay.GetState() != PlayState::ReceiverPossession &&
                                  kPlay.GetState() != PlayState::DefenderPossession))
        return {};

    const NerfingTuning& kNerfing = kCharacter.GetActiveCharacterTuning().kNERFING;
    const NerfingTuning::Role& kRole = kCharacter.IsBallCarrier()    ? kNerfing.kIfSelfBC
                                       : kCharacter.OnTeamWithBall() ? kNerfing.kIfAllyBC
                                                                     : kNerfing.kIfOpponentBC;
    // The play manager keeps no clock of its state, so the stages count from the catch, the play's
    // possession time, as the tackles' grace does.
    const auto Stage = [&](float fWait, float fFactor)
    { return kPlay.GetPossessionTime() > fWait ? fFactor : 1.0f; };
    // The stages multiply, and each wait runs from the catch, not from the stage before. With a
    // base of 0.9 and two stages of 0.9 and 0.8 reached, he is down to 0.648. Only speed is
    // staged; acceleration and deceleration keep one factor.
    return {kRole.fMoveSpeedModifier * Stage(kRole.fWaitBeforeModifierNo2, kRole.fMoveSpeedModifierNo2) *
                Stage(kRole.fWaitBeforeModifierNo3, kRole.fMoveSpeedModifierNo3) *
                Stage(kRole.fWaitBeforeModifierNo4, kRole.fMoveSpeedModifierNo4),
            kRole.fMoveAccelModifier, kRole.fMoveDecelModifier};
}

/// How much of a slope's effect applies, 0 to 1, for a slope beyond the lower bound.
float GetSlopeShare(float fSlope, float fMin, float fMax)
{
    // Bounds tuned equal make a step, not a ramp: past it the whole effect applies, where the share would be
    // no number and take the runner's speed with it.
    return fMax > fMin ? (std::min(fSlope, fMax) - fMin) / (fMax - fMin) : 1.0f;
}
} // namespace

SpeedClass Character::GetSpeedClass(float fSpeed) const
{
    // Classes are shares of the character's own base speed, tested from the fastest down, so the
    // sprint threshold must not lie below the run threshold.
    const float fRatio = fSpeed / m_fBaseSpeed;
    if (fRatio >= m_kRatings.fSprintThreshold)
        return SPEED_SPRINTING;
    if (fRatio >= m_kRatings.fRunThreshold)
        return SPEED_RUNNING;
    return fRatio > 0.0f ? SPEED_WALKING : SPEED_STANDING;
}

void Character::SetDesiredSpeed(float fSpeed, bool bImmediate)
{
    // A plain request for base speed does not break off a sprint; bImmediate or a different speed
    // does. The exact comparison works because a multiplier of 1 gives base speed unchanged.
    if (!bImmediate && fSpeed == m_fBaseSpeed && m_fDesiredSpeed > m_fBaseSpeed)
        return;
    m_fDesiredSpeed = fSpeed;
    if (fSpeed > m_fBaseSpeed)
        m_fSprintTimer = 0.0f;
}

void Character::SetDesiredSpeedByType(int iType, bool bImmediate)
{
    // Follows the order of the enumerators from SPEED_TYPE_WALK to SPEED_TYPE_POWER; a type
    // outside them asks for a standstill.
    const float afFactors[] = {m_kRatings.fWalkRatio, 1.0f, m_kRatings.fSprintRatio, m_kRatings.fBoostFactor,
                               m_kRatings.fPowerFactor};
    const bool bKnown = iType >= SPEED_TYPE_WALK && iType <= SPEED_TYPE_POWER;
    SetDesiredSpeedMultiplier(bKnown ? afFactors[iType - SPEED_TYPE_WALK] : 0.0f, bImmediate);
}

void Character::SetDesiredSpeedMultiplier(float fFactor, bool bImmediate)
{
    SetDesiredSpeed(m_fBaseSpeed * fFactor, bImmediate);
}

// True only when a pace was matched. On false the desired speed is untouched, save that a target
// too far off may have set a sprint.
bool Character::MatchTargetSpeed(const Character& kTarget, float fDistance, bool bRaiseCap)
{
    if (fDistance <= 0.0f)
        return false;

    const auto& kThresholds = GetActiveCharacterTuning().kLungeTargeting.kFollowThresholds;
    if (fDistance > kThresholds.fMatchSpeedDist)
    {
        if (bRaiseCap)
            SetDesiredSpeedByType(SPEED_TYPE_SPRINT, false);
        return false;
    }

    // Counts only the part of the target's velocity along this character's forward: 300 at 60
    // degrees off gives 150, and 120 within the slow-down distance. A target crossing his path or
    // coming toward him is not matched.
    const float fPace = engine::Dot(GetForward(), kTarget.GetVelocity());
    if (fPace <= 0.0f)
        return false;
    SetDesiredSpeed(fDistance <= kThresholds.fSlowDownDist ? MATCHED_SLOW_DOWN * fPace : fPace, false);
    return true;
}

// Ends the sprint by writing the field directly, as a plain SetDesiredSpeed to base speed would be
// ignored during one.
void Character::UpdateSpeedBoost(float fDeltaTime)
{
    if (m_fDesiredSpeed <= m_fBaseSpeed)
        m_fSprintTimer = 0.0f;
    else if ((m_fSprintTimer += fDeltaTime) > m_kRatings.fSprintTime)
        m_fDesiredSpeed = m_fBaseSpeed;
}

void Character::UpdateSpeed(float fDeltaTime)
{
    // Read before the sprint clock runs: off the speed model, the target is still the sprint speed
    // on the frame the sprint ends. Under the model it is read again below.
    float fTarget = m_fDesiredSpeed;
    float fRate = 1.0f;
    UpdateSpeedBoost(fDeltaTime);

    const bool bSpeedModel = !IsOnObstacle() && !HasOverride(OVERRIDE_NO_SPEED_MODEL);
    if (bSpeedModel)
        fTarget = m_fDesiredSpeed;
    if (bSpeedModel && !m_kJump.bJumping)
    {
        const Handicap kHandicap = GetHandicap(*this);
        const TerrainTuning kGround = m_pkTerrainData ? *m_pkTerrainData : TerrainTuning{};
        // Scales the target before the slope adds its share, which is taken from the unscaled
        // desired speed. Desired 200 with a factor of 0.9 gives 180; a slope share of 0.5 with a
        // rating of 0.2 then adds 200 * 0.5 * 0.2 = 20.
        fTarget *= kHandicap.fSpeed * kGround.fMoveSpeedModifier;
        if (GetSpeedClass(m_fCurrentSpeed) == SPEED_WALKING)
            fTarget *= kGround.fWalkRatioModifier;

        // Also changes fTarget, so it has to come before the comparison that picks acceleration or
        // deceleration.
        fRate = GetSlopeSpeedFactor(m_kMotion.kPlanarDirection, m_fDesiredSpeed,
                                    m_kGroundPick.kSmoothedNormal, fTarget);
        // Off the known ground the play's handicap leaves the changes of speed alone.
        if (m_pkTerrainData)
            fRate *= m_fCurrentSpeed <= fTarget ? kGround.fMoveAccelModifier * kHandicap.fAcceleration
                                                : kGround.fMoveDecelModifier * kHandicap.fDeceleration;
    }
    AccelerateTowardSpeed(m_fCurrentSpeed, fRate, fTarget, fDeltaTime);
}

float Character::GetSlopeSpeedFactor(const Vec3& kDirection, float fDesiredSpeed, const Vec3& kNormal,
                                     float& fTargetSpeed) const
{
    const SpeedTuning& kSpeed = GetActiveCharacterTuning().kSpeed;
    // Positive going down, because the ground's normal then leans the way he runs. The bounds are
    // held against this product, not against an angle.
    const float fDescent = engine::Dot(kDirection, kNormal);
    if (-fDescent > kSpeed.fUphillMinAffectAngle)
    {
        // With bounds of 0.1 and 0.5 a slope of 0.3 has a share of 0.5. A positive rating raises
        // the target, so slowing uphill takes a negative one.
        const float fShare =
            GetSlopeShare(-fDescent, kSpeed.fUphillMinAffectAngle, kSpeed.fUphillMaxAffectAngle);
        fTargetSpeed += fDesiredSpeed * fShare * m_kRatings.fUphillSpeed;
        return 1.0f + fShare * m_kRatings.fUphillAcceleration;
    }
    if (fDescent > kSpeed.fDownhillMinAffectAngle)
    {
        const float fShare =
            GetSlopeShare(fDescent, kSpeed.fDownhillMinAffectAngle, kSpeed.fDownhillMaxAffectAngle);
        fTargetSpeed += fDesiredSpeed * fShare * m_kRatings.fDownhillSpeed;
        return 1.0f + fShare * m_kRatings.fDownhillAcceleration;
    }
    return 1.0f;
}

void Character::AccelerateTowardSpeed(float& fSpeed, float fRateFactor, float fTargetSpeed, float fDeltaTime)
{
    if (fSpeed < fTargetSpeed)
    {
        if (m_kControl.bUltraSpeed)
            m_kRatings.fAcceleration = GetActiveCharacterTuning().kSpeed.fCheatAcceleration;
        // Clamped at the target: from 190 toward 200 a step of 25 ends at 200, so the speed does
        // not swing about it.
        fSpeed = std::min(fSpeed + fDeltaTime * fRateFactor * m_kRatings.fAcceleration, fTargetSpeed);
    }
    else if (fSpeed > fTargetSpeed)
    {
        if (m_kControl.bUltraSpeed)
            m_kRatings.fDeceleration = GetActiveCharacterTuning().kSpeed.fCheatDeceleration;
        fSpeed = std::max(fSpeed - fDeltaTime * fRateFactor * m_kRatings.fDeceleration, fTargetSpeed);
    }
}

float Character::GetTurnRate() const
{
    if (IsOnObstacle())
        return m_kTurn.fRate;

    const SpeedClass eClass = GetSpeedClass(m_fCurrentSpeed);
    // Either sign of standing is enough: at a base speed of 200, a planar speed of 15 already
    // stops the turning unless his model can turn in place.
    const bool bStanding =
        eClass == SPEED_STANDING || m_kMotion.fPlanarSpeed < MIN_TURNING_SPEED_RATIO * m_fBaseSpeed;
    if (bStanding && !m_spConfig->m_kModel.m_bTurnInPlace)
        return 0.0f;

    float fRate = m_kTurn.fRate;
    if (eClass == SPEED_WALKING)
        fRate *= m_kTurn.fWalkMultiplier;
    if (m_pkTerrainData)
        fRate *= m_pkTerrainData->fTurnRateModifier;
    if (IsBoostTreatActive())
        fRate *= m_kTurn.fBoostFactor;
    if (IsPowerTreatActive())
        fRate *= m_kTurn.fPowerFactor;
    return fRate;
}

void Character::ForceFacing(const Vec3& kDirection, float fTime)
{
    if (HasOverride(OVERRIDE_NO_FORCED_FACING))
        return;
    // A negative time asks for the time the turn needs: a quarter turn, 1.57 radians, at 3 radians
    // a second takes 0.52 s. kDirection must be of unit length for the angle to be right.
    if (fTime < 0.0f)
    {
        const float fRate = GetTurnRate();
        fTime = engine::SafeAcos(engine::Dot(GetForward(), kDirection)) /
                (fRate > 0.0f ? fRate : FALLBACK_TURN_RATE);
    }
    m_kForcedFacing = {std::min(fTime, MAX_FORCED_FACING_SECONDS), kDirection};
}

// Uses up the frame's request, so behaviours must ask again each frame, while the turn goals in
// m_kTurn last until reached. A facing goal beats the turn lock, and the lock beats steering.
void Character::UpdateVelocity(float fDeltaTime)
{
    m_kMotion.kLocalVelocity = m_fCurrentSpeed * m_kRequest.kMove;
    UpdateTurnGoals(fDeltaTime);
    // Ticked ahead of the branch, so the lock's clock runs even while a facing goal is being
    // followed.
    const bool bTurnLocked = UpdateTurnLock(fDeltaTime);

    if (m_kTurn.kFacingDirection != engine::ZERO)
    {
        m_kTurn.kSteeringDirection = engine::ZERO;
        // Takes fDesiredRate instead of GetTurnRate, so the standing rule does not hold this turn
        // back.
        TurnToward(m_kTurn.kFacingDirection, m_kTurn.fDesiredRate * fDeltaTime);
    }
    else if (bTurnLocked)
    {
        m_kTurn.fYawStep = 0.0f;
    }
    else
    {
        if (m_fLockOnTimer > 0.0f)
        {
            PlayManager::CountDownTimer(m_fLockOnTimer, fDeltaTime);
            m_kTurn.kSteeringDirection = engine::Normalize(m_kLockOnPoint - GetPosition());
        }
        TurnToward(m_kTurn.kSteeringDirection, GetTurnRate() * fDeltaTime);
    }
    m_kRequest = {};
}

void Character::UpdateTurnGoals(float fDeltaTime)
{
    if (IsFacingForced())
    {
        // Goes in as steering, not facing: it replaces the steering asked for this frame but still
        // obeys the turn rate and the lock.
        if (m_kForcedFacing.kDirection != engine::ZERO)
            m_kRequest.kSteering = m_kForcedFacing.kDirection;
        if ((m_kForcedFacing.fTime -= fDeltaTime) < 0.0f)
            m_kForcedFacing = {};
    }

    if (m_kRequest.kFacing != engine::ZERO)
        m_kTurn.kFacingDirection = engine::Normalize(engine::Flatten(m_kRequest.kFacing));
    else if (m_kRequest.kSteering != engine::ZERO)
        m_kTurn.kSteeringDirection = engine::Normalize(engine::Flatten(m_kRequest.kSteering));
}

bool Character::UpdateTurnLock(float fDeltaTime)
{
    TurnLock& kLock = m_kTurnLock;
    if (!HasOverride(OVERRIDE_TURN_LOCK))
    {
        if (kLock.fElapsed >= 0.0f)
            kLock = {};
        return false;
    }
    // The first frame counts as zero, not as a step. A start of 0.2 and a length of 0.5 hold the
    // turn from 0.2 up to but not including 0.7; an unset length holds it until the override goes.
    kLock.fElapsed = kLock.fElapsed < 0.0f ? 0.0f : kLock.fElapsed + fDeltaTime;
    return kLock.fElapsed >= kLock.fStart &&
           (kLock.fLength == TurnLock::UNSET || kLock.fElapsed < kLock.fStart + kLock.fLength);
}

// Expects flat unit vectors. Facing +z with a goal at (0.6, 0, -0.8), the arc is 0.64, the angle
// PI - 0.64 = 2.50 and the sign -1. The mirrored goal at (-0.6, 0, -0.8) gives 3.79 with sign 1,
// more than half a turn.
float Character::ComputeTurnAngle(const Vec3& kDirection)
{
    const Vec3& kForward = GetForward();
    const float fToLeft = kForward.z * kDirection.x - kForward.x * kDirection.z;
    const float fArc = Util_ClampedASin(fToLeft);
    m_kTurn.fAngle = engine::Dot(kForward, kDirection) >= 0.0f ? -fArc : engine::PI - fArc;
    return fToLeft > 0.0f ? -1.0f : 1.0f;
}

// Clears the direction once this frame's step reaches it.
void Character::TurnToward(Vec3& kDirection, float fMaxStep)
{
    const float fSign = ComputeTurnAngle(kDirection);
    const float fAngle = std::abs(m_kTurn.fAngle);
    // A zero direction yields an angle of zero and is reached at once, so no goal means no turn.
    // An angle of 0.5 with a limit of 0.1 turns by 0.1, and the goal stays for the next frame.
    const bool bReached = fAngle <= fMaxStep;
    // Turned by its angle as it stands, a dog would spin away from a goal behind it: end the short way round.
    m_kTurn.fYawStep = fSign * (bReached ? std::min(fAngle, engine::TWO_PI - fAngle) : fMaxStep);
    if (bReached)
        kDirection = engine::ZERO;
}
