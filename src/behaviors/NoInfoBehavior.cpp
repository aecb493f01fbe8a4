/*
 * Refuses to be cloned, and counts as initialized without resolving any data.
 */
#include "behaviors/NoInfoBehavior.h"

#include "core/framework/QmDebugSystem.h"

Ref<Behavior> NoInfoBehavior::Clone() const
{
    QM_REPORT("This is a NoInfo Behavior. No Cloning.");
    return nullptr;
}

void NoInfoBehavior::Initialize()
{
    m_bInitialized = true;
}
