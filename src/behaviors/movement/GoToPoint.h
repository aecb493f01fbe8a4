// Nodes that take their owner somewhere while holding it in an animation state.
#pragma once

#include "behaviors/Behavior.h"

#include <limits>
#include <optional>

class AnimationState;

class GoToPointInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    PointData m_kGoal;
    std::string m_kActiveAnimName;
    float m_fCompletionYards = 1.0f;

protected:
    std::vector<std::string> GetAnimationReferences() const override;
};

/// Goes to its own point or that of its GoToPointData, and completes on arrival.
class GoToPoint : public Behavior
{
public:
    GoToPoint(const GoToPointInfo& kInfo, Character* pkOwner);
    GoToPoint(const GoToPoint& kSource);

    Ref<Behavior> Clone() const override { return MakeRef<GoToPoint>(*this); }
    void SetGoal(const PointData& kGoal, float fCompletionDistance);

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override;
    void RestoreOverrideFlags() override;

    PointData m_kGoal;
    /// To the point, as of the last frame's steering.
    float m_fLastDistanceSq = std::numeric_limits<float>::max();

private:
    void ApplyData();
    void ShapeTurn(const GoToPointData& kData);
    void HoldActiveState();

    AnimationState* m_pkActiveState = nullptr;
    /// The wildcard leaves the animation alone.
    bool m_bHoldsAnimation = true;
    float m_fCompletionDistance = 0.0f;
    std::optional<float> m_fSavedTurnRate;
};

class GoToPointListInfo : public GoToPointInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    std::vector<PointData> m_kPoints;
};

/// Goes through a list of points at the speed of the first. Without points it is complete at once.
class GoToPointList : public GoToPoint
{
public:
    GoToPointList(const GoToPointListInfo& kInfo, Character* pkOwner);

    Ref<Behavior> Clone() const override { return MakeRef<GoToPointList>(*this); }
    void SetPoints(const std::vector<PointData>& kPoints) { m_kPoints = kPoints; }

protected:
    void OnCoreStart() override;
    BehaviorStatus GetMyStatusOnly() override;

private:
    std::vector<PointData> m_kPoints;
    size_t m_uiIndex = 0;
};

class GoToTargetInfo : public GoToPointInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    PlayerPosition::Enum m_ePosition = PlayerPosition::INVALID;
};

/// Goes to the character that it is given, or else the player of a position.
class GoToTarget : public GoToPoint
{
public:
    using GoToPoint::GoToPoint;
    GoToTarget(const GoToTarget& kSource) : GoToPoint(kSource) {}

    Ref<Behavior> Clone() const override { return MakeRef<GoToTarget>(*this); }
    void SetTarget(Character* pkTarget, bool bRecurse) override;
    void ClearTarget(bool bRecurse) override;

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;

private:
    bool m_bTargetGiven = false;
};
