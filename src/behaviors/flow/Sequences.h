// Plain sequences with one twist each.
#pragma once

#include "behaviors/Behavior.h"

class CharSysOverrideInfo : public BehaviorInfo
{
public:
    CharSysOverrideInfo();

    /// Reports a definition that no longer sets the owner active, and still answers MakeActive.
    BehaviorType GetType() const override;
};

/// Its owner counts as an active player while it runs.
class CharSysOverride : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<CharSysOverride>(*this); }
};

using ResetOnFailInfo = BehaviorInfo;

/// Starts over from its first child in place of failing.
class ResetOnFail : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<ResetOnFail>(*this); }
    void OnFail() override;
};
