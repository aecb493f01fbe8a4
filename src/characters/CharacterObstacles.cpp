// A character's side of the obstacles: finding one, running up to it, and carrying out its instructions.
#include "characters/Character.h"

#include "Obstacle/ObstacleBehavior.h"
#include "Obstacle/ObstacleManager.h"
#include "behaviors/BehaviorMath.h"
#include "behaviors/flow/ConditionSwitches.h"
#include "behaviors/flow/ParallelBehavior.h"
#include "behaviors/flow/PostMsgBehavior.h"
#include "behaviors/movement/TraversalNodes.h"
#include "characters/CharacterTuning.h"
#include "core/framework/QmDebugSystem.h"
#include "match/PlayManager.h"
#include "world/WorldManager.h"
#include "world/field/FieldManager.h"

namespace
{
constexpr float APPROACH_RADIUS = 35.0f;

template <class UserNode, class ComputerNode>
Ref<Behavior> CreateWatcher(Character* pkOwner)
{
    const Ref<UserSwitch> spSwitch = MakeRef<UserSwitch>(pkOwner);
    spSwitch->AddSwitchBehavior(UserSwitch::USER_ENTRY, MakeRef<UserNode>(pkOwner));
    spSwitch->AddSwitchBehavior(UserSwitch::COMPUTER_ENTRY, MakeRef<ComputerNode>(pkOwner));
    return spSwitch;
}

Ref<Behavior> CloneOf(const Behavior* pkBehavior)
{
    return pkBehavior ? pkBehavior->Clone() : nullptr;
}
} // namespace

// Turns nobody: it files a search request that stays up until UpdateObstacleUse, the search timer
// or ExitObstacle lowers it. The facing comes from the field's heading for the play direction, not
// from where the character looks.
void Character::SetMoveOrientation(ObstacleSearchMode eMode, float fRange, float fViewAngle)
{
    m_kSearch.bSearching = true;
    m_kSearch.eMode = eMode;
    m_kSearch.fRange = fRange;
    m_kSearch.fViewAngle = fViewAngle;
    m_kSearch.bForwardOnly = m_kSearch.bConsiderBasic = true;
    m_kSearch.bApproachLatch = false;

    const FieldManager& kField = *WorldManager::GetInstance()->GetFieldManager();
    m_kSearch.kFacing =
        engine::RotationY(kField.GetFieldHeading(m_kFieldPosition, GetPlayDirection())) * engine::UNIT_Z;
}

bool Character::TickObstacleSearchTimer(float fDeltaTime)
{
    // Adopted only while no point is set; copying it on each tick would undo the steps
    // CheckObstacleApproach has already made.
    if (!m_kSearch.kTargetPoint && m_kSearch.kCandidate.pkObstacle)
        m_kSearch.kTargetPoint = m_kSearch.kCandidate.kApproachPoint;

    if (m_kSearch.kTargetPoint)
    {
        m_kSearch.fTimer = 0.0f;
    }
    else if ((m_kSearch.fTimer -= fDeltaTime) < 0.0f)
    {
        m_kSearch.fTimer = GetActiveCharacterTuning().kPROP_USE_Checks.kElse.fCooldown;
        return false;
    }
    m_kSearch.bSearching = false;
    return true;
}

// True while there is still ground to cover. Without a guide the run has two legs, first to the
// candidate's approach point and then to its target point; a guide may put points of its own in
// between.
bool Character::CheckObstacleApproach(Obstacle* pkGuide)
{
    if (!m_kSearch.kTargetPoint)
        return false;

    const ObstacleCandidate& kCandidate = m_kSearch.kCandidate;
    // Refers into the optional itself, so the assignments below move the stored goal. ExitObstacle
    // resets that optional, after which only bArrived may be read.
    Vec3& kTarget = *m_kSearch.kTargetPoint;
    const bool bArrived = Util_DistanceXZ(GetPosition(), kTarget) < APPROACH_RADIUS ||
                          IsPointInsideTurnCircle(kTarget, APPROACH_RADIUS);
    if (kTarget == kCandidate.kTargetPoint)
    {
        if (bArrived)
            ExitObstacle(kCandidate.pkObstacle, true);
        return !bArrived;
    }

    if (!pkGuide)
    {
        if (bArrived)
            kTarget = kCandidate.kTargetPoint;
    }
    else if (std::exchange(m_kSearch.bApproachLatch, false) || bArrived)
    {
        // The latch is tested ahead of arrival so that it is used up in either case; left
        // standing, it would skip a further point on the next tick. When the guide has no point,
        // the goal goes from the approach point to the target point, and from elsewhere back to
        // the approach point.
        if (const Vec3* pkNext = pkGuide->GetApproachPoint(this, kCandidate.kApproachPoint))
            kTarget = *pkNext;
        else
            kTarget =
                kTarget == kCandidate.kApproachPoint ? kCandidate.kTargetPoint : kCandidate.kApproachPoint;
    }
    return true;
}

void Character::ExitObstacle(const Obstacle* pkObstacle, bool bMarkVisited)
{
    m_kSearch.bSearching = false;
    Obstacle* pkChosen = m_kSearch.kCandidate.pkObstacle;
    if (pkChosen)
    {
        // Called with obstacle 5 while 7 is chosen, the choice stands unless 5 excludes 7; a null
        // argument leaves a choice in place too. By then bSearching is already down.
        if (!pkObstacle ||
            (pkObstacle->GetID() != pkChosen->GetID() && !pkObstacle->ExcludesID(pkChosen->GetID())))
            return;
        if (bMarkVisited)
            pkChosen->MarkVisited(this);
    }
    // Also without an obstacle: a target point left behind would keep him from ever searching again.
    m_kSearch.kCandidate.pkObstacle = nullptr;
    m_kSearch.kTargetPoint.reset();
}

