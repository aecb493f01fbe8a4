// Choosing the point to run toward, around obstacles and other characters, and what a runner can reach.
#include "characters/Character.h"

#include "Obstacle/Obstacle.h"
#include "behaviors/BehaviorMath.h"
#include "characters/CharacterTuning.h"
#include "characters/Detours.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"
#include "world/collision/CollisionManager.h"

#include <algorithm>

using engine::BoundingVolume;

namespace
{
/// A receiver on its route looks less far ahead for obstacles.
constexpr float RECEIVER_LOOK_AHEAD_SHARE = 0.6f;

constexpr float BOX_MARGIN = 60.0f;
constexpr float BOX_CLEARANCE = 120.0f;
constexpr float UNION_MARGIN = 120.0f;
constexpr float UNION_CLEARANCE = 180.0f;
constexpr float OVERHEAD_CLEARANCE = 200.0f;
constexpr float ESCAPE_DISTANCE = 500.0f;

constexpr float ARRIVED_DISTANCE = 50.0f;
constexpr float TURN_CIRCLE_SLACK = 1.05f;
constexpr float STRAIGHT_AHEAD_COSINE = 0.9f;

/// The two tightest circles that a character can run at its present speed.
struct TurnCircles
{
    explicit TurnCircles(const Character& kCharacter)
        : fRadius(kCharacter.m_fCurrentSpeed / kCharacter.m_kTurn.fRate),
          kRight(kCharacter.GetPosition() + kCharacter.GetSide() * fRadius),
          kLeft(kCharacter.GetPosition() - kCharacter.GetSide() * fRadius)
    {
    }

    float GetDistanceToNearerCenter(const Vec3& kPoint) const
    {
        return std::min(Util_DistanceXZ(kPoint, kRight), Util_DistanceXZ(kPoint, kLeft));
    }

    float fRadius;
    Vec3 kRight;
    Vec3 kLeft;
};
} // namespace

Vec3 Character::GetSteeringGoal() const
{
    const SteeringGoal& kGoal = m_kSteeringGoal;
    if (kGoal.eMode == SteeringGoal::Mode::Point)
        return kGoal.kPoint;
    // A list walked past its last point (or an empty one) has no point to give; reading on would run off it.
    if (kGoal.eMode == SteeringGoal::Mode::PointList && kGoal.uiIndex < kGoal.kPoints.size())
        return kGoal.kPoints[kGoal.uiIndex];
    if (kGoal.eMode == SteeringGoal::Mode::Target && kGoal.pkTarget)
        return kGoal.pkTarget->GetPosition();
    return engine::ZERO;
}

void Character::SteerToPoint(const Vec3& kPoint)
{
    const Vec3& kPosition = GetPosition();
    const float fToObstacle =
        m_kAvoid.pkObstacle ? engine::Distance(kPosition, m_kAvoid.kObstacleContact) : FLT_MAX;
    const bool bFollowing = m_kFlock.pkNext && !m_kFlock.bLeader &&
                            engine::Distance(kPosition, m_kFlock.pkNext->GetPosition()) < fToObstacle;
    if (bFollowing && !m_bScriptMode)
        return;

    m_kAvoid.kSteeringPoint = kPoint;
    if (m_bScriptMode)
        return;
    if (m_kAvoid.pkCharacter &&
        engine::Distance(kPosition, m_kAvoid.pkCharacter->GetPosition()) < fToObstacle)
        AvoidCharacterBoundingVolume(m_kAvoid.pkCharacter->GetWorldVolume(), kPoint);
    else if (m_kAvoid.pkObstacle && !IsOnObstacle())
        AvoidObstacle(kPoint);
}

void Character::AvoidObstacle(const Vec3& kPoint)
{
    const float fLookAhead =
        WorldManager::GetInstance()->GetCollisionManager()->GetTestDuration() * m_fCurrentSpeed;
    const float fHorizon = IsReceiverAtSnap()
                               ? RECEIVER_LOOK_AHEAD_SHARE * fLookAhead
                               : fLookAhead + engine::Distance(GetPosition(), GetBallAttachPosition());
    const float fToGoal = engine::Distance(GetPosition(), kPoint);

    if (fToGoal <= fHorizon)
    {
        m_kAvoid.pkObstacle = nullptr;
    }
    else if (m_kAvoid.bAllowContact && fToGoal < 2.0f * fLookAhead)
    {
        m_kAvoid.bContact = true;
        m_kAvoid.pkObstacle = nullptr;
    }
    else
    {
        AvoidBoundingVolume(m_kAvoid.pkObstacle->GetCollisionNode()->GetWorldVolume(), kPoint);
    }
}

