/*
 * Sets the owner running at its base turn rate, and gives back the rate it had when the override
 * flags are restored.
 */
#include "behaviors/control/ControlRun.h"

#include "behaviors/BehaviorUtil.h"

void ControlRun::OnCoreStart()
{
    Behavior::OnCoreStart();
    m_fSavedTurnRate = std::exchange(m_pkOwner->m_kTurn.fRate, m_pkOwner->m_kTurn.fBaseRate);
    BehaviorUtil::Run(*m_pkOwner);
}

void ControlRun::RestoreOverrideFlags()
{
    // The exchange empties the saved rate, so a second call cannot write an old rate over a newer
    // one.
    if (m_fSavedTurnRate)
        m_pkOwner->m_kTurn.fRate = *std::exchange(m_fSavedTurnRate, std::nullopt);
    Behavior::RestoreOverrideFlags();
}
