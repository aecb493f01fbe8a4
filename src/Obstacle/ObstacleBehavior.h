// The behaviour root that carries a character over an obstacle. While it runs he turns at the obstacle
// turn rate and passes through the obstacle's own collision volumes.
#pragma once

#include "behaviors/DynamicBehavior.h"

#include <optional>

class ObstacleBehavior : public InterruptDynamicBehavior
{
public:
    using InterruptDynamicBehavior::InterruptDynamicBehavior;

    void Start() override;
    /// Queues the next stretch of a path behind the running one.
    void AppendBehavior(Ref<Behavior> spNode) override;

protected:
    void RestoreOverrideFlags() override;

private:
    std::optional<float> m_kSavedTurnRate;
};
