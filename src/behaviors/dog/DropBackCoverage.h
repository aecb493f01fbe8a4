// Covering one half of the field.
#pragma once

#include "behaviors/dog/BehaviorCoverage.h"

class AnimationState;

class BehaviorDropBackCoverageInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    std::string m_kActiveAnimName;
    std::string m_kDeactiveAnimName;
    bool m_bSide = true;
    float m_fCushionDistance = 0.0f; ///< yards

protected:
    std::vector<std::string> GetAnimationReferences() const override;
};

/// Backs away from the receivers on its side, and picks up the first one that comes close.
class BehaviorDropBackCoverage : public BehaviorCoverage
{
public:
    BehaviorDropBackCoverage(const BehaviorDropBackCoverageInfo& kInfo, Character* pkOwner);

    Ref<Behavior> Clone() const override { return MakeRef<BehaviorDropBackCoverage>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;

private:
    bool IsInZone(const Character& kReceiver) const;
    void TakeReceiver(Character& kReceiver);
    float GetCatchUpChance() const;
    bool TryToRushKick();

    AnimationState* m_pkActiveState = nullptr;
    AnimationState* m_pkDeactiveState = nullptr;
    bool m_bSide = true;
    float m_fCushionDistance = 0.0f;
    float m_fFollowDistance = 0.0f; ///< yards; a receiver nearer than this is taken
};

using DropBackCoverageUserSwitchInfo = UserSwitchInfo;

class DropBackCoverageUserSwitch : public CoverageUserSwitch
{
public:
    using CoverageUserSwitch::CoverageUserSwitch;

    Ref<Behavior> Clone() const override { return MakeRef<DropBackCoverageUserSwitch>(*this); }
};
