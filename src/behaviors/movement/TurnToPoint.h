// Nodes that turn their owner at a rate of their own.
#pragma once

#include "behaviors/Behavior.h"

#include <optional>
#include <source_location>

class TurnToPointInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    float m_fTurnRate = 0.0f; ///< radians a second
};

/// Turns toward the point of its TurnToPointData, until the owner faces it or the turn time is up.
/// Without data it is complete at once.
class TurnToPoint : public Behavior
{
public:
    TurnToPoint(const TurnToPointInfo& kInfo, Character* pkOwner);
    TurnToPoint(const TurnToPoint& kSource);

    Ref<Behavior> Clone() const override { return MakeRef<TurnToPoint>(*this); }

protected:
    void OnBehaviorStart() override;
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override;
    void RestoreOverrideFlags() override;

    std::optional<Vec3> m_kPoint;

private:
    void FitTurnToTime(const TurnToPointData& kData);
    void Turn();

    float m_fTurnRate = 0.0f;
    std::optional<float> m_fSavedTurnRate;
    std::optional<float> m_fTimeLeft;
};

using TurnToTargetInfo = TurnToPointInfo;

/// Turns toward its target.
class TurnToTarget : public TurnToPoint
{
public:
    using TurnToPoint::TurnToPoint;

    Ref<Behavior> Clone() const override { return MakeRef<TurnToTarget>(*this); }

protected:
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override;

private:
    void TrackTarget(const std::source_location& kCaller = std::source_location::current());
};
