// Covering one player.
#pragma once

#include "behaviors/dog/BehaviorCoverage.h"
#include "behaviors/flow/ConditionSwitches.h"

#include <array>

class BehaviorManCoverageInfo : public BehaviorInfo
{
public:
    BehaviorManCoverageInfo();

    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    /// A ChangePose, a Wait and a FollowTarget, in that order; a default one stands in for an unusable one.
    std::array<Ref<BehaviorInfo>, 3> m_aspSteps;
};

/// Takes a stance, waits, then follows the player that its BehaviorManCoverageData names.
class BehaviorManCoverage : public BehaviorCoverage
{
public:
    using BehaviorCoverage::BehaviorCoverage;

    Ref<Behavior> Clone() const override { return MakeRef<BehaviorManCoverage>(*this); }
    void Initialize() override;
    void SetData(Ref<BehaviorData> spData) override;

protected:
    void OnBehaviorStart() override;
    void PostChildUpdate(float fDeltaTime) override { UpdateCoverage(fDeltaTime); }

private:
    void ApplyData();
};

using FallBackInfo = BehaviorManCoverageInfo;

/// Trails the defence's safety from a distance.
class FallBack : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<FallBack>(*this); }
    void Initialize() override;
    void SetData(Ref<BehaviorData> spData) override;

protected:
    void OnBehaviorStart() override;
    BehaviorStatus GetMyStatusOnly() override { return BehaviorStatus::Running; }
};

using ManCoverageUserSwitchInfo = UserSwitchInfo;

class ManCoverageUserSwitch : public CoverageUserSwitch
{
public:
    using CoverageUserSwitch::CoverageUserSwitch;

    Ref<Behavior> Clone() const override { return MakeRef<ManCoverageUserSwitch>(*this); }
};
