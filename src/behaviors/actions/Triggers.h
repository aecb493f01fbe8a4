// Nodes that do one thing when their core starts, and are then complete.
#pragma once

#include "behaviors/Behavior.h"
#include "match/PlayState.h"

class ChangeRegionInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    int m_iRegionID = -1;
};

/// Sends a non-player character to another region of its paths.
class ChangeRegion : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<ChangeRegion>(*this); }

protected:
    void OnCoreStart() override;
};

class ChangePlayStateInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    PlayState m_eState = PlayState::NullState;
};

/// Asks the play manager for a play state.
class ChangePlayState : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<ChangePlayState>(*this); }

protected:
    void OnCoreStart() override;
};

class TriggerDesiredSpeedInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    int m_iSpeedType = 0;
};

/// Sets the owner's desired speed to a walk, a run, a sprint or a stop.
class TriggerDesiredSpeed : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<TriggerDesiredSpeed>(*this); }

protected:
    void OnCoreStart() override;
};

class TriggerJumpTrajectoryInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    int m_iJumpType = 2;
};

/// Starts a jump: its own, or that of its TriggerJumpTrajectoryData.
class TriggerJumpTrajectory : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<TriggerJumpTrajectory>(*this); }

protected:
    void OnCoreStart() override;
};

using OrientBallToKickInfo = BehaviorInfo;

/// Stands the ball up for a kick.
class OrientBallToKick : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<OrientBallToKick>(*this); }

protected:
    void OnCoreStart() override;
};

class SnapBallToPositionInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    PlayerPosition::Enum m_ePosition = PlayerPosition::INVALID;
};

/// Snaps the ball to the player of a position.
class SnapBallToPosition : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<SnapBallToPosition>(*this); }

protected:
    void OnCoreStart() override;
};
