/*
 * Keeps a defender between his target and the goal while the target is behind the line, and goes
 * straight for the target once it has crossed. Each update first settles whether to finish or
 * rush, then steers, then sets speed and animation from the distance that the steering left in
 * m_fLastDistanceSq. That distance runs to the cushion point before the crossing and to the target
 * after it. The info classes load and save the matching XML.
 */
#include "behaviors/movement/FollowTarget.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "characters/animation/AnimationState.h"
#include "characters/animation/AnimationStateMachine.h"
#include "core/config/CharacterConfiguration.h"
#include "core/framework/QmText.h"
#include "world/field/FieldManager.h"

using namespace BehaviorUtil;
using namespace BehaviorXml;

void FollowTargetInfo::LoadIndividual(const TiXmlElement& kElement)
{
    GoToTargetInfo::LoadIndividual(kElement);
    const TiXmlElement* pkFollow = Child(&kElement, "FollowTarget");
    // A missing attribute is reported but does not stop the load. Without the element nothing is
    // reported, and the deactive distance of 0 keeps the owner running, as no distance is below
    // it.
    if (pkFollow && !ReadAttribute(pkFollow, "DeactiveAnimName", m_kDeactiveAnimName))
        QM_REPORT("FollowTarget must have a deactive anim defined.\n");
    if (pkFollow && !ReadAttribute(pkFollow, "DeactiveDist", m_fDeactiveYards))
        QM_REPORT("FollowTarget must have a deactive distance defined.\n");
}

TiXmlElement& FollowTargetInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = GoToTargetInfo::SaveIndividual(kParent);
    TiXmlElement& kFollow = AddElement(kElement, "FollowTarget");
    WriteAttribute(kFollow, "DeactiveAnimName", m_kDeactiveAnimName);
    WriteAttribute(kFollow, "DeactiveDist", m_fDeactiveYards);
    // The behavior's own element goes back, not the nested one, so that a derived info adds its
    // element beside this one.
    return kElement;
}

std::vector<std::string> FollowTargetInfo::GetAnimationReferences() const
{
    // This replaces the base's list, so the active name must be repeated here.
    return {m_kActiveAnimName, m_kDeactiveAnimName};
}

// The hold flag reads m_pkDeactiveState, which must therefore stay declared before it. A name that
// is neither found nor the wildcard still sets the flag.
FollowTarget::FollowTarget(const FollowTargetInfo& kInfo, Character* pkOwner)
    : GoToTarget(kInfo, pkOwner), m_pkDeactiveState(FindAnimation(*pkOwner, kInfo.m_kDeactiveAnimName)),
      m_bHoldsDeactiveState(m_pkDeactiveState || Util_CompareWithWildcard(kInfo.m_kDeactiveAnimName) != 0),
      m_fDeactiveDistance(kInfo.m_fDeactiveYards * UNITS_PER_YARD)
{
    AddActivateFlags(OVERRIDE_ACTIVE);
}

FollowTarget::FollowTarget(const FollowTarget& kSource)
    : GoToTarget(kSource), m_pkDeactiveState(kSource.m_pkDeactiveState),
      m_bHoldsDeactiveState(kSource.m_bHoldsDeactiveState), m_fDeactiveDistance(kSource.m_fDeactiveDistance)
{
}

void FollowTarget::OnCoreStart()
{
    // Clears the result of an earlier run, or a restarted node would be complete at once.
    m_bComplete = false;
    GoToTarget::OnCoreStart();
}

void FollowTarget::PostChildUpdate(float fDeltaTime)
{
    // Tested before the target, so the node can complete even with nobody to follow. The frame in
    // which it completes does no steering.
    if (m_bContinuousFollow && Play().IsBallInTransfer())
    {
        m_bComplete = true;
        return;
    }
    // A play may name a man who is not on the field: the dog then has nobody to follow and stands.
    if (!m_pkTarget || TryToRush())
        return;

    if (Match().IsWorldPointPastLine(m_pkTarget->GetPosition(), World().GetOffenseTeam()->GetPlayDirection()))
        GoToTarget::PostChildUpdate(fDeltaTime);
    else
    {
        const Vec3 kCushionPoint = GetCushionPoint();
        m_pkOwner->SteerToPoint(kCushionPoint);
        // The request leads to the avoidance's steering point, which need not be the cushion point
        // itself, and is relative to the owner.
        m_pkOwner->m_kRequest.kSteering = m_pkOwner->m_kAvoid.kSteeringPoint - m_pkOwner->GetPosition();
        m_fLastDistanceSq = Util_DistanceSquaredXZ(kCushionPoint, m_pkOwner->GetPosition());
    }
    AdjustSpeed();
}

