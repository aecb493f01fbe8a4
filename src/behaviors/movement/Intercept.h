// Cutting a runner off: the geometry, the lunge, and the going node that uses both.
#pragma once

#include "behaviors/movement/GoToPoint.h"

struct BehaviorTriggerMsgData;

/// A character's course in the ground plane.
struct Mover
{
    Vec3 kPosition{0.0f};
    Vec3 kDirection{0.0f};
    float fSpeed = 0.0f;
};

struct Interception
{
    float fTime = 0.0f;
    Vec3 kPoint{0.0f};
};

/// When and where a chaser on a straight line meets the target. A meeting further off than ten seconds, or
/// none ahead, is given as where the chaser gets to in that time. Nothing when no line leads to the target.
std::optional<Interception> SolveIntercept(const Mover& kTarget, const Mover& kChaser);
/// Will the chaser meet the target in less than that time?
bool IsInterceptImminent(const Character& kTarget, const Character& kChaser, float fWithinTime);
/// Throws the character in that direction at its lunging speed.
void StartLunge(Character& kCharacter, const Vec3& kDirection, float fTurnRate,
                std::unique_ptr<BehaviorTriggerMsgData> spTrigger);

class InterceptTargetInfo : public GoToTargetInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    float m_fCompleteTime = 0.0f;
};

/// Goes after its target, lunges when that is the ball carrier, and completes just before they meet.
class InterceptTarget : public GoToTarget
{
public:
    using GoToTarget::GoToTarget;

    Ref<Behavior> Clone() const override { return MakeRef<InterceptTarget>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override { return CompleteIf(m_bReached); }

private:
    bool TryToLunge();

    bool m_bReached = false;
};
