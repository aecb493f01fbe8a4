// Nodes that steer their owner and leave its animation alone.
#pragma once

#include "behaviors/Behavior.h"

class AimToPointInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    PointData m_kGoal;
    float m_fCompletionYards = 1.0f;
};

/// Steers toward its own point or that of its AimToPointData, and completes on arrival.
class AimToPoint : public Behavior
{
public:
    /// A node built in code, which needs data.
    explicit AimToPoint(Character* pkOwner) : Behavior(pkOwner) {}
    AimToPoint(const AimToPointInfo& kInfo, Character* pkOwner);

    Ref<Behavior> Clone() const override { return MakeRef<AimToPoint>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override;

    Vec3 m_kPoint{0.0f};

private:
    void ApplyData();
    void CheckRouteTurn();

    float m_fArrivalRadius = 0.0f;
    /// The margin of the test whether a route point lies inside the owner's turning circle.
    float m_fTurnMargin = 0.0f;
};

class AimToTargetInfo : public AimToPointInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    PlayerPosition::Enum m_ePosition = PlayerPosition::INVALID;
};

/// Steers toward the character that it is given, or else the player of a position.
class AimToTarget : public AimToPoint
{
public:
    using AimToPoint::AimToPoint;
    AimToTarget(const AimToTarget& kSource) : AimToPoint(kSource) {}

    Ref<Behavior> Clone() const override { return MakeRef<AimToTarget>(*this); }
    void SetTarget(Character* pkTarget, bool bRecurse) override;
    void ClearTarget(bool bRecurse) override;

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;

private:
    bool m_bTargetGiven = false;
};

using AimToBallInfo = AimToPointInfo;

/// Chases the ball until it is stopped.
class AimToBall : public AimToPoint
{
public:
    using AimToPoint::AimToPoint;

    Ref<Behavior> Clone() const override { return MakeRef<AimToBall>(*this); }

protected:
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override { return BehaviorStatus::Running; }
};
