// What man and zone coverage have in common.
#pragma once

#include "behaviors/DynamicBehavior.h"
#include "behaviors/flow/ConditionSwitches.h"

/// Sends the dog to the ball once it is passed. The owner counts as active meanwhile.
class BehaviorCoverage : public Behavior
{
public:
    BehaviorCoverage(const BehaviorInfo& kInfo, Character* pkOwner);
    BehaviorCoverage(const BehaviorCoverage& kSource);

    void ReleaseChildren() override;
    void Start() override;
    void OnComplete() override;
    void OnFail() override;

protected:
    void OnBehaviorStart() override;
    BehaviorStatus GetMyStatusOnly() override { return BehaviorStatus::Running; }
    void OnStop() override;
    void OnSuspend() override;

    /// The frame step of every coverage. True when it drove the dog, which leaves nothing else to do.
    bool UpdateCoverage(float fDeltaTime);

    /// Behaviours that run to their end before the coverage goes on.
    Ref<DynamicBehavior> m_spInterruptStack;
    bool m_bTraversalStarted = false;

private:
    void RunToBall();

    Ref<Behavior> m_spTraversal;
    bool m_bResuming = false;
};

/// A user switch that hands the play's coverage data to its computer entry.
class CoverageUserSwitch : public UserSwitch
{
public:
    using UserSwitch::UserSwitch;

protected:
    void OnCoreStart() override;
};
