// Plain sequences with one twist each.
#pragma once

#include "behaviors/Behavior.h"

class CharSysOverrideInfo : public BehaviorInfo
{
public:
    CharSysOverrideInfo();
};

/// Its owner counts as an active player while it runs.
class CharSysOverride : public Behavior
{
public:
    CharSysOverride(const CharSysOverrideInfo& kInfo, Character* pkOwner);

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
