/*
 * Turns the owner by writing its turn rate and heading again at each update, until it faces the
 * point or its time runs out. The core start takes the point from the node's data, may raise the
 * rate to fit a turn time, and saves the owner's own rate, which RestoreOverrideFlags puts back.
 * TurnToTarget uses the same steps but refreshes the point from its target before each update and
 * each status query.
 */
#include "behaviors/movement/TurnToPoint.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "world/WorldMath.h"

using namespace BehaviorUtil;
using namespace BehaviorXml;

void TurnToPointInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkTurn = Child(&kElement, "TurnToPoint");
    if (pkTurn && !ReadAttribute(pkTurn, "TurnRate", m_fTurnRate))
        QM_REPORT("TurnToPoint must have a turn rate defined.\n");
}

TiXmlElement& TurnToPointInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    WriteAttribute(AddElement(kElement, "TurnToPoint"), "TurnRate", m_fTurnRate);
    return kElement;
}

TurnToPoint::TurnToPoint(const TurnToPointInfo& kInfo, Character* pkOwner)
    : Behavior(kInfo, pkOwner), m_fTurnRate(kInfo.m_fTurnRate)
{
}

// Copies only the rate. The point, the time left and the saved rate belong to a running turn, so a
// clone begins without them.
TurnToPoint::TurnToPoint(const TurnToPoint& kSource) : Behavior(kSource), m_fTurnRate(kSource.m_fTurnRate) {}

void TurnToPoint::OnBehaviorStart()
{
    const auto* pkData = GetData<TurnToPointData>();
    if (pkData && pkData->m_bResetSpeed && !m_pkOwner->IsAirborne())
        m_pkOwner->SetSpeed(m_pkOwner->m_fBaseSpeed);
}

void TurnToPoint::OnCoreStart()
{
    Behavior::OnCoreStart();
    m_kPoint.reset();
    // A turn without a time of its own would end at once on the time that an earlier turn used up.
    m_fTimeLeft.reset();
    if (const auto* pkData = GetData<TurnToPointData>())
    {
        m_kPoint = pkData->m_kPoint;
        if (pkData->m_fTurnTime > 0.0f)
            FitTurnToTime(*pkData);
    }
    // Must come before Turn, which overwrites the owner's rate.
    m_fSavedTurnRate = m_pkOwner->m_kTurn.fRate;
    Turn();
}

void TurnToPoint::FitTurnToTime(const TurnToPointData& kData)
{
    constexpr float RATE_MARGIN = 1.1f;
    constexpr float SLOWEST_RATE = ToRadians(200.0f);

    const Vec3 kFacing = m_pkOwner->m_bMoveBackwards ? -m_pkOwner->GetForward() : m_pkOwner->GetForward();
    const float fAngle = std::abs(Util_SignedAngleXZ(kFacing, kData.m_kPoint - m_pkOwner->GetPosition()));
    m_fTimeLeft = kData.m_fTurnTime;
    // The margin lets the turn finish a little before its time is up. A quarter turn in 0.25
    // seconds gives 1.571 * 1.1 / 0.25, about 6.9 radians or 396 degrees a second; in a full
    // second it would be 99 degrees, which is raised to 200.
    m_fTurnRate = std::max(fAngle * RATE_MARGIN / kData.m_fTurnTime, SLOWEST_RATE);
    if (kData.m_bResetSpeed)
        m_pkOwner->SetSpeed(m_pkOwner->m_fBaseSpeed);
}

void TurnToPoint::Turn()
{
    m_pkOwner->m_kTurn.fRate = m_fTurnRate;
    if (m_kPoint)
        HeadFor(*m_pkOwner, *m_kPoint);
}

void TurnToPoint::PostChildUpdate(float fDeltaTime)
{
    if (m_fTimeLeft)
        *m_fTimeLeft -= fDeltaTime;
    Turn();
}

BehaviorStatus TurnToPoint::GetMyStatusOnly()
{
    constexpr float FACING_TOLERANCE = 0.01f;
    if (!m_kPoint || (m_fTimeLeft && *m_fTimeLeft <= 0.0f))
        return BehaviorStatus::Complete;
    const Vec3 kDirection = Util_DirectionXZ(m_pkOwner->GetPosition(), *m_kPoint);
    return CompleteIf(Util_IsWithinCube(kDirection - m_pkOwner->GetForward(), FACING_TOLERANCE));
}

void TurnToPoint::RestoreOverrideFlags()
{
    // The exchange empties the saved rate, so a second call, or one without a core start before
    // it, leaves the owner's rate alone.
    if (m_fSavedTurnRate)
        m_pkOwner->m_kTurn.fRate = *std::exchange(m_fSavedTurnRate, std::nullopt);
    Behavior::RestoreOverrideFlags();
}

void TurnToTarget::TrackTarget(const std::source_location& kCaller)
{
    // Without a target the point stays empty, which makes the base class report completion. The
    // default argument lets the report name the calling method.
    m_kPoint.reset();
    if (m_pkTarget)
        m_kPoint = m_pkTarget->GetPosition();
    else
        QM_REPORT_FOR(kCaller, "TurnToTarget: Can't turn to NULL target.\n");
}

void TurnToTarget::PostChildUpdate(float fDeltaTime)
{
    TrackTarget();
    TurnToPoint::PostChildUpdate(fDeltaTime);
}

BehaviorStatus TurnToTarget::GetMyStatusOnly()
{
    // A status may be asked for before the first update, when the point is not yet that of the
    // target.
    TrackTarget();
    return TurnToPoint::GetMyStatusOnly();
}
