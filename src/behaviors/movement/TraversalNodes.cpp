/*
 * Carries out the steps of an obstacle traversal, mostly through the owner's m_kTraversal. The
 * detecting nodes write the wanted direction there while they run, and clear it when they start.
 * The ride node decides once, at its start, whether the deck is in reach; it then either boards or
 * completes, and its clean-up undoes only a ride that was boarded. The remaining nodes wait for a
 * point to come near and set a speed outright.
 */
#include "behaviors/movement/TraversalNodes.h"

#include "Obstacle/Obstacle.h"
#include "Obstacle/ObstacleMessages.h"
#include "behaviors/BehaviorUtil.h"
#include "characters/npc/NonPlayableCharacter.h"
#include "core/config/TuningData.h"
#include "core/framework/MessageDispatcher.h"
#include "engine/scene/Node.h"
#include "input/InputManager.h"

using namespace BehaviorUtil;

void DecisionDetect::OnBehaviorStart()
{
    m_pkOwner->m_kTraversal.eDecision = PathChoice::None;
}

// Turns each control scheme into one signed angle, positive to the left, so that PostChildUpdate
// needs a single comparison. When left and right are both pressed, left wins.
float UserDecisionDetect::GetSteeringAngle() const
{
    const InputManager& kInput = InputManager::GetInstance();
    const ObstacleTuning& kTuning = TuningData::GetInstance()->m_kGeneral.m_kObstacleTuning;
    // An owner without a controlling user has a negative index here, which is read as user 0.
    const int iUser = std::max(m_pkOwner->GetControllingUser(), 0);
    switch (kInput.GetControlScheme())
    {
    case CONTROL_SCHEME_POINTER:
        return Util_SignedAngleXZ(m_pkOwner->GetForward(),
                                  kInput.GetPointerWorldPoint(iUser) - m_pkOwner->GetPosition());
    case CONTROL_SCHEME_IR:
        if (m_pkOwner->CheckInputEvent(PLAYER_MOVE_LEFT))
            return kTuning.m_fIrAngleMult * kInput.GetTriggerValue(iUser, PLAYER_MOVE_LEFT);
        return m_pkOwner->CheckInputEvent(PLAYER_MOVE_RIGHT)
                   ? -kTuning.m_fIrAngleMult * kInput.GetTriggerValue(iUser, PLAYER_MOVE_RIGHT)
                   : 0.0f;
    default:
        // Buttons have no angle of their own, so they return exactly the threshold, which the
        // inclusive comparisons in PostChildUpdate accept.
        if (m_pkOwner->CheckInputEvent(PLAYER_IMPULSE_LEFT))
            return kTuning.m_fDecisionTriggerAngle;
        return m_pkOwner->CheckInputEvent(PLAYER_IMPULSE_RIGHT) ? -kTuning.m_fDecisionTriggerAngle : 0.0f;
    }
}

void UserDecisionDetect::PostChildUpdate(float)
{
    const float fThreshold = TuningData::GetInstance()->m_kGeneral.m_kObstacleTuning.m_fDecisionTriggerAngle;
    const float fAngle = GetSteeringAngle();
    // The decision is written anew at each update, so letting go of the controls takes it back.
    // With a threshold of 0.5, an angle of 0.5 means left, -0.7 right and 0.2 none.
    PathChoice& eDecision = m_pkOwner->m_kTraversal.eDecision;
    if (fAngle >= fThreshold)
        eDecision = PathChoice::Left;
    else
        eDecision = fAngle <= -fThreshold ? PathChoice::Right : PathChoice::None;
}

void AIDecisionDetect::PostChildUpdate(float)
{
    m_pkOwner->m_kTraversal.eDecision = PathChoice::None;
}

void DeviationDetect::OnBehaviorStart()
{
    m_pkOwner->m_kTraversal.eDeviation = PathChoice::None;
}

void UserDeviationDetect::PostChildUpdate(float)
{
    if (!m_pkOwner->CheckInputEvent(SPECIAL_MODIFIER))
        return;
    // Unlike the decision, a deviation stays once it is written: an update without input leaves it
    // alone, and only another direction or a new start of the node replaces it.
    PathChoice& eDeviation = m_pkOwner->m_kTraversal.eDeviation;
    if (m_pkOwner->CheckInputEvent(PLAYER_IMPULSE_LEFT))
        eDeviation = PathChoice::Left;
    else if (m_pkOwner->CheckInputEvent(PLAYER_IMPULSE_RIGHT))
        eDeviation = PathChoice::Right;
    else if (m_pkOwner->CheckInputEvent(PLAYER_IMPULSE_UP))
        eDeviation = PathChoice::Up;
}

