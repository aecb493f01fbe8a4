// The base of the two nodes that turn intent into running.
#pragma once

#include "behaviors/Behavior.h"

#include <optional>

/// Sets the owner running at its default turn rate, until it is stopped.
class ControlRun : public Behavior
{
public:
    using Behavior::Behavior;
    ControlRun(const ControlRun& kSource) : Behavior(kSource) {}

protected:
    void OnCoreStart() override;
    BehaviorStatus GetMyStatusOnly() override { return BehaviorStatus::Running; }
    void RestoreOverrideFlags() override;

private:
    std::optional<float> m_fSavedTurnRate;
};