void Character::AvoidBoundingVolume(const BoundingVolume& kVolume, const Vec3& kPoint, const Vec3& kOffset)
{
    switch (kVolume.shape)
    {
    case BoundingVolume::Shape::Sphere:
        return AvoidSphere(kVolume, kPoint);
    case BoundingVolume::Shape::Box:
        return AvoidBox(kVolume, kPoint, kOffset);
    case BoundingVolume::Shape::Capsule:
        return AvoidCapsule(kVolume, kPoint, kOffset);
    case BoundingVolume::Shape::Union:
        return AvoidUnion(kVolume, kPoint);
    }
}

void Character::AvoidSphere(const BoundingVolume& kSphere, const Vec3& kPoint)
{
    PassObstacle(FindSphereDetour(kSphere, GetPosition(), kPoint));
}

void Character::AvoidBox(const BoundingVolume& kBox, const Vec3& kPoint, const Vec3& kOffset)
{
    CornerScan kScan(GetPosition() + kOffset, kPoint, BOX_MARGIN);
    kScan.AddBox(kBox);
    PassObstacle(kScan.FindDetour(BOX_CLEARANCE));
}

void Character::AvoidCapsule(const BoundingVolume& kCapsule, const Vec3& kPoint, const Vec3& kOffset)
{
    AvoidBox(CapsuleToBox(kCapsule), kPoint, kOffset);
}

void Character::AvoidUnion(const BoundingVolume& kUnion, const Vec3& kPoint)
{
    if (Util_DistanceXZ(GetPosition(), kPoint) == 0.0f)
        return PassObstacle(std::nullopt);

    CornerScan kScan(GetPosition(), kPoint, UNION_MARGIN);
    bool bUnderRoof = false;
    for (auto kBox = kUnion.parts.rbegin(); kBox != kUnion.parts.rend(); ++kBox)
    {
        if (!QM_ASSERT_AS(kBox->shape == BoundingVolume::Shape::Box,
                          "pkBoxBV->Type() == NiBoundingVolume::BOX_BV"))
            continue;
        if (kBox->center.y - kBox->extents.y > GetPosition().y + OVERHEAD_CLEARANCE)
        {
            bUnderRoof = true;
            continue;
        }

        kScan.AddBox(*kBox);
        if (!bUnderRoof && IsPointInFootprint(GetPosition(), GetFootprint(*kBox, UNION_MARGIN)))
        {
            // Among the boxes there is no going round them: straight on is the way out.
            m_kAvoid.bEscaping = true;
            m_kAvoid.kSteeringPoint = GetPosition() + GetForward() * ESCAPE_DISTANCE;
            return;
        }
    }
    PassObstacle(std::exchange(m_kAvoid.bEscaping, false) ? std::nullopt : kScan.FindDetour(UNION_CLEARANCE));
}

void Character::PassObstacle(const std::optional<Detour>& kDetour)
{
    if (kDetour)
        return TakeDetour(*kDetour);
    m_kAvoid.pkObstacle = nullptr;
    UnblockFlockSlots();
}

void Character::AvoidCharacterBoundingVolume(const BoundingVolume& kVolume, const Vec3& kPoint)
{
    if (kVolume.shape == BoundingVolume::Shape::Box)
        AvoidCharacterBox(kVolume, kPoint);
    else if (kVolume.shape == BoundingVolume::Shape::Capsule)
        AvoidCharacterCapsule(kVolume, kPoint);
    else
        QM_REPORT("Trying to avoid a character whose ABV is neither Box nor Capsule\n");
}

void Character::AvoidCharacterBox(const BoundingVolume& kBox, const Vec3& kPoint)
{
    CornerScan kScan(GetPosition(), kPoint, BOX_MARGIN);
    kScan.AddBox(kBox);
    const std::optional<Detour> kDetour = kScan.FindDetour(BOX_CLEARANCE);
    if (!kDetour)
    {
        m_kAvoid.pkCharacter = nullptr;
        UnblockFlockSlots();
    }
    else if (m_kAvoid.bAllowContact && IsPointInFootprint(GetPosition(), GetFootprint(kBox, BOX_MARGIN)))
    {
        m_kAvoid.bContact = true;
    }
    else if (kScan.GetNearestCornerDistance() < Util_DistanceXZ(GetPosition(), kPoint))
    {
        TakeDetour(*kDetour);
    }
}

