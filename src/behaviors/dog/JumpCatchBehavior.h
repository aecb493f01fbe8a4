// A dog's leap for a pass.
#pragma once

#include "behaviors/Behavior.h"

class AnimationState;
class Dog;

using JumpCatchBehaviorInfo = BehaviorInfo;

/// Waits until the ball's target is within reach of the leap that suits its distance, then jumps.
class JumpCatchBehavior : public Behavior
{
public:
    JumpCatchBehavior(const JumpCatchBehaviorInfo& kInfo, Character* pkOwner);

    Ref<Behavior> Clone() const override { return MakeRef<JumpCatchBehavior>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override { return CompleteIf(m_ePhase == Phase::Done); }

private:
    enum class Phase
    {
        Waiting,
        TakeOff,
        InAir,
        Done
    };

    void WaitForReach();
    void TakeOff();
    void Land();

    Dog* m_pkDog = nullptr;
    AnimationState* m_pkTakeOffState = nullptr;
    AnimationState* m_pkInAirState = nullptr;
    AnimationState* m_pkLandingState = nullptr;
    Phase m_ePhase = Phase::Waiting;
    int m_iJumpKind = -1; ///< the block of the dog's jump-catch tuning
};
