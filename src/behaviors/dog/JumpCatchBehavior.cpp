/*
 * Takes a dog through a leaping catch in phases, with at most one change of phase per update. The
 * start picks a jump kind, which then selects the tuning for reach, ground speed and trajectory.
 * The dog carries that kind as its jump-catch row from the forced take-off until it lands.
 */
#include "behaviors/dog/JumpCatchBehavior.h"

#include "behaviors/BehaviorUtil.h"
#include "characters/Dog.h"
#include "world/Ball.h"

using namespace BehaviorUtil;

JumpCatchBehavior::JumpCatchBehavior(const JumpCatchBehaviorInfo& kInfo, Character* pkOwner)
    : Behavior(kInfo, pkOwner), m_pkDog(dynamic_cast<Dog*>(pkOwner)),
      m_pkTakeOffState(FindAnimation(*pkOwner, "RunJumpTakeoff")),
      m_pkInAirState(FindAnimation(*pkOwner, "InAirRegular")),
      m_pkLandingState(FindAnimation(*pkOwner, "LandAndRun"))
{
}

void JumpCatchBehavior::OnCoreStart()
{
    Behavior::OnCoreStart();
    // An owner that is not a Dog goes straight to Done, which keeps PostChildUpdate from using the
    // null m_pkDog.
    m_iJumpKind = m_pkDog ? m_pkDog->ClassifyCatchDistance() : Dog::NO_JUMP_CATCH;
    m_ePhase = m_iJumpKind == Dog::NO_JUMP_CATCH ? Phase::Done : Phase::Waiting;
}

void JumpCatchBehavior::PostChildUpdate(float)
{
    // The later phases also wait for the animation asked for by the step before. Without that, a
    // dog not yet off the ground could count as landed.
    if (m_ePhase == Phase::Waiting)
        WaitForReach();
    else if (m_ePhase == Phase::TakeOff && IsInAnimation(*m_pkDog, m_pkTakeOffState))
        TakeOff();
    else if (m_ePhase == Phase::InAir && !m_pkDog->IsAirborne() && IsInAnimation(*m_pkDog, m_pkInAirState))
        Land();
}

void JumpCatchBehavior::WaitForReach()
{
    // Once the ball is no longer on its way, the behaviour completes without a jump.
    if (!Play().IsBallInTransfer())
    {
        m_ePhase = Phase::Done;
        return;
    }
    // Only the distance along the dog's heading counts, so a sideways offset does not delay the
    // leap. With a reach of 3, a target 4 ahead waits and one 2.5 ahead starts the jump, as does
    // one behind the dog, whose distance is negative.
    const float fAhead = Dot(m_pkDog->GetForward(), Flatten(World().GetFootball()->GetTargetPoint() -
                                                            m_pkDog->GetBallAttachPosition()));
    if (fAhead > m_pkDog->GetActiveCharacterTuning().kJumpCatches[m_iJumpKind].fMaxDistanceAtPeak)
        return;
    ForceAnimation(*m_pkDog, m_pkTakeOffState);
    m_pkDog->SetJumpCatchRow(m_iJumpKind);
    m_ePhase = Phase::TakeOff;
}

void JumpCatchBehavior::TakeOff()
{
    const JumpTuning& kJump = m_pkDog->GetActiveCharacterTuning().kJumpCatches[m_iJumpKind];
    RequestAnimation(*m_pkDog, m_pkInAirState);
    m_pkDog->SetSpeed(kJump.fHighFarGroundSpeed);
    m_pkDog->SetJumpTrajectory(kJump.fGravityConst, kJump.fMaxUpSpeed);
    m_ePhase = Phase::InAir;
}

void JumpCatchBehavior::Land()
{
    ForceAnimation(*m_pkDog, m_pkLandingState);
    m_pkDog->SetJumpCatchRow(Dog::NO_JUMP_CATCH);
    m_ePhase = Phase::Done;
}
