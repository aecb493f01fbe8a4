/*
 * Moves a character to a point, along a list of points, or after another character, while holding
 * an animation state. Starting a node settles the goal and gives it to the owner's steering; each
 * update then holds the state, corrects the turn rate and steers again. Completion is judged from
 * the owner's distance to m_kGoal, which the derived nodes change to lead him onward. A turn rate
 * borrowed from the owner is kept until RestoreOverrideFlags returns it.
 */
#include "behaviors/movement/GoToPoint.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "characters/animation/AnimationState.h"
#include "characters/animation/AnimationStateMachine.h"
#include "core/framework/QmText.h"

using namespace BehaviorUtil;
using namespace BehaviorXml;

namespace
{
/// An arc to a point turns through twice the angle at which the point is first seen, in the time given.
float GetArcTurnRate(const Character& kRunner, const Vec3& kPoint, float fTimeFactor)
{
    Vec3 kDirection = kPoint - kRunner.GetPosition();
    const float fDistance = engine::Unitize(kDirection);
    const float fAngle = engine::SafeAcos(Dot(kRunner.GetForward(), kDirection));
    // This is a distance scaled by the factor; dividing it by the speed gives the time. A point
    // 100 away at 90 degrees, with a speed of 50 and a factor of 1, gives pi * 50 / 100, about
    // 1.57 radians per unit of time. The straight distance is never longer than the arc, so at a
    // factor of 1 the rate is at least what the arc needs.
    const float fTime = fDistance * fTimeFactor;
    // A runner already on its point, or given no time, would turn without end: the least rate does.
    return fTime > 0.0f ? 2.0f * fAngle * kRunner.m_fCurrentSpeed / fTime : 0.0f;
}
} // namespace

void GoToPointInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkGoTo = Child(&kElement, "GoToPoint");
    if (pkGoTo && !ReadAttribute(pkGoTo, "ActiveAnimName", m_kActiveAnimName))
        QM_REPORT("GoToPoint must have an active anim defined.\n");
    // Unlike the animation name, the completion distance may be left out without a report.
    ReadAttribute(pkGoTo, "CompleteDist", m_fCompletionYards);
    m_kGoal = ReadPoint(Child(pkGoTo, "Point"));
}

TiXmlElement& GoToPointInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    TiXmlElement& kGoTo = AddElement(kElement, "GoToPoint");
    WriteAttribute(kGoTo, "ActiveAnimName", m_kActiveAnimName);
    WriteAttribute(kGoTo, "CompleteDist", m_fCompletionYards);
    WritePoint(kGoTo, m_kGoal);
    return kElement;
}

std::vector<std::string> GoToPointInfo::GetAnimationReferences() const
{
    return {m_kActiveAnimName};
}

GoToPoint::GoToPoint(const GoToPointInfo& kInfo, Character* pkOwner)
    : Behavior(kInfo, pkOwner), m_kGoal(kInfo.m_kGoal),
      m_pkActiveState(FindAnimation(*pkOwner, kInfo.m_kActiveAnimName)),
      m_bHoldsAnimation(m_pkActiveState || Util_CompareWithWildcard(kInfo.m_kActiveAnimName) != 0),
      m_fCompletionDistance(kInfo.m_fCompletionYards * UNITS_PER_YARD)
{
}

// The saved turn rate is left out on purpose: a clone has borrowed nothing from the owner, and
// restoring a copied rate would overwrite his current one.
GoToPoint::GoToPoint(const GoToPoint& kSource)
    : Behavior(kSource), m_kGoal(kSource.m_kGoal), m_pkActiveState(kSource.m_pkActiveState),
      m_bHoldsAnimation(kSource.m_bHoldsAnimation), m_fCompletionDistance(kSource.m_fCompletionDistance)
{
}

// The distance is in world units, whereas the info holds yards. The speed multiplier of a goal set
// after the start is not passed to the owner here.
void GoToPoint::SetGoal(const PointData& kGoal, float fCompletionDistance)
{
    m_kGoal = kGoal;
    m_fCompletionDistance = fCompletionDistance;
}