void Character::AvoidCharacterCapsule(const BoundingVolume& kCapsule, const Vec3& kPoint)
{
    AvoidCharacterBox(CapsuleToBox(kCapsule), kPoint);
}

// No follower may take the slot on the side where the thing in the way is.
void Character::TakeDetour(const Detour& kDetour)
{
    m_kAvoid.kSteeringPoint = kDetour.kPoint;
    const bool bPassingLeft = engine::Dot(GetSide(), kDetour.kFromCenter) < 0.0f;
    m_kFlock.aeSlots[bPassingLeft ? FlockState::SLOT_RIGHT : FlockState::SLOT_LEFT] = FlockSlot::Blocked;
}

void Character::UnblockFlockSlots()
{
    std::ranges::replace(m_kFlock.aeSlots, FlockSlot::Blocked, FlockSlot::Free);
}

bool Character::IsPointInsideTurnCircle(const Vec3& kPoint, float fMargin) const
{
    if (kPoint == GetPosition())
        return false;
    const TurnCircles kCircles(*this);
    const float fInnerRadius = kCircles.fRadius >= fMargin ? kCircles.fRadius - fMargin : kCircles.fRadius;
    return Util_DistanceXZ(GetPosition(), kPoint) < fMargin ||
           kCircles.GetDistanceToNearerCenter(kPoint) < fInnerRadius;
}

bool Character::ChooseTurnDirection(const Vec3& kTarget, const Vec3& kWantedDirection, float fAngle) const
{
    if (Util_DistanceXZ(GetPosition(), kTarget) < ARRIVED_DISTANCE)
        return kTarget != GetPosition();
    const TurnCircles kCircles(*this);
    if (kCircles.GetDistanceToNearerCenter(kTarget) < TURN_CIRCLE_SLACK * kCircles.fRadius)
        return false;

    // From the target back along the way in which the character would arrive.
    Vec3 kBack = Util_DirectionXZ(kTarget, GetPosition());
    if (-engine::Dot(GetForward(), kBack) < STRAIGHT_AHEAD_COSINE)
    {
        const bool bRight = engine::Cross(GetForward(), -kBack).y <= 0.0f;
        const Vec3 kToCenter = engine::Flatten((bRight ? kCircles.kRight : kCircles.kLeft) - kTarget);
        const float fTangent = engine::SafeAcos(kCircles.fRadius / engine::Length(kToCenter));
        const float fCos = std::cos(fTangent);
        const float fSin = std::sin(bRight ? -fTangent : fTangent);
        kBack = {fCos * kToCenter.x + fSin * kToCenter.z, 0.0f, fSin * kToCenter.x + fCos * kToCenter.z};
    }
    const float fAgreement = -engine::Dot(engine::Normalize(kBack), engine::Normalize(kWantedDirection));
    return fAgreement > 0.0f && fAgreement > std::cos(fAngle);
}

bool Character::IsPointInViewCone(const Vec3& kPoint, float fRange, float fConeAngle) const
{
    return Util_DistanceXZ(GetPosition(), kPoint) <= fRange &&
           engine::Dot(GetForward(), Util_DirectionXZ(GetPosition(), kPoint)) > std::cos(fConeAngle / 2.0f);
}

bool Character::HasFakeoutsLeft() const
{
    return static_cast<float>(m_iFakeoutCount) < GetActiveCharacterTuning().kWalk_Fakeout.fMaxFakeouts;
}

void Character::PickRandomOpponent()
{
    const FakeoutTuning& kFakeout = GetActiveCharacterTuning().kWalk_Fakeout;
    for (int i = 0; m_pkTeam && i < ROSTER_SIZE; ++i)
    {
        Character* pkOpponent = GetOpposingTeam()->GetRosterCharacter(i);
        float* pfTimer = pkOpponent ? &pkOpponent->m_afFakeoutTimers[m_iUniqueID % ROSTER_SIZE] : nullptr;
        if (!pfTimer || *pfTimer != 0.0f)
            continue;
        const bool bFooled = engine::RandomUnit() <= kFakeout.fPercFaked && HasFakeoutsLeft();
        *pfTimer = bFooled ? kFakeout.fFakeout : -kFakeout.fCooldown;
    }
}
