// Pursuit: running a character down and deciding when to lunge at it.
#pragma once

#include "behaviors/DynamicBehavior.h"
#include "behaviors/movement/AimToPoint.h"

class Obstacle;
struct SpecialAssignment;

class AimInterceptTargetInfo : public AimToTargetInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    /// The node completes this long before the two meet; with 0 it never does.
    float m_fCompleteTime = 0.0f;
};

/// Pursues its target. The owner counts as active meanwhile.
class AimInterceptTarget : public AimToTarget
{
public:
    AimInterceptTarget(const AimInterceptTargetInfo& kInfo, Character* pkOwner);
    AimInterceptTarget(const AimInterceptTarget& kSource);

    Ref<Behavior> Clone() const override { return MakeRef<AimInterceptTarget>(*this); }
    void ReleaseChildren() override;

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override { return CompleteIf(m_bReached); }
    void RestoreOverrideFlags() override;

    /// A dog that holds an ARF treat goes for the props on its way. True while it is heading for one.
    bool SeekProps(float fDeltaTime);
    /// Makes for the obstacle or guard point that cuts off a carrier who is up on a mesa.
    void FollowAssignment(const SpecialAssignment& kAssignment);
    /// Gives up the obstacle that the owner was heading for.
    void LeaveObstacle();

    /// One-off behaviours, such as turning round, that run to their end before the pursuit goes on.
    Ref<DynamicBehavior> m_spReadyStack;

private:
    bool IsTackleWaitOver() const;
    bool TryToLunge(float fDistance);
    void MatchSpeed(float fDistance);
    void TurnRoundIfPassed();
    void SteerToObstacle();

    bool m_bReached = false;
    float m_fLungeWait = 0.0f;
    Obstacle* m_pkAssignmentMesa = nullptr;
};
