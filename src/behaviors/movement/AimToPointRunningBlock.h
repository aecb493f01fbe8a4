// Leads a blocker downfield.
#pragma once

#include "behaviors/movement/AimToPoint.h"
#include "world/field/FieldCoord.h"

using AimToPointRunningBlockInfo = AimToPointInfo;

/// Heads for a spot beside the defence and then for the end zone, and turns to blocking when it meets
/// an opponent on the way.
class AimToPointRunningBlock : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<AimToPointRunningBlock>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override { return BehaviorStatus::Running; }
    void RestoreOverrideFlags() override;

private:
    bool SeesChaser() const;
    /// The next point on the way to the goal, which also becomes the owner's steering goal.
    Vec3 StepTowardGoal();
    /// Appends the pursuit that blocks a chaser, when the owner has one; answers it.
    Ref<Behavior> AddBlock();

    FieldCoord m_kGoal;
    bool m_bSecondLeg = false;
};
