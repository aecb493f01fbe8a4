/*
 * Walks a character along linked waypoints, one node for each. A node aims at its waypoint and,
 * once within the outer radius, queues the waypoint's actions and then a new node for the next
 * waypoint, so the path continues through the owner's queue. The direction of travel lives on the
 * owner, in m_bPathForward and m_bMoveBackwards, and so passes from node to node. The movement is
 * not a child of the node, which therefore starts, updates, suspends and stops it by hand.
 */
#include "behaviors/movement/GoToWayPoint.h"

#include "behaviors/BehaviorMessages.h"
#include "behaviors/BehaviorUtil.h"
#include "behaviors/flow/ParallelBehavior.h"
#include "behaviors/flow/PostMsgBehavior.h"
#include "behaviors/movement/AimToPoint.h"
#include "characters/npc/Dominion.h"
#include "core/framework/MessageDispatcher.h"

namespace
{
// Larger than the arrival radius, so that the next node is normally queued before the movement
// finishes.
constexpr float PROCESS_RADIUS = 100.0f;
constexpr float ARRIVAL_RADIUS = 20.0f;
constexpr float KEEP_SPEED = -1.0f;

template <class Node, class... Arguments>
Ref<Node> MakeNamed(const char* pszName, Arguments... arguments)
{
    auto spNode = MakeRef<Node>(arguments...);
    spNode->SetName(pszName);
    return spNode;
}

bool IsPingPong(const WayPoint& kWayPoint)
{
    // A waypoint outside any region does not ping-pong.
    return kWayPoint.pkRegion && kWayPoint.pkRegion->m_bPingPong;
}
} // namespace

Ref<GoToWayPoint> GoToWayPoint::Create(Character* pkOwner, WayPoint* pkWayPoint, bool bMoveBackwards)
{
    auto spNode = MakeRef<GoToWayPoint>(pkOwner);
    // Initialize builds the movement that the start and the updates use, so it cannot be left out.
    // The node is returned without being started.
    spNode->Initialize();
    spNode->SetData(MakeRef<GoToWayPointData>(pkWayPoint, bMoveBackwards));
    return spNode;
}

void GoToWayPoint::Initialize()
{
    NoInfoBehavior::Initialize();
    m_spMovement = MakeNamed<Behavior>("GTWP_Movment", m_pkOwner);
    m_spAim = MakeNamed<AimToPoint>("GTWP_AIM2Pt", m_pkOwner);
    // The traversal stands ahead of the aim in the sequence.
    m_spMovement->AddChild(m_pkOwner->GetTraversalBehavior());
    m_spMovement->AddChild(m_spAim);
}

void GoToWayPoint::OnCoreStart()
{
    NoInfoBehavior::OnCoreStart();
    const auto* pkData = GetData<GoToWayPointData>();
    if (!m_spData)
        QM_REPORT("Behavior data can not be null.\n");
    else if (!pkData)
        QM_REPORT("Invalid data type.\n");
    m_pkWayPoint = pkData ? pkData->m_pkWayPoint : nullptr;
    // With missing or mistyped data the movement is never started, and Update and GetStatus test
    // for the null waypoint.
    if (!m_pkWayPoint)
        return;

    m_pkOwner->m_bMoveBackwards = pkData->m_bMoveBackwards;
    auto spGoal = MakeRef<AimToPointData>();
    spGoal->kPoint = m_pkWayPoint->GetPosition();
    spGoal->fSpeedMult = KEEP_SPEED;
    spGoal->m_fArrivalRadius = ARRIVAL_RADIUS;
    // The aim node was built without an info, so its data must be set before the movement starts.
    m_spAim->SetData(spGoal);
    m_spMovement->Start();
}

void GoToWayPoint::Stop()
{
    // Until the core start has run, the movement has not been started and must be left alone.
    if (!m_bCoreStartPending)
        m_spMovement->Stop();
    NoInfoBehavior::Stop();
}

void GoToWayPoint::Suspend()
{
    if (!m_bCoreStartPending)
        m_spMovement->Suspend();
    NoInfoBehavior::Suspend();
}

void GoToWayPoint::Update(float fDeltaTime)
{
    if (!m_pkWayPoint)
        return;
    // Processed once only, or every frame inside the radius would queue the actions and the next
    // node again. It comes before the movement's update, which may bring the arrival.
    if (!m_bProcessed &&
        Util_DistanceXZ(m_pkWayPoint->GetPosition(), m_pkOwner->GetPosition()) <= PROCESS_RADIUS)
    {
        ProcessWayPoint();
        m_bProcessed = true;
    }
    m_spMovement->Update(fDeltaTime);
}