// True means that a rush has taken over and the caller must not steer. The caller has already
// ruled out a null target.
bool FollowTarget::TryToRush()
{
    const PlayerPosition::Enum ePosition = m_pkTarget->GetConfig()->m_kModel.m_eOffensePosition;
    if (ePosition != PlayerPosition::QB &&
        !(ePosition == PlayerPosition::RB && Match().IsConversionKickPlay()))
        return false;
    const Ref<Behavior> spRush = LinkNamedBehavior("PursueAndTackle");
    // An owner whose data has no rush goes on following.
    if (!spRush)
        return false;

    // The rush is looked up before this, so a failed lookup leaves the children as they were. It
    // gets its target before it starts.
    ClearChildren();
    spRush->SetTarget(m_pkTarget, true);
    m_pkOwner->m_pkTarget = m_pkTarget;
    AddChild(spRush);
    InternalStart(0);
    return true;
}

/// Across from the target, on the defence's side of the line. Each position has a depth of its own, so that
/// defenders whose receivers cross do not collide.
Vec3 FollowTarget::GetCushionPoint() const
{
    constexpr float LINEBACKER_DEPTH = 200.0f;
    constexpr float DEPTH_PER_POSITION = 100.0f;
    const int iPosition = m_pkOwner->GetPlayerPosition();
    // LB has rank 0 and a depth of 200, the position numbered one higher has 300, and so on. The
    // safety is ranked just behind DB2 whatever its own number is.
    const int iRank =
        (iPosition == PlayerPosition::S ? PlayerPosition::DB2 + 1 : iPosition) - PlayerPosition::LB;
    const float fDepth = (LINEBACKER_DEPTH + static_cast<float>(iRank) * DEPTH_PER_POSITION) *
                         GetDirectionSign(World().GetOffenseTeam()->GetPlayDirection());

    const Vec3& kLine = Match().GetLineOfScrimmagePoint();
    FieldCoord kYardNorth = Match().GetLineOfScrimmage();
    kYardNorth.fLongitudinal += 1.0f;
    // North is measured by converting a coordinate one yard farther up the field, so no world axis
    // is assumed to run along it.
    const Vec3 kNorth = Util_DirectionXZ(kLine, World().GetFieldManager()->FieldToWorld(kYardNorth));
    const Vec3 kAcross = engine::Cross(kNorth, engine::UNIT_Y);
    // Only the target's sideways offset is kept; its depth drops out. With the offence heading
    // north, a target 500 to one side and 50 behind the line puts a linebacker 500 to that side
    // and 200 beyond the line. The sign of kAcross cancels, as it is used twice.
    return kLine + kAcross * Dot(kAcross, m_pkTarget->GetPosition() - kLine) + kNorth * fDepth;
}

void FollowTarget::AdjustSpeed()
{
    // Squares are compared to avoid a root: with a deactive distance of 300 the owner runs from
    // 90000 upward, the limit included.
    if (m_fLastDistanceSq >= m_fDeactiveDistance * m_fDeactiveDistance)
    {
        Run(*m_pkOwner);
        // The gap used for catching up runs to the target itself, even while the owner is steering
        // for the cushion point.
        if (m_pkOwner->m_bCatchUp)
            m_pkOwner->MatchTargetSpeed(
                *m_pkTarget, engine::Distance(m_pkOwner->GetPosition(), m_pkTarget->GetPosition()), true);
    }
    else if (!IsInAnimation(*m_pkOwner, m_pkDeactiveState))
    {
        m_pkOwner->SetDesiredSpeed(0.0f, false);
        // A name that the machine lacks holds the owner in no state at all, which the machine reports every
        // frame.
        AnimationStateMachine* pkMachine = m_pkOwner->GetAnimMachine();
        if (m_bHoldsDeactiveState && pkMachine)
            pkMachine->ForceState(m_pkDeactiveState);
    }
}

void TargetPlayerByPositionInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkTarget = Child(&kElement, "TargetPlayerByPosition");
    // A definition without this element is accepted silently, since the node does not use the
    // position.
    if (!pkTarget)
        return;
    if (!ReadPosition(*pkTarget, m_ePosition))
        QM_REPORT("Position must have name.\n");
    if (m_ePosition == PlayerPosition::INVALID)
        QM_REPORT("Invalid player position.\n");
}

TiXmlElement& TargetPlayerByPositionInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    WritePosition(AddElement(kElement, "TargetPlayerByPosition"), m_ePosition);
    return kElement;
}
