#include "Obstacle/ObstacleBehavior.h"

#include "Obstacle/Obstacle.h"
#include "characters/Character.h"
#include "characters/CharacterTuning.h"
#include "core/framework/QmDebugSystem.h"

void ObstacleBehavior::Start()
{
    InterruptDynamicBehavior::Start();

    // Started again before it has ended, the stack must not take the obstacle's rate for his own.
    if (!m_kSavedTurnRate)
        m_kSavedTurnRate = m_pkOwner->m_kTurn.fRate;
    m_pkOwner->m_kTurn.fRate = m_pkOwner->GetActiveCharacterTuning().kTurn.fObstacleTurnRate;

    ObstacleTraversalState& kTraversal = m_pkOwner->m_kTraversal;
    kTraversal.aiActiveExcludes =
        std::exchange(kTraversal.aiPendingExcludes, ObstacleTraversalState::NO_EXCLUDES);
    for (int iID : kTraversal.aiActiveExcludes)
    {
        if (iID >= 0)
            m_pkOwner->m_kCollisionIgnoreIDs.AddID(iID);
    }
}

void ObstacleBehavior::RestoreOverrideFlags()
{
    ObstacleTraversalState& kTraversal = m_pkOwner->m_kTraversal;
    for (int iID : std::exchange(kTraversal.aiActiveExcludes, ObstacleTraversalState::NO_EXCLUDES))
    {
        if (iID >= 0)
            m_pkOwner->m_kCollisionIgnoreIDs.RemoveID(iID);
    }
    if (m_kSavedTurnRate)
        m_pkOwner->m_kTurn.fRate = *std::exchange(m_kSavedTurnRate, std::nullopt);
    if (kTraversal.pkObstacle)
        kTraversal.pkObstacle->ClearUser(m_pkOwner);

    // Only in part: he may be in the air toward the next obstacle, or standing on a mesa.
    m_pkOwner->ResetPlayData(false);
    InterruptDynamicBehavior::RestoreOverrideFlags();
}

void ObstacleBehavior::AppendBehavior(Ref<Behavior> spNode)
{
    if (!m_pkOwner->IsOnObstacle())
        QM_REPORT("NULL Obs. Pointer on %d.\n", m_pkOwner->GetUniqueID());

    const bool bIdle = !HasCurrentChild();
    InterruptDynamicBehavior::AppendBehavior(spNode);
    // A behaviour that the dog lacks makes no node, and there is nothing to start.
    if (bIdle && spNode)
    {
        QM_REPORT("Empty stack on %d.\n", m_pkOwner->GetUniqueID());
        m_uiCurrentChild = m_kChildren.size() - 1;
        spNode->Start();
    }
}
