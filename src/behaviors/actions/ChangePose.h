// Nodes that move the owner's animation machine to another state.
#pragma once

#include "behaviors/Behavior.h"

#include <array>

class AnimationState;

/// How a pose node asks for its state: the TransType attribute.
enum class PoseTransition
{
    Force,
    RequestDirect, ///< fails when the current state has no link of its own to the state
    Request
};

struct PoseInfo
{
    std::string kState;
    PoseTransition eTransition = PoseTransition::Force;
    QmDebugSystem::Place kWhere; ///< where the state was named; empty when no file named it
};

class ChangePoseInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    PoseInfo m_kPose;

protected:
    std::vector<std::string> GetAnimationReferences() const override;
};

/// Completes once the machine is in the state.
class ChangePose : public Behavior
{
public:
    ChangePose(const ChangePoseInfo& kInfo, Character* pkOwner);

    Ref<Behavior> Clone() const override { return MakeRef<ChangePose>(*this); }

protected:
    struct Pose
    {
        AnimationState* pkState = nullptr;
        PoseTransition eTransition = PoseTransition::Request;
    };

    void OnCoreStart() override;
    BehaviorStatus GetMyStatusOnly() override;
    /// The pose's state in the owner's machine; a state that the data named and the machine lacks is
    /// reported in the name of the operation that asks.
    Pose Resolve(const PoseInfo& kPose, std::source_location kCaller = std::source_location::current()) const;

    Pose m_kPose;

private:
    bool IsDirectlyLinked() const;
};

class ChangePoseOnPositionInfo : public ChangePoseInfo
{
public:
    static constexpr size_t NUM_POSITIONS = 14;

    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    /// By PlayerPosition; empty for the default state.
    std::array<std::string, NUM_POSITIONS> m_akStates;
    std::array<QmDebugSystem::Place, NUM_POSITIONS> m_akStatePlaces; ///< where each state was named

protected:
    std::vector<std::string> GetAnimationReferences() const override;
};

/// Picks the state by the position that the owner plays.
class ChangePoseOnPosition : public ChangePose
{
public:
    ChangePoseOnPosition(const ChangePoseOnPositionInfo& kInfo, Character* pkOwner);

    Ref<Behavior> Clone() const override { return MakeRef<ChangePoseOnPosition>(*this); }

protected:
    void OnCoreStart() override;

private:
    std::array<AnimationState*, ChangePoseOnPositionInfo::NUM_POSITIONS> m_apkStates{};
};

class ChangePoseOnThrowInfo : public ChangePoseInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    PoseInfo m_kPass;
    PoseInfo m_kPitchLeft;
    PoseInfo m_kPitchRight;

protected:
    std::vector<std::string> GetAnimationReferences() const override;
};

/// Pitches to a receiver who is close or off to the side, and passes to any other.
class ChangePoseOnThrow : public ChangePose
{
public:
    ChangePoseOnThrow(const ChangePoseOnThrowInfo& kInfo, Character* pkOwner);

    Ref<Behavior> Clone() const override { return MakeRef<ChangePoseOnThrow>(*this); }

protected:
    void OnCoreStart() override;
    BehaviorStatus GetMyStatusOnly() override;

private:
    const Pose& ChooseThrow() const;

    Pose m_kPass;
    Pose m_kPitchLeft;
    Pose m_kPitchRight;
    bool m_bThrowMade = false; ///< started after the pass: nothing to throw
};

class ChangePoseOnShuffleInfo : public BehaviorInfo
{
public:
    static constexpr size_t NUM_DIRECTIONS = 9;

    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    /// By ShuffleDirection.
    std::array<std::string, NUM_DIRECTIONS> m_akStates;
    std::array<QmDebugSystem::Place, NUM_DIRECTIONS> m_akStatePlaces; ///< where each state was named

protected:
    std::vector<std::string> GetAnimationReferences() const override;
};

/// Follows the owner's shuffle direction with one state for each direction, until it is stopped.
class ChangePoseOnShuffle : public Behavior
{
public:
    ChangePoseOnShuffle(const ChangePoseOnShuffleInfo& kInfo, Character* pkOwner);

    Ref<Behavior> Clone() const override { return MakeRef<ChangePoseOnShuffle>(*this); }

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override;
    BehaviorStatus GetMyStatusOnly() override { return BehaviorStatus::Running; }

private:
    static constexpr size_t NO_DIRECTION = ChangePoseOnShuffleInfo::NUM_DIRECTIONS;

    void FollowDirection();

    std::array<AnimationState*, ChangePoseOnShuffleInfo::NUM_DIRECTIONS> m_apkStates{};
    size_t m_uiDirection = NO_DIRECTION;
};
