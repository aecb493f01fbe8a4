// A defender's choice of whom to pursue.
#pragma once

#include "behaviors/movement/AimInterceptTarget.h"

using TargetBallCarrierInfo = AimInterceptTargetInfo;

/// Pursues the ball carrier, or whoever is about to be. Those further away may go for a blocker first.
class TargetBallCarrier : public AimInterceptTarget
{
public:
    using AimInterceptTarget::AimInterceptTarget;

    Ref<Behavior> Clone() const override { return MakeRef<TargetBallCarrier>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;

private:
    Character* FindCandidate();
    Character* FindCandidateWithoutCarrier() const;
    /// The candidate or, by a chance that grows with the team-mates closer to it, another opponent.
    Character* ChooseByRank(Character* pkCandidate, float fRoll) const;
    void Pursue(Character* pkTarget);

    bool m_bOpponentHadBall = true;
};
