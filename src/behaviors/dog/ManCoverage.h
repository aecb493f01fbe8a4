// Covering one player.
#pragma once

#include "behaviors/dog/BehaviorCoverage.h"
#include "behaviors/flow/ConditionSwitches.h"

#include <array>

class ChangePose;
class BehaviorWait;
class FollowTarget;

class BehaviorManCoverageInfo : public BehaviorInfo
{
public:
    BehaviorManCoverageInfo();

    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    /// A ChangePose, a Wait and a FollowTarget, in that order; a default one stands in for an unusable one.
    std::array<Ref<BehaviorInfo>, 3> m_aspSteps;

protected:
    void LoadSteps(const TiXmlElement& kElement, const char* pszOperation);
};

/// The three children of a man-coverage or fall-back node; none where a clone found none.
struct CoverageSteps
{
    ChangePose* pkPose = nullptr;
    BehaviorWait* pkWait = nullptr;
    FollowTarget* pkFollow = nullptr;
};

/// Takes a stance, waits, then follows the player that its BehaviorManCoverageData names.
class BehaviorManCoverage : public BehaviorCoverage
{
public:
    using BehaviorCoverage::BehaviorCoverage;
    BehaviorManCoverage(const BehaviorManCoverage& kSource);

    Ref<Behavior> Clone() const override { return MakeRef<BehaviorManCoverage>(*this); }
    void Initialize() override;
    void SetData(Ref<BehaviorData> spData) override;

protected:
    void OnBehaviorStart() override;
    void PostChildUpdate(float fDeltaTime) override { UpdateCoverage(fDeltaTime); }

private:
    CoverageSteps m_kSteps;
};

class FallBackInfo : public BehaviorManCoverageInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
};

/// Trails the defence's safety from a distance.
class FallBack : public Behavior
{
public:
    using Behavior::Behavior;
    FallBack(const FallBack& kSource);

    Ref<Behavior> Clone() const override { return MakeRef<FallBack>(*this); }
    void Initialize() override;
    void SetData(Ref<BehaviorData> spData) override;

protected:
    void OnBehaviorStart() override;
    BehaviorStatus GetMyStatusOnly() override { return BehaviorStatus::Running; }

private:
    CoverageSteps m_kSteps;
};

using ManCoverageUserSwitchInfo = UserSwitchInfo;

class ManCoverageUserSwitch : public CoverageUserSwitch
{
public:
    using CoverageUserSwitch::CoverageUserSwitch;

    Ref<Behavior> Clone() const override { return MakeRef<ManCoverageUserSwitch>(*this); }
};