bool Character::CanEnterObstacles() const
{
    const PlayState eState = PlayManager::GetInstance()->GetState();
    // Relies on the order of the PlayState enumerators: a state inserted between these two counts
    // as live play.
    const bool bLive = eState >= PlayState::QBPossession && eState <= PlayState::DefenderPossession;
    return (m_bScriptMode || bLive) && (!IsSpecialTerrainKind(m_eTerrainKind) || IsAirborne()) &&
           m_kMotion.fPlanarSpeed > 0.0f;
}

void Character::UpdateObstacleUse()
{
    if (CanEnterObstacles())
    {
        ObstacleManager::GetInstance()->UpdateCharacter(this);
        // The request is let go once the obstacle step has read it: dropped before, it would never be heard.
        m_kSearch.bSearching = false;
        if (m_kTraversal.eRequest != ObstacleRequest::None)
        {
            ProcessObstacleRequest();
            m_kTraversal.pkObstacle->SetUser(this);
            // A forced facing still running would override his steering on the obstacle for up to
            // a second.
            m_kForcedFacing = {};
        }
    }
    // Kept apart from the entry test, so a character already on an obstacle is still updated when
    // he stands still or the play is no longer live.
    if (IsOnObstacle() && m_kTraversal.pkObstacle->UpdateUser(this))
        ProcessObstacleRequest();
}

int Character::ProcessObstacleRequest()
{
    // Taken out as it is read, so one request builds one behaviour.
    const ObstacleRequest eRequest = std::exchange(m_kTraversal.eRequest, ObstacleRequest::None);
    if (eRequest != ObstacleRequest::Append && eRequest != ObstacleRequest::Push)
        return static_cast<int>(eRequest) - 3;

    const Ref<Behavior> spBehavior = CreateAnObstacleBehavior(m_kTraversal.kRootEntry);
    m_bObsBehActive = true;
    spBehavior->SetName(eRequest == ObstacleRequest::Append ? "OABN" : "ORBN");
    if (eRequest == ObstacleRequest::Append)
        m_spObsBeh->AppendBehavior(spBehavior);
    else
        m_spObsBeh->PushBehavior(spBehavior);
    return 0;
}

Ref<Behavior> Character::CreateAnObstacleBehavior(const NamedBehaviorData& kEntry)
{
    const Ref<Behavior> spBehavior = BuildObstacleNode(kEntry);
    if (spBehavior)
        spBehavior->SetData(kEntry.spData);
    return spBehavior;
}

// Recurses through CreateAnObstacleBehavior: containers call it for each child, and so a node at
// any depth gets its own entry's data.
Ref<Behavior> Character::BuildObstacleNode(const NamedBehaviorData& kEntry)
{
    switch (kEntry.eCode)
    {
    case OBC_SEQUENCE:
    {
        const Ref<Behavior> spSequence = MakeRef<Behavior>(this);
        for (const NamedBehaviorData& kChild : kEntry.kChildren)
            spSequence->AddChild(CreateAnObstacleBehavior(kChild));
        return spSequence;
    }
    case OBC_PARALLEL:
    {
        const Ref<ParallelBehavior> spParallel = MakeRef<ParallelBehavior>(this);
        for (const NamedBehaviorData& kChild : kEntry.kChildren)
            spParallel->AddParallelBehavior(CreateAnObstacleBehavior(kChild), kChild.bCompletionNeeded);
        return spParallel;
    }
    case OBC_DECISION_WATCHER:
        return CreateWatcher<UserDecisionDetect, AIDecisionDetect>(this);
    case OBC_DEVIATION_WATCHER:
        return CreateWatcher<UserDeviationDetect, AIDeviationDetect>(this);
    case OBC_POST_MESSAGE:
        return MakeRef<PostMsgBehavior>(this);
    case OBC_TRAVERSAL:
        // Clones the same prototype as OBC_REGISTERED_TRAVERSAL; the difference is that a missing
        // one is asserted here.
        QM_ASSERT_IN("Character::CreateAnObstacleBehavior", m_kRegistered.pkTraversal, "pkTravBeh");
        return CloneOf(m_kRegistered.pkTraversal);
    case OBC_WAIT_TILL_NEAR:
        return MakeRef<WaitTillNearPoint>(this);
    case OBC_GO_FOR_A_RIDE:
        return MakeRef<GoForARide>(this);
    case OBC_SPEED_SPRINT:
        return MakeRef<HardSetSpeedMult>(this, m_kRatings.fSprintRatio);
    case OBC_SPEED_RUN:
        return MakeRef<HardSetSpeedMult>(this, 1.0f);
    case OBC_SPEED_WALK:
        return MakeRef<HardSetSpeedMult>(this, m_kRatings.fWalkRatio);
    case OBC_SPEED_STOP:
        return MakeRef<HardSetSpeedMult>(this, 0.0f);
    default:
        // A clone, because SetData then hands it this entry's data and the registered behaviour
        // must stay usable for other entries. With nothing registered the result is null.
        return CloneOf(GetRegisteredBehavior(kEntry.eCode));
    }
}

Behavior* Character::GetRegisteredBehavior(ObstacleBehaviorCode eCode) const
{
    if (eCode == OBC_PREPARE)
        return m_kRegistered.pkPrepare;
    if (eCode == OBC_REGISTERED_TRAVERSAL)
        return m_kRegistered.pkTraversal;
    // OBC_REGISTERED + 2 gives slot 2; a code below OBC_REGISTERED or past the last tag gives null
    // instead of reading outside the array.
    const int iTag = eCode - OBC_REGISTERED;
    return iTag >= 0 && iTag < NUM_OBSTACLE_BEHAVIOR_TAGS ? m_kRegistered.apkObstacle[iTag] : nullptr;
}
