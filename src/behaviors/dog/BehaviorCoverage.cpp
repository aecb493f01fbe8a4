/*
 * Keeps a covering dog ready to break for the ball and lets interrupting behaviours finish first.
 * Derived coverages call the shared frame step and do their own work only when it returns false.
 * Each instance has its own interrupt stack and its own clone of the owner's traversal behaviour,
 * which is started at most once per start of the coverage.
 */
#include "behaviors/dog/BehaviorCoverage.h"

#include "behaviors/BehaviorUtil.h"
#include "world/Ball.h"

using namespace BehaviorUtil;

BehaviorCoverage::BehaviorCoverage(const BehaviorInfo& kInfo, Character* pkOwner)
    : Behavior(kInfo, pkOwner), m_spInterruptStack(DynamicBehavior::CreateSideStack(pkOwner))
{
    AddActivateFlags(OVERRIDE_ACTIVE);
}

// The copy gets a new stack and no traversal behaviour; OnBehaviorStart clones one when it first
// runs.
BehaviorCoverage::BehaviorCoverage(const BehaviorCoverage& kSource)
    : Behavior(kSource), m_spInterruptStack(DynamicBehavior::CreateSideStack(m_pkOwner))
{
}

void BehaviorCoverage::ReleaseChildren()
{
    m_spInterruptStack->Stop();
    m_spTraversal = nullptr;
    ClearChildren();
}

void BehaviorCoverage::Start()
{
    InternalStart(std::exchange(m_bResuming, false) ? m_uiCurrentChild : 0);
}

void BehaviorCoverage::OnBehaviorStart()
{
    if (const Behavior* pkTravBeh = m_pkOwner->GetTraversalBehavior(); !m_spTraversal && QM_ASSERT(pkTravBeh))
        m_spTraversal = pkTravBeh->Clone();
    // Cleared on a resume too, so the next run to the ball starts the traversal again.
    m_bTraversalStarted = false;
    Behavior::OnBehaviorStart();
}

void BehaviorCoverage::OnStop()
{
    m_bResuming = false;
    Behavior::OnStop();
}

void BehaviorCoverage::OnComplete()
{
    m_bResuming = false;
    Behavior::OnComplete();
}

void BehaviorCoverage::OnFail()
{
    m_bResuming = false;
    Behavior::OnFail();
}

void BehaviorCoverage::OnSuspend()
{
    m_bResuming = true;
    Behavior::OnSuspend();
}

bool BehaviorCoverage::UpdateCoverage(float fDeltaTime)
{
    if (m_spInterruptStack->HasChildren())
    {
        m_spInterruptStack->Update(fDeltaTime);
        return true;
    }
    const bool bBallAway = Play().GetState() >= PlayState::BallPassed;
    if (bBallAway)
        RunToBall();
    // Move triggers are checked even with the ball away, so a user can still act during the run to
    // it.
    const bool bMoved = m_pkOwner->IsUserControlled() && m_pkOwner->CheckMoveTriggers();
    return bBallAway || bMoved;
}

void BehaviorCoverage::RunToBall()
{
    // Without a traversal behaviour the dog is still steered; only the start is skipped.
    if (!std::exchange(m_bTraversalStarted, true) && m_spTraversal)
        m_spTraversal->Start();
    m_pkOwner->m_kRequest.kSteering = World().GetFootball()->GetTargetPoint() - m_pkOwner->GetPosition();
    Run(*m_pkOwner);
}

void CoverageUserSwitch::OnCoreStart()
{
    // A computer entry that names no behaviour of the dog's has nobody to take the play's coverage.
    if (m_spData && m_kEntries[COMPUTER_ENTRY])
        m_kEntries[COMPUTER_ENTRY]->SetData(m_spData);
    UserSwitch::OnCoreStart();
}
