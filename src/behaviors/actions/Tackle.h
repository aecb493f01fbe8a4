// The two halves of a staged tackle. The play itself ends through the collision, not through these.
#pragma once

#include "behaviors/Behavior.h"

using PrepTackleInfo = BehaviorInfo;

/// Its children are the preparation; it only checks that there is somebody to tackle.
class PrepTackle : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<PrepTackle>(*this); }

protected:
    void OnCoreStart() override;
};

using AdjudicateTackleInfo = BehaviorInfo;

/// Runs the owner's hit behaviour for the size of the target and the side on which it is hit.
class AdjudicateTackle : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<AdjudicateTackle>(*this); }
    void Start() override;
};
