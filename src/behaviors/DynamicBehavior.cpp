/*
 * Runs behaviours handed over at run time as a queue whose front is the current one. Pushing
 * replaces the whole queue and starts at once, while appending only lengthens it. A finished child
 * leaves from the front.
 */
#include "behaviors/DynamicBehavior.h"

#include "characters/Character.h"

Ref<DynamicBehavior> DynamicBehavior::CreateSideStack(Character* pkOwner)
{
    auto spStack = MakeRef<DynamicBehavior>(pkOwner);
    spStack->SetName("AITDyn");
    spStack->SetTraceEnabled(false);
    return spStack;
}

Ref<Behavior> DynamicBehavior::Clone() const
{
    return MakeRef<DynamicBehavior>(*this);
}

void DynamicBehavior::Stop()
{
    if (HasCurrentChild())
        m_kChildren[m_uiCurrentChild]->Stop();
    ClearChildren();
    OnStop();
}

void DynamicBehavior::PushBehavior(Ref<Behavior> spNode)
{
    // Must be read before the list is cleared, because the kind of start below depends on it.
    const bool bWasRunning = HasCurrentChild();
    if (bWasRunning)
        m_kChildren[m_uiCurrentChild]->Stop();
    ClearChildren();
    AddChild(std::move(spNode));

    // A busy stack has already done whatever its Start adds.
    if (bWasRunning)
        InternalStart(0);
    else
        Start();
}

void DynamicBehavior::AppendBehavior(Ref<Behavior> spNode)
{
    AddChild(std::move(spNode));
}

void DynamicBehavior::AdvanceChild()
{
    // Erasing the front moves the next child to index 0: from [A, B], B becomes current.
    m_uiCurrentChild = 0;
    if (HasChildren())
        m_kChildren.erase(m_kChildren.begin());
}

void InterruptDynamicBehavior::Start()
{
    m_pkOwner->SuspendForInterrupt();
    InternalStart(0);
}
