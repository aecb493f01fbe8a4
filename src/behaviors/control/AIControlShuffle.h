// Getting under a ball in the air.
#pragma once

#include "behaviors/Behavior.h"

#include <optional>

using AIControlShuffleToPointInfo = BehaviorInfo;

/// Runs to a point while it is far, and sets the owner's shuffle direction for the last steps.
class AIControlShuffleToPoint : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<AIControlShuffleToPoint>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override { return BehaviorStatus::Running; }

    Vec3 m_kTarget{0.0f};
    /// Where the run ends, so that the owner arrives at the target facing the right way.
    Vec3 m_kApproach{0.0f};
    std::optional<Vec3> m_kDetour;

private:
    void QueueRun(float fDistance);
    void Shuffle(const Vec3& kOffset, float fDistance);

    bool m_bFirstFrame = true;
};

using AIControlShuffleToBallReceptionInfo = BehaviorInfo;

/// Comes to where the ball will land from behind, to meet it head on.
class AIControlShuffleToBallReception : public AIControlShuffleToPoint
{
public:
    using AIControlShuffleToPoint::AIControlShuffleToPoint;

    Ref<Behavior> Clone() const override { return MakeRef<AIControlShuffleToBallReception>(*this); }

protected:
    void OnCoreStart() override;
};
