// Leading a receiver: its route is run in thought until a throw could get there at the same moment.
#include "characters/Dog.h"

#include "behaviors/BehaviorMath.h"
#include "characters/CharacterTuning.h"
#include "world/WorldManager.h"
#include "world/field/FieldManager.h"

#include <algorithm>

namespace
{
constexpr float SOLVER_STEP = 1.0f / 30.0f;
/// Slower than this, a dog counts as standing and runs on the way it faces.
constexpr float STANDING_SPEED = 0.0001f;
constexpr float ROUTE_POINT_RADIUS = 100.0f;
/// A throw can be softened down to this share of its speed.
constexpr float SOFTEST_THROW = 0.75f;
/// The height of the mouth, by size class.
constexpr float CATCH_HEIGHTS[] = {20.0f, 30.0f, 35.0f};

/// The flattest allowed throw that carries that far.
int ChooseThrowType(const ThrowTable& kThrows, int iLowestType, float fDistance)
{
    // A play that names a throw type outside the four would have the table read past its rows.
    int iType = std::clamp(iLowestType, ThrowTable::FIRST_TYPE, ThrowTable::LAST_TYPE);
    while (iType < ThrowTable::LAST_TYPE && kThrows[iType].fRange < fDistance)
        ++iType;
    return iType;
}
} // namespace

/// A dog's double, which runs the rest of its route.
class Dog::RouteRunner
{
public:
    explicit RouteRunner(Dog& kDog)
        : m_kDog(kDog), m_kRoute(kDog.m_kRoute.kPoints), m_kPosition(kDog.GetPosition()),
          m_kHeading(kDog.m_kMotion.fPlanarSpeed >= STANDING_SPEED ? kDog.m_kMotion.kPlanarDirection
                                                                   : kDog.GetForward()),
          m_fSpeed(kDog.m_kMotion.fPlanarSpeed)
    {
        m_kRoute = m_kRoute.subspan(static_cast<size_t>(kDog.m_kRoute.iIndex));
    }

    const Vec3& GetPosition() const { return m_kPosition; }

    void Step()
    {
        if (m_kRoute.empty())
        {
            m_kPosition += m_kHeading * m_fSpeed * SOLVER_STEP;
        }
        else if (m_kRoute.front().fDelay > 0.0f)
        {
            if ((m_fWaited += SOLVER_STEP) > m_kRoute.front().fDelay)
                TakeNextPoint();
        }
        else if (Util_DistanceXZ(m_kPosition, m_kRoute.front().kPoint) < ROUTE_POINT_RADIUS)
        {
            m_kPosition = m_kRoute.front().kPoint;
            TakeNextPoint();
        }
        else
        {
            RunToward(m_kRoute.front());
        }
    }

private:
    void TakeNextPoint()
    {
        m_kRoute = m_kRoute.subspan(1);
        m_fWaited = 0.0f;
    }

    void RunToward(const RoutePoint& kLeg)
    {
        Vec3 kNormal = engine::UNIT_Y;
        TerrainInfo kTerrain;
        const bool bOnGround = WorldManager::GetInstance()->GetFieldManager()->PickTerrain(
            nullptr, m_kPosition, 0.0f, m_kPosition.y, &kNormal, &kTerrain);
        const TerrainTuning* pkRow = bOnGround ? m_kDog.GetTerrainTuning(GetKindOf(kTerrain)) : nullptr;
        // Where no ground or no known kind of it is found, the double runs as the dog himself does there: at
        // his plain speed, acceleration and turn.
        const TerrainTuning kGround = pkRow ? *pkRow : TerrainTuning{};

        const float fLegSpeed = m_kDog.m_fBaseSpeed * kLeg.fSpeedMult * kGround.fMoveSpeedModifier;
        float fTargetSpeed = fLegSpeed;
        const float fRate = m_kDog.GetSlopeSpeedFactor(m_kHeading, fLegSpeed, kNormal, fTargetSpeed);
        m_kDog.AccelerateTowardSpeed(m_fSpeed, fRate * kGround.fMoveAccelModifier, fTargetSpeed, SOLVER_STEP);

        const float fMaxTurn = std::abs(m_kDog.m_kTurn.fRate * kGround.fTurnRateModifier * SOLVER_STEP);
        const float fTurn = Util_SignedAngleXZ(m_kHeading, Util_DirectionXZ(m_kPosition, kLeg.kPoint));
        m_kHeading = engine::RotationY(-std::clamp(fTurn, -fMaxTurn, fMaxTurn)) * m_kHeading;
        m_kPosition += m_kHeading * m_fSpeed * SOLVER_STEP;
    }

    Dog& m_kDog;
    std::span<const RoutePoint> m_kRoute;
    Vec3 m_kPosition;
    Vec3 m_kHeading;
    float m_fSpeed;
    float m_fWaited = 0.0f;
};

PassSolution Dog::PredictReceiverPath(const Vec3& kThrower, const ThrowTable& kThrows, int iLowestType)
{
    float fLongestRange = 0.0f;
    float fLongestTime = 0.0f;
    for (const ThrowTable::Row& kRow : kThrows.akRows)
    {
        fLongestRange = std::max(fLongestRange, kRow.fRange);
        fLongestTime = std::max(fLongestTime, kRow.fRange / (SOFTEST_THROW * kRow.fHorizontalSpeed));
    }

    RouteRunner kRunner(*this);
    // Before the first step the flight time is 0, ahead of any throw, so a dog at hand is thrown to at once.
    bool bWasEarly = true;
    for (float fTime = SOLVER_STEP;; fTime += SOLVER_STEP)
    {
        kRunner.Step();
        const Vec3& kPoint = kRunner.GetPosition();
        const float fDistance = Util_DistanceXZ(kThrower, kPoint);
        const int iType = ChooseThrowType(kThrows, iLowestType, fDistance);

        const float fFastestTime = fDistance / kThrows[iType].fHorizontalSpeed;
        const float fSoftestTime = fFastestTime / SOFTEST_THROW;
        const bool bInWindow = fFastestTime <= fTime && fTime <= fSoftestTime;
        const bool bSteppedOver = bWasEarly && fTime > fSoftestTime;
        if (bInWindow || bSteppedOver || fDistance > fLongestRange || fTime > fLongestTime)
            return {{kPoint.x, kPoint.z}, fDistance >= fLongestRange ? fFastestTime : fTime, iType};
        bWasEarly = fTime < fFastestTime;
    }
}

void Dog::SetCatchPoint(const Vec2& kGroundPoint)
{
    if (kGroundPoint == Vec2(NO_CATCH_POINT))
    {
        m_kCatchPoint = Vec3(NO_CATCH_POINT);
        return;
    }

    // Where no ground is found, a first catch point takes the dog's own height, not the unset marker's.
    const float fWithoutGround = HasCatchPoint() ? m_kCatchPoint.y : GetPosition().y;
    m_kCatchPoint = {kGroundPoint.x, m_kCatchPoint.y, kGroundPoint.y};
    // A breed configured with a size class beyond large reaches as high as a large dog, not from outside
    // the table.
    m_kCatchPoint.y = FindLandingHeight(m_kCatchPoint).value_or(fWithoutGround) +
                      CATCH_HEIGHTS[std::min(GetSize(), SIZE_LARGE)];
}
