// The shadowing at the heart of pass coverage.
#pragma once

#include "behaviors/movement/GoToPoint.h"

class FollowTargetInfo : public GoToTargetInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    std::string m_kDeactiveAnimName;
    float m_fDeactiveYards = 0.0f;

protected:
    std::vector<std::string> GetAnimationReferences() const override;
};

/// Mirrors a receiver from a cushion until it crosses the line, then stays with it. Told to follow the
/// quarterback or a kick's holder, it rushes instead.
class FollowTarget : public GoToTarget
{
public:
    FollowTarget(const FollowTargetInfo& kInfo, Character* pkOwner);
    FollowTarget(const FollowTarget& kSource);

    Ref<Behavior> Clone() const override { return MakeRef<FollowTarget>(*this); }
    /// Within this distance the owner stops and waits.
    void SetDeactiveDistance(float fDistance) { m_fDeactiveDistance = fDistance; }
    /// Whether the node completes when the quarterback lets go of the ball. A clone does not.
    void SetContinuousFollow(bool bContinuous) { m_bContinuousFollow = bContinuous; }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override { return CompleteIf(m_bComplete); }

private:
    bool TryToRush();
    Vec3 GetCushionPoint() const;
    void AdjustSpeed();

    AnimationState* m_pkDeactiveState = nullptr;
    bool m_bHoldsDeactiveState = true; ///< false for the wildcard, which names no state to force
    float m_fDeactiveDistance = 0.0f;
    bool m_bContinuousFollow = false;
    bool m_bComplete = false;
};

class TargetPlayerByPositionInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    PlayerPosition::Enum m_ePosition = PlayerPosition::INVALID;
};

/// A plain sequence; its position is only a note in the file.
class TargetPlayerByPosition : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<TargetPlayerByPosition>(*this); }
};