/// A node without a waypoint has nowhere to go, and stands until it is stopped.
BehaviorStatus GoToWayPoint::GetStatus()
{
    const BehaviorStatus eStatus = m_pkWayPoint ? m_spMovement->GetStatus() : BehaviorStatus::Running;
    // Arrival alone is not enough: completing before the waypoint is processed would end the path,
    // with no next node queued. Other statuses pass through unchanged.
    return eStatus == BehaviorStatus::Complete ? CompleteIf(m_bProcessed) : eStatus;
}

void GoToWayPoint::ProcessWayPoint()
{
    // The flip comes first because both queueing steps read the new direction. An owner going
    // forward into a reversing waypoint is sent to pkPrev next.
    if (m_pkWayPoint->bReverse)
        m_pkOwner->m_bPathForward = !m_pkOwner->m_bPathForward;
    QueueActions();
    if (!m_pkOwner->IsInScriptMode())
    {
        auto spNews = std::make_unique<WayPointMessageData>();
        spNews->m_pkSender = m_pkOwner;
        spNews->m_pkWayPoint = m_pkWayPoint;
        MessageDispatcher::PostMessage("EnteringWypt", m_pkOwner, std::move(spNews));
    }
    // Queued after the actions, so that they stand ahead of the next leg.
    QueueNextWayPoint();
}

void GoToWayPoint::QueueActions()
{
    const bool bTurnAround = m_pkWayPoint->bReverse && IsPingPong(*m_pkWayPoint);
    // Avoids queueing an empty node for a plain waypoint.
    if (m_pkWayPoint->kMessages.empty() && m_pkWayPoint->kBehaviors.empty() && !bTurnAround)
        return;

    auto spActions = MakeNamed<ParallelBehavior>("GTWP_Prll_Nde", m_pkOwner);
    if (!m_pkWayPoint->kMessages.empty())
        spActions->AddParallelBehavior(CreateMessages(), true);
    // The path direction is already flipped here: an owner who came forward now has it false and
    // is set to move backwards. QueueNextWayPoint works out the same value for the next node.
    if (bTurnAround)
        spActions->AddParallelBehavior(
            MakeNamed<SetMovementDirection>("GTWP_SMD", m_pkOwner, !m_pkOwner->m_bPathForward), true);
    if (!m_pkWayPoint->kBehaviors.empty())
        spActions->AddParallelBehavior(CreateNamedActions(), true);
    m_pkOwner->QueueBehavior(spActions);
}

Ref<Behavior> GoToWayPoint::CreateMessages() const
{
    auto spMessages = MakeNamed<ParallelBehavior>("GTWP_Prll_Msg", m_pkOwner);
    for (const std::string& kMessage : m_pkWayPoint->kMessages)
        spMessages->AddParallelBehavior(MakeRef<PostMsgBehavior>(m_pkOwner, kMessage), true);
    return spMessages;
}

Ref<Behavior> GoToWayPoint::CreateNamedActions() const
{
    auto spSequence = MakeNamed<Behavior>("GTWP_GenBehs", m_pkOwner);
    for (const std::string& kName : m_pkWayPoint->kBehaviors)
    {
        // A clone is queued, so the owner's named behavior stays unused and can serve again. An
        // unknown name is reported and skipped, and the rest still run.
        if (const Behavior* pkAction = m_pkOwner->GetNamedBehavior(kName))
            spSequence->AddChild(pkAction->Clone());
        else
            QM_REPORT_IN("GoToWayPoint::ProcessWayPoint",
                         "Fail to look up behavior with name %s on character %s.\n", kName.c_str(),
                         m_pkOwner->GetModelString());
    }
    return spSequence;
}

void GoToWayPoint::QueueNextWayPoint()
{
    const bool bForward = m_pkOwner->m_bPathForward;
    WayPoint* pkNext = bForward ? m_pkWayPoint->pkNext : m_pkWayPoint->pkPrev;
    // The end of the path: nothing is queued, and the chain of nodes stops here.
    if (!pkNext)
        return;
    // Backward movement is decided by the region of the waypoint just reached, not of the next
    // one.
    const Ref<GoToWayPoint> spNext = Create(m_pkOwner, pkNext, !bForward && IsPingPong(*m_pkWayPoint));
    spNext->SetName("GTWP_PWP_NxtWP");
    m_pkOwner->QueueBehavior(spNext);
}

void SetMovementDirection::OnCoreStart()
{
    NoInfoBehavior::OnCoreStart();
    // Takes effect when the queued actions start, not when the waypoint is processed.
    m_pkOwner->m_bMoveBackwards = m_bBackwards;
}
