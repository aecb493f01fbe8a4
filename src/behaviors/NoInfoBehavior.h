// The base of the nodes that are only ever built in code.
#pragma once

#include "behaviors/Behavior.h"

class NoInfoBehavior : public Behavior
{
public:
    explicit NoInfoBehavior(Character* pkOwner) : Behavior(pkOwner) {}

    /// Such a node cannot be copied: reports and gives null.
    Ref<Behavior> Clone() const override;
    void Initialize() override;
};
