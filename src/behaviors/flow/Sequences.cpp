/*
 * Gives one definition the active flag, and turns a sequence's failure into a fresh start once the
 * base has handled it.
 */
#include "behaviors/flow/Sequences.h"

#include "characters/CharacterState.h"
#include "core/framework/QmDebugSystem.h"

CharSysOverrideInfo::CharSysOverrideInfo()
{
    SetActivateFlags(OVERRIDE_ACTIVE);
}

BehaviorType CharSysOverrideInfo::GetType() const
{
    if (!(GetActivateFlags() & OVERRIDE_ACTIVE))
        QM_REPORT("SysOverride flag not handled");
    return BehaviorType::MakeActive;
}

void ResetOnFail::OnFail()
{
    Behavior::OnFail();
    Start();
}
