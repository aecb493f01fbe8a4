// The computer runs a character downfield.
#pragma once

#include "behaviors/control/ControlRun.h"

using AIControlRunInfo = BehaviorInfo;

/// Wanders toward the end zone. With the ball it also dodges opponents, takes props and minds critters.
class AIControlRun : public ControlRun
{
public:
    using ControlRun::ControlRun;
    AIControlRun(const AIControlRun& kSource) : ControlRun(kSource) {}

    Ref<Behavior> Clone() const override { return MakeRef<AIControlRun>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;

private:
    /// The side of the field that a kick return is called to.
    enum class SideHint
    {
        None,
        Left,
        Right
    };

    void InheritQuarterbackProp();
    Vec3 ChooseCarrierDirection(bool bBlocked, const std::optional<Vec3>& kPropDirection);
    /// The owner's own steering is already taking it round something.
    bool IsAvoiding() const;
    bool IsBlockedAhead() const;
    /// The direction to the prop that the owner is heading for.
    std::optional<Vec3> UpdateProp(bool bBlocked, float fDeltaTime);
    void SearchForProp();
    bool ShouldAbandonProp() const;
    void AbandonProp();
    void NoticeCritter();
    bool IsCritterAhead() const;
    Vec3 SteerByCritter(Vec3 kDirection);
    void UpdateWander();
    float ChooseWanderAngle();
    std::optional<Vec3> GetDodgeDirection() const;

    SideHint m_eSideHint = SideHint::None;
    Vec3 m_kDownfield{0.0f};
    float m_fBackwardsTime = 0.0f;
    std::optional<Vec3> m_kWanderAnchor;
    Vec3 m_kWanderDirection{0.0f};
    Character* m_pkCritter = nullptr;
    bool m_bFollowing = false;
    bool m_bAvoiding = false;
};