void GoToPoint::OnCoreStart()
{
    Behavior::OnCoreStart();
    HoldActiveState();
    // Data replaces the goal, so it must be applied before the speed multiplier and the steering
    // goal are taken from it.
    if (m_spData)
        ApplyData();
    m_pkOwner->SetDesiredSpeedMultiplier(m_kGoal.fSpeedMult, false);
    SetPointGoal(*m_pkOwner, m_kGoal.kPoint);
}

void GoToPoint::ApplyData()
{
    const auto* pkData = GetData<GoToPointData>();
    if (!pkData)
    {
        // Data of another type leaves the node with the goal that it already had.
        QM_REPORT("Invalid data type received.\n");
        return;
    }
    SetGoal(*pkData, pkData->m_fCompletionDistance);
    if (m_pkOwner->IsOnObstacle())
        m_pkOwner->m_kTraversal.kAnchorPoint = m_kGoal.kPoint;
    // The turn is shaped from m_kGoal, so the new goal has to be in place first.
    if (pkData->m_bShapeTurn)
        ShapeTurn(*pkData);
}

void GoToPoint::ShapeTurn(const GoToPointData& kData)
{
    const float fRate = GetArcTurnRate(*m_pkOwner, m_kGoal.kPoint, kData.m_fTurnTimeFactor);
    // The owner's own rate is saved as the new one goes in. Shaping again before
    // RestoreOverrideFlags would save the shaped rate instead and lose his own.
    m_fSavedTurnRate = std::exchange(m_pkOwner->m_kTurn.fRate, std::max(fRate, kData.m_fMinTurnRate));
}

// A name that the machine lacks holds the owner in no state at all, which the machine reports every frame.
void GoToPoint::HoldActiveState()
{
    AnimationStateMachine* pkMachine = m_pkOwner->GetAnimMachine();
    // The comparison keeps a state that is already current from being forced again every frame.
    if (m_bHoldsAnimation && pkMachine && pkMachine->GetCurrentState() != m_pkActiveState)
        pkMachine->ForceState(m_pkActiveState);
}

void GoToPoint::PostChildUpdate(float)
{
    HoldActiveState();
    // At the rate he started with, a runner who speeds up or is bumped off his arc circles the point for
    // ever.
    if (m_fSavedTurnRate)
        m_pkOwner->m_kTurn.fRate =
            std::max(m_pkOwner->m_kTurn.fRate, GetArcTurnRate(*m_pkOwner, m_kGoal.kPoint, 1.0f));
    if (m_pkOwner->IsOnObstacle())
        HeadFor(*m_pkOwner, m_kGoal.kPoint);
    else
        SteerFor(*m_pkOwner, m_kGoal.kPoint);
    m_fLastDistanceSq = Util_DistanceSquaredXZ(m_pkOwner->GetPosition(), m_kGoal.kPoint);
}

BehaviorStatus GoToPoint::GetMyStatusOnly()
{
    // Measured afresh, not taken from m_fLastDistanceSq, so it also holds before the first update.
    // Height is ignored.
    return CompleteIf(Util_DistanceXZ(m_pkOwner->GetPosition(), m_kGoal.kPoint) <= m_fCompletionDistance);
}

void GoToPoint::RestoreOverrideFlags()
{
    // Emptying the saved value as it is returned makes a second call harmless to a rate set in the
    // meantime.
    if (m_fSavedTurnRate)
        m_pkOwner->m_kTurn.fRate = *std::exchange(m_fSavedTurnRate, std::nullopt);
    Behavior::RestoreOverrideFlags();
}

void GoToPointListInfo::LoadIndividual(const TiXmlElement& kElement)
{
    GoToPointInfo::LoadIndividual(kElement);
    // Loading again replaces the points instead of appending to them.
    m_kPoints.clear();
    for (const TiXmlElement* pkPoint : Children(Child(&kElement, "GoToPointList"), "Point"))
        m_kPoints.push_back(ReadPoint(pkPoint));
}

