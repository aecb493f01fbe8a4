/*
 * Carries out one-shot requests to the owner, the play or the ball when a behaviour's core starts.
 * Each info that has settings reads them from a child element named after its behaviour and writes
 * them back there; OnCoreStart then fetches them and makes a single call on the object concerned.
 * A jump can also take its settings from runtime data, which goes before the info. Bad settings
 * are reported while loading, not when the behaviour runs.
 */
#include "behaviors/actions/Triggers.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "engine/scene/Node.h"
#include "world/Ball.h"

using namespace BehaviorUtil;
using namespace BehaviorXml;

void ChangeRegionInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkRegion = Child(&kElement, "ChangeRegion");
    // An absent element is not an error: the region keeps its default of -1 and nothing is
    // reported.
    if (!pkRegion)
        return;
    if (!QmXml::ProbeAttribute(pkRegion, "RegionID", m_iRegionID))
        QM_REPORT("ChangeRegion has no RegionID");
    else if (m_iRegionID < 0)
        QM_REPORT("Target Region can't be negative.\n");
}

TiXmlElement& ChangeRegionInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    WriteAttribute(AddElement(kElement, "ChangeRegion"), "RegionID", m_iRegionID);
    return kElement;
}

void ChangeRegion::OnCoreStart()
{
    m_pkOwner->TransitionToRegion(GetInfo<ChangeRegionInfo>().m_iRegionID);
}

void ChangePlayStateInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkChange = Child(&kElement, "ChangePlayState");
    if (!pkChange)
        return;
    std::string kState;
    if (!QmXml::ProbeAttribute(pkChange, "State", kState))
    {
        QM_REPORT("Play State must have name.\n");
        return;
    }
    m_eState = PlayManager::GetPlayStateFromString(kState);
    // The lookup's Unknown is replaced at once, so OnCoreStart never requests it and
    // SaveIndividual never writes its name.
    if (m_eState == PlayState::Unknown)
    {
        QM_REPORT("%s is an invalid play state.\n", kState.c_str());
        QM_REPORT("Invalid State.\n");
        // A misspelt state asks for nothing, never for a state that no play has.
        m_eState = PlayState::NullState;
    }
}

TiXmlElement& ChangePlayStateInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    WriteAttribute(AddElement(kElement, "ChangePlayState"), "State", PlayManager::GetPlayStateName(m_eState));
    return kElement;
}

void ChangePlayState::OnCoreStart()
{
    Behavior::OnCoreStart();
    Play().RequestState(GetInfo<ChangePlayStateInfo>().m_eState);
}

void TriggerDesiredSpeedInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    ReadAttribute(Child(&kElement, "TriggerDesiredSpeed"), "Speed", m_iSpeedType);
}

TiXmlElement& TriggerDesiredSpeedInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    WriteAttribute(AddElement(kElement, "TriggerDesiredSpeed"), "Speed", m_iSpeedType);
    return kElement;
}

void TriggerDesiredSpeed::OnCoreStart()
{
    Behavior::OnCoreStart();
    m_pkOwner->SetDesiredSpeedByType(GetInfo<TriggerDesiredSpeedInfo>().m_iSpeedType, false);
}

void TriggerJumpTrajectoryInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    ReadAttribute(Child(&kElement, "TriggerJumpTrajectory"), "Type", m_iJumpType);
}

TiXmlElement& TriggerJumpTrajectoryInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    WriteAttribute(AddElement(kElement, "TriggerJumpTrajectory"), "Type", m_iJumpType);
    return kElement;
}

void TriggerJumpTrajectory::OnCoreStart()
{
    Behavior::OnCoreStart();
    const auto* pkData = GetData<TriggerJumpTrajectoryData>();
    // Stays null unless the data says that it has a landing point, so StartJump can tell a jump to
    // a given spot from a free one.
    const Vec3* pkLandingPoint = pkData && pkData->m_bHasLandingPoint ? &pkData->m_kLandingPoint : nullptr;
    // Only a jump that begins on an obstacle moves the traversal's anchor. This is done before
    // StartJump, so the new anchor is in place when the jump begins.
    if (pkLandingPoint && m_pkOwner->IsOnObstacle())
        m_pkOwner->m_kTraversal.kAnchorPoint = *pkLandingPoint;
    // With data present its jump type wins, even when it brings no landing point; the type from
    // the file counts only when there is no data.
    m_pkOwner->StartJump(pkData ? pkData->m_iJumpType : GetInfo<TriggerJumpTrajectoryInfo>().m_iJumpType,
                         pkLandingPoint);
}

void OrientBallToKick::OnCoreStart()
{
    Behavior::OnCoreStart();
    // The animation is set only when another one is current, so a ball already in SEQ_TUMBLE is
    // not given it again.
    if (Ball& kBall = *World().GetFootball(); kBall.GetAnimation() != Ball::SEQ_TUMBLE)
        kBall.SetAnimation(Ball::SEQ_TUMBLE);
}

void SnapBallToPositionInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkSnap = Child(&kElement, "SnapBallToPosition");
    // An absent element passes silently and leaves the position INVALID; only an element without a
    // readable position is reported.
    if (pkSnap && !ReadPosition(*pkSnap, m_ePosition))
        QM_REPORT("SnapBallToPosition needs a position in its info.\n");
}

TiXmlElement& SnapBallToPositionInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    WritePosition(AddElement(kElement, "SnapBallToPosition"), m_ePosition);
    return kElement;
}

void SnapBallToPosition::OnCoreStart()
{
    constexpr float SNAP_FLIGHT_TIME = 0.3f;
    Behavior::OnCoreStart();
    const Character* pkReceiver =
        World().GetCharacterByPosition(GetInfo<SnapBallToPositionInfo>().m_ePosition);
    // When nobody plays the position, the ball is left as it is.
    if (!pkReceiver)
        return;
    const engine::Node* pkLocator = pkReceiver->GetBallSnapLocator();
    // The locator's world position is preferred, since the throw needs a point in the world; a
    // receiver without a locator is thrown to at its ball attach position.
    const Vec3 kTarget =
        pkLocator ? pkLocator->GetWorldTransform().translate : pkReceiver->GetBallAttachPosition();
    World().GetFootball()->Throw(kTarget, SNAP_FLIGHT_TIME, false, true);
}
