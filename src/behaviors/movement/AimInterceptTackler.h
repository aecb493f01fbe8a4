// A blocker's choice of whom to take on.
#pragma once

#include "behaviors/movement/AimInterceptTarget.h"

using AimInterceptTacklerInfo = AimInterceptTargetInfo;

/// Pursues the most dangerous of the defenders who are after the ball carrier.
class AimInterceptTackler : public AimInterceptTarget
{
public:
    using AimInterceptTarget::AimInterceptTarget;

    Ref<Behavior> Clone() const override { return MakeRef<AimInterceptTackler>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;

private:
    void HoldLineForKick();
    /// The carrier's pursuers, the best one to block first.
    std::vector<Character*> RankPursuers(const Character& kCarrier) const;
    void ChooseBlock(const Character& kCarrier, float fDeltaTime);
    void Block(Character* pkPursuer, float fDeltaTime);
};