TiXmlElement& GoToPointListInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = GoToPointInfo::SaveIndividual(kParent);
    TiXmlElement& kList = AddElement(kElement, "GoToPointList");
    for (const PointData& kPoint : m_kPoints)
        WritePoint(kList, kPoint);
    return kElement;
}

GoToPointList::GoToPointList(const GoToPointListInfo& kInfo, Character* pkOwner)
    : GoToPoint(kInfo, pkOwner), m_kPoints(kInfo.m_kPoints)
{
}

void GoToPointList::OnCoreStart()
{
    // The base start sets a goal of a single point, so it must run before the list's goal replaces
    // it.
    GoToPoint::OnCoreStart();
    m_uiIndex = 0;
    if (m_kPoints.empty())
        return;
    m_kGoal = m_kPoints.front();

    SteeringGoal kGoal;
    kGoal.eMode = SteeringGoal::Mode::PointList;
    for (const PointData& kPoint : m_kPoints)
        kGoal.kPoints.push_back(kPoint.kPoint);
    m_pkOwner->SetSteeringGoal(kGoal);
}

// Asking for the status also advances the list, by at most one point a call. With three points,
// arrival at indices 0 and 1 answers Running, and arrival at index 2 answers Complete.
BehaviorStatus GoToPointList::GetMyStatusOnly()
{
    if (m_kPoints.empty())
        return BehaviorStatus::Complete;
    const BehaviorStatus eStatus = GoToPoint::GetMyStatusOnly();
    if (eStatus != BehaviorStatus::Complete || m_uiIndex + 1 >= m_kPoints.size())
        return eStatus;

    m_kGoal = m_kPoints[++m_uiIndex];
    // The steering goal holds its own copy of the points, so its index must move together with
    // m_uiIndex.
    m_pkOwner->m_kSteeringGoal.uiIndex = m_uiIndex;
    return BehaviorStatus::Running;
}

void GoToTargetInfo::LoadIndividual(const TiXmlElement& kElement)
{
    GoToPointInfo::LoadIndividual(kElement);
    const TiXmlElement* pkTarget = Child(&kElement, "GoToTarget");
    if (pkTarget && !ReadPosition(*pkTarget, m_ePosition))
        QM_REPORT("GoToTarget needs a position in its info.\n");
}

TiXmlElement& GoToTargetInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = GoToPointInfo::SaveIndividual(kParent);
    WritePosition(AddElement(kElement, "GoToTarget"), m_ePosition);
    return kElement;
}

void GoToTarget::SetTarget(Character* pkTarget, bool bRecurse)
{
    GoToPoint::SetTarget(pkTarget, bRecurse);
    // A null target counts as given too, and keeps the start from looking up the position.
    m_bTargetGiven = true;
}

void GoToTarget::ClearTarget(bool bRecurse)
{
    GoToPoint::ClearTarget(bRecurse);
    m_bTargetGiven = false;
}

void GoToTarget::OnCoreStart()
{
    GoToPoint::OnCoreStart();
    const PlayerPosition::Enum ePosition = GetInfo<GoToTargetInfo>().m_ePosition;
    // The base's SetTarget leaves m_bTargetGiven false, so each start looks the position up again
    // and can find a different player.
    if (ePosition != PlayerPosition::INVALID && !m_bTargetGiven)
        GoToPoint::SetTarget(World().GetCharacterByPosition(ePosition), true);
    SetTargetGoal(*m_pkOwner, m_pkTarget);
}

void GoToTarget::PostChildUpdate(float fDeltaTime)
{
    // A definition that names no position, with no man handed to it, has nobody to go to.
    if (!m_pkTarget)
        return;
    // Refreshed every frame, so both the steering and the arrival test follow a moving target.
    m_kGoal.kPoint = m_pkTarget->GetPosition();
    GoToPoint::PostChildUpdate(fDeltaTime);
}
