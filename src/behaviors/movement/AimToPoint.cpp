/*
 * Steers the owner to m_kPoint and completes when he is near enough. The point comes from the
 * definition or from data handed over before the start; AimToTarget, while it has a target, and
 * AimToBall overwrite it in each update before the base steers, so arrival is measured against a
 * moving goal. Legs that come as AimToRelativePointData may also end early, on contact or when the
 * point falls inside the owner's turning circle.
 */
#include "behaviors/movement/AimToPoint.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "world/Ball.h"

using namespace BehaviorUtil;
using namespace BehaviorXml;

void AimToPointInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkGoTo = Child(&kElement, "GoToPoint");
    ReadAttribute(pkGoTo, "CompleteDist", m_fCompletionYards);
    m_kGoal = ReadPoint(Child(pkGoTo, "Point"));
}

TiXmlElement& AimToPointInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    TiXmlElement& kGoTo = AddElement(kElement, "GoToPoint");
    WriteAttribute(kGoTo, "CompleteDist", m_fCompletionYards);
    WritePoint(kGoTo, m_kGoal);
    return kElement;
}

// m_fTurnMargin is copied from m_fArrivalRadius, so it has to be declared after it.
AimToPoint::AimToPoint(const AimToPointInfo& kInfo, Character* pkOwner)
    : Behavior(kInfo, pkOwner), m_kPoint(kInfo.m_kGoal.kPoint),
      m_fArrivalRadius(kInfo.m_fCompletionYards * UNITS_PER_YARD), m_fTurnMargin(m_fArrivalRadius)
{
}

void AimToPoint::OnCoreStart()
{
    Behavior::OnCoreStart();
    // The data has to be applied first, because it replaces the point that SetPointGoal is given.
    if (m_spData)
        ApplyData();
    SetPointGoal(*m_pkOwner, m_kPoint);
    if (GetData<AimToRelativePointData>())
    {
        m_pkOwner->m_kAvoid.bAllowContact = true;
        CheckRouteTurn();
    }
}

void AimToPoint::ApplyData()
{
    const auto* pkData = GetData<AimToPointData>();
    if (!pkData)
    {
        QM_REPORT("Invalid data type received.\n");
        return;
    }
    m_kPoint = pkData->kPoint;
    m_fArrivalRadius = pkData->m_fArrivalRadius;
    // A negative multiplier leaves the speed as it is.
    if (pkData->fSpeedMult >= 0.0f)
        m_pkOwner->SetDesiredSpeedMultiplier(pkData->fSpeedMult, false);
}

/// After a leg was cut short, legs go on being skipped until one can be run properly.
void AimToPoint::CheckRouteTurn()
{
    const PlayRoute& kRoute = m_pkOwner->m_kRoute;
    if (!m_pkOwner->m_kAvoid.bContact)
        return;
    // A leg handed over outside the route, or after it has run out, has no route point to turn at.
    if (kRoute.iIndex < 0 || kRoute.iIndex >= std::ssize(kRoute.kPoints))
        return;
    const Vec3& kTo = kRoute.kPoints[kRoute.iIndex].kPoint;
    // The first leg has no route point before it, so its direction is taken from where the owner
    // stands.
    const Vec3& kFrom =
        kRoute.iIndex == 0 ? m_pkOwner->GetPosition() : kRoute.kPoints[kRoute.iIndex - 1].kPoint;
    // While bContact stays set, GetMyStatusOnly completes a relative leg at once, and the next
    // such leg tests again. A turn that can be made clears it, and the leg is run.
    if (m_pkOwner->ChooseTurnDirection(kTo, kTo - kFrom, ROUTE_ARRIVAL_ANGLE))
        m_pkOwner->m_kAvoid.bContact = false;
}

void AimToPoint::PostChildUpdate(float)
{
    SteerFor(*m_pkOwner, m_kPoint);
}

BehaviorStatus AimToPoint::GetMyStatusOnly()
{
    if (GetData<AimToRelativePointData>() &&
        (m_pkOwner->m_kAvoid.bContact || m_pkOwner->IsPointInsideTurnCircle(m_kPoint, m_fTurnMargin)))
        return BehaviorStatus::Complete;
    return CompleteIf(Util_DistanceXZ(m_kPoint, m_pkOwner->GetPosition()) <= m_fArrivalRadius);
}

void AimToTargetInfo::LoadIndividual(const TiXmlElement& kElement)
{
    AimToPointInfo::LoadIndividual(kElement);
    const TiXmlElement* pkTarget = Child(&kElement, "AimToTarget");
    if (pkTarget && !ReadPosition(*pkTarget, m_ePosition))
        QM_REPORT("AimToTarget needs a position in its info.\n");
}

TiXmlElement& AimToTargetInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = AimToPointInfo::SaveIndividual(kParent);
    WritePosition(AddElement(kElement, "AimToTarget"), m_ePosition);
    return kElement;
}

void AimToTarget::SetTarget(Character* pkTarget, bool bRecurse)
{
    AimToPoint::SetTarget(pkTarget, bRecurse);
    m_bTargetGiven = true;
}

void AimToTarget::ClearTarget(bool bRecurse)
{
    AimToPoint::ClearTarget(bRecurse);
    m_bTargetGiven = false;
}

void AimToTarget::OnCoreStart()
{
    AimToPoint::OnCoreStart();
    const PlayerPosition::Enum ePosition = GetInfo<AimToTargetInfo>().m_ePosition;
    // The base's SetTarget is called by name so that m_bTargetGiven stays false: the position is
    // looked up again at the next start, while a target given from outside is kept.
    if (ePosition != PlayerPosition::INVALID && !m_bTargetGiven)
        AimToPoint::SetTarget(World().GetCharacterByPosition(ePosition), true);
    SetTargetGoal(*m_pkOwner, m_pkTarget);
}

void AimToTarget::PostChildUpdate(float fDeltaTime)
{
    // Without a target the owner is not steered at all, not even to the last point.
    if (!m_pkTarget)
        return;
    m_kPoint = m_pkTarget->GetPosition();
    AimToPoint::PostChildUpdate(fDeltaTime);
}

void AimToBall::PostChildUpdate(float fDeltaTime)
{
    m_kPoint = World().GetFootball()->GetWorldPosition();
    AimToPoint::PostChildUpdate(fDeltaTime);
    if (m_pkOwner->IsUserControlled())
        m_pkOwner->CheckMoveTriggers();
}
