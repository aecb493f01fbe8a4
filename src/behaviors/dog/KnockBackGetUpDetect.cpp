#include "behaviors/dog/KnockBackGetUpDetect.h"

#include "behaviors/BehaviorUtil.h"
#include "characters/animation/AnimationStateMachine.h"

using namespace BehaviorUtil;

void KnockBackGetUpDetect::OnCoreStart()
{
    NoInfoBehavior::OnCoreStart();
    m_bArmed = Play().GetEndOfPlayFlags() == 0;
}

BehaviorStatus KnockBackGetUpDetect::GetMyStatusOnly()
{
    // A dog that catches the ball while it is still falling is down at once.
    if (m_pkOwner->FindMessage("stop_trans"))
        m_bArmed = false;
    if (m_bArmed && m_pkOwner->IsBallCarrier())
    {
        Play().SetEndOfPlayFlags(EOP_TACKLE);
        m_bArmed = false;
    }

    if (!m_pkOwner->GetAnimMachine()->GetCurrentStateName().starts_with("DogGetup"))
        return BehaviorStatus::Running;
    m_pkOwner->m_kHit.fSinceKnockback = 0.0f;
    return BehaviorStatus::Complete;
}
