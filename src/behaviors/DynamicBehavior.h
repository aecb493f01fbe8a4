// Stacks that run behaviours handed to them while the game runs.
#pragma once

#include "behaviors/Behavior.h"

/// Runs its children in order and drops each one when it completes.
class DynamicBehavior : public Behavior
{
public:
    explicit DynamicBehavior(Character* pkOwner) : Behavior(pkOwner) {}

    /// The stack on which a node runs one-off behaviours of its own.
    static Ref<DynamicBehavior> CreateSideStack(Character* pkOwner);

    Ref<Behavior> Clone() const override;
    void Stop() override;

    /// Stops and drops what the stack holds, and starts this node.
    virtual void PushBehavior(Ref<Behavior> spNode);
    /// Queues the node behind the others, without starting it.
    virtual void AppendBehavior(Ref<Behavior> spNode);

protected:
    void AdvanceChild() override;
};

/// A stack that suspends the rest of its character when it starts.
class InterruptDynamicBehavior : public DynamicBehavior
{
public:
    using DynamicBehavior::DynamicBehavior;

    void Start() override;
};