/// Unusable data completes the wait, so that the character does not stay on the obstacle for good.
BehaviorStatus WaitTillNearPoint::GetMyStatusOnly()
{
    // Data that has not been set yet keeps the node running; data of another kind completes it
    // below.
    if (!m_spData)
        return BehaviorStatus::Running;
    const auto* pkData = GetData<WaitTillNearPointData>();
    if (!pkData)
    {
        QM_REPORT("Invalid data.\n");
        return BehaviorStatus::Complete;
    }
    if (pkData->m_fDistance < 0.0f && pkData->m_fTime < 0.0f)
    {
        QM_REPORT("Invalid completion criteria.\n");
        return BehaviorStatus::Complete;
    }
    // A negative distance means that the radius comes from the time and the current speed: at
    // speed 6 with a time of 0.5 the wait ends within 3 units. The radius is worked out at each
    // query, so it follows changes of speed.
    const float fNear =
        pkData->m_fDistance < 0.0f ? m_pkOwner->m_fCurrentSpeed * pkData->m_fTime : pkData->m_fDistance;
    return CompleteIf(Util_DistanceXZ(pkData->m_kPoint, m_pkOwner->GetPosition()) < fNear);
}

GoForARide::GoForARide(Character* pkOwner) : NoInfoBehavior(pkOwner)
{
    // A kind whose data names no traversal has none to copy; the misspelt name was reported when it was read.
    if (const Behavior* pkTravBeh = pkOwner->GetTraversalBehavior())
        AddChild(pkTravBeh->Clone());
}

void GoForARide::OnBehaviorStart()
{
    m_bDone = !IsRideInReach();
    if (m_bDone)
        Run(*m_pkOwner);
    else
        Board();
}

bool GoForARide::IsRideInReach() const
{
    // The distance is measured in the ground plane, so the height of the deck above or below the
    // character plays no part.
    const ObstacleTraversalState& kTraversal = m_pkOwner->m_kTraversal;
    // The terrain flag outlives the obstacle that gave it, and a field may name a driver who is nobody:
    // without an obstacle, a driver and his deck there is nothing to board.
    return (kTraversal.uiPathFlags & PF_ON_ARTIFICIAL_TERRAIN) && kTraversal.pkObstacle &&
           kTraversal.pkRideDriver && kTraversal.pkArtificialTerrainObject &&
           Util_DistanceXZ(kTraversal.pkArtificialTerrainObject->GetWorldTransform().translate,
                           m_pkOwner->GetPosition()) <= kTraversal.fArtificialTerrainRadius;
}

void GoForARide::Board()
{
    ObstacleTraversalState& kTraversal = m_pkOwner->m_kTraversal;
    m_pkOwner->SetSpeed(0.0f);
    // The reversed mark of an earlier ride must go before the driver is looked at, or it would
    // outlast a change to a driver who moves forwards.
    kTraversal.uiPathFlags &= ~PF_RIDING_REVERSED;
    kTraversal.uiPathFlags |= PF_RIDING;
    if (kTraversal.pkRideDriver->m_bMoveBackwards)
        kTraversal.uiPathFlags |= PF_RIDING_REVERSED;
    // The offset is taken along the world's axes and without height, from the deck's position at
    // the moment of boarding.
    kTraversal.kRideOffset = Flatten(m_pkOwner->GetPosition() -
                                     kTraversal.pkArtificialTerrainObject->GetWorldTransform().translate);

    // The driver that a field names may be one of the dogs, who has no ride to stop.
    if (auto* pkVehicle = dynamic_cast<NonPlayableCharacter*>(kTraversal.pkRideDriver))
        pkVehicle->StopRide();
    MessageDispatcher::PostMessage("TakeMeAway", kTraversal.pkRideDriver);
    MessageDispatcher::PostMessage("RiderOnBoard", kTraversal.pkObstacle);

    auto spEntry = std::make_unique<ObsEntryMsgData>();
    spEntry->m_pkSender = m_pkOwner;
    spEntry->m_pkObstacle = kTraversal.pkObstacle;
    spEntry->m_fRate = kTraversal.pkObstacle->GetArfScale(m_pkOwner);
    MessageDispatcher::BroadcastMessage(MSG_OBSTACLE_ENTERED, std::move(spEntry));
}

void GoForARide::RestoreOverrideFlags()
{
    // A ride that was out of reach changed nothing on the owner, so there is nothing to put back.
    // The flag is cleared at the same time.
    if (std::exchange(m_bDone, false))
        return;

    ObstacleTraversalState& kTraversal = m_pkOwner->m_kTraversal;
    // A rider who jumps off sideways goes on at the driver's speed; otherwise the zero speed set
    // by Board stays.
    if (kTraversal.uiPathFlags & PF_SIDEWAYS_JUMP_OFF)
        m_pkOwner->SetSpeed(kTraversal.pkRideDriver->m_fCurrentSpeed);
    m_pkOwner->m_kRequest.kMove += engine::UNIT_Z;
    // Only the riding mark goes here; PF_RIDING_REVERSED stays set until the next Board clears it.
    kTraversal.uiPathFlags &= ~PF_RIDING;
    // The deck must carry the rider while it takes off.
    kTraversal.fArtificialTerrainRadius *= 2.0f;
}

void HardSetSpeedMult::OnCoreStart()
{
    NoInfoBehavior::OnCoreStart();
    // The factor applies to the base speed and not to the current one, so starting the node again
    // does not compound it: base 5 and factor 1.5 give 7.5 each time.
    m_pkOwner->SetSpeed(m_pkOwner->m_fBaseSpeed * m_fMultiplier);
}
