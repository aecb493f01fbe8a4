#include "behaviors/flow/Sequences.h"

#include "characters/CharacterState.h"
#include "core/framework/QmDebugSystem.h"

CharSysOverrideInfo::CharSysOverrideInfo()
{
    SetActivateFlags(OVERRIDE_ACTIVE);
}

CharSysOverride::CharSysOverride(const CharSysOverrideInfo& kInfo, Character* pkOwner)
    : Behavior(kInfo, pkOwner)
{
    if (!(kInfo.GetActivateFlags() & OVERRIDE_ACTIVE))
        QM_REPORT("SysOverride flag not handled");
}

void ResetOnFail::OnFail()
{
    Behavior::OnFail();
    Start();
}
