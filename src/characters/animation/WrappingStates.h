// The animation states that play another state inside them: a fixed one, or one chosen by terrain or speed.
// The machine's current state is then the outer one, and its name and links count.
#pragma once

#include "characters/CharacterState.h"
#include "characters/animation/AnimationState.h"

/// What the four kinds share.
class OuterAnimState : public AnimationState
{
public:
    using AnimationState::AnimationState;

    void Enter() override;
    void Update(float fDeltaTime) override;
    void Exit() override;
    SMState* GetActiveState() override;
    SMState* NextHop(const SMState* pkDesired) const override;
    void SetInterruptTime(int iSequence, int iClip, bool bAllowed, float fTime) override;
    bool HoldsLoop() const override { return m_pkInner && m_pkInner->HoldsLoop(); }
    bool Plays(const AnimationState& kOther) const override;

protected:
    /// The state to play now, which may be none.
    virtual AnimationState* ChooseInner() const { return m_pkInner; }
    /// The state of that name; null when there is none, or, with a report, when it plays this one.
    AnimationState* FindInner(const std::string& kName) const;

    std::vector<AnimationState*> m_kChoices; ///< Entries may be null.
    AnimationState* m_pkInner = nullptr;
};

/// "WrapperAnim".
class WrapperAnimStateInfo : public AnimationStateInfo
{
public:
    Ref<SMState> CreateState() const override;

    std::string m_kWrapped;

protected:
    void LoadIndividual(const TiXmlElement& kElement) override;
};

class WrapperAnimState : public OuterAnimState
{
public:
    explicit WrapperAnimState(const WrapperAnimStateInfo& kInfo) : OuterAnimState(kInfo), m_kWrapper(kInfo) {}
    void Initialize(SMMachine& kMachine) override;

private:
    const WrapperAnimStateInfo& m_kWrapper;
};

/// "DesiredSpeedWrapperAnim": asks for a speed each time it is entered.
class DesiredSpeedWrapperAnimStateInfo : public WrapperAnimStateInfo
{
public:
    Ref<SMState> CreateState() const override;

    int m_iSpeedType = 0;
    bool m_bWaitTillSpeedReached = true;

protected:
    void LoadIndividual(const TiXmlElement& kElement) override;
};

class DesiredSpeedWrapperAnimState : public WrapperAnimState
{
public:
    explicit DesiredSpeedWrapperAnimState(const DesiredSpeedWrapperAnimStateInfo& kInfo)
        : WrapperAnimState(kInfo), m_kSpeed(kInfo)
    {
    }

    void Enter() override;
    /// Loops while the character has not yet reached the speed it asked for.
    bool IsLoopByDefault() const override;
    bool HoldsLoop() const override { return IsLoopByDefault() || WrapperAnimState::HoldsLoop(); }

private:
    const DesiredSpeedWrapperAnimStateInfo& m_kSpeed;
};

/// "TerrainSwitchAnim".
class TerrainSwitchAnimStateInfo : public AnimationStateInfo
{
public:
    Ref<SMState> CreateState() const override;

    std::string m_kDefault;
    std::array<std::string, NUM_TERRAIN_TYPES> m_akStates;

protected:
    void LoadIndividual(const TiXmlElement& kElement) override;
};

class TerrainSwitchAnimState : public OuterAnimState
{
public:
    explicit TerrainSwitchAnimState(const TerrainSwitchAnimStateInfo& kInfo)
        : OuterAnimState(kInfo), m_kSwitch(kInfo)
    {
    }

    void Initialize(SMMachine& kMachine) override;

protected:
    AnimationState* ChooseInner() const override;

private:
    const TerrainSwitchAnimStateInfo& m_kSwitch;
};

/// "MovementAnim": a state for each speed class.
class MovementAnimStateInfo : public AnimationStateInfo
{
public:
    Ref<SMState> CreateState() const override;

    std::array<std::string, NUM_SPEED_CLASSES> m_akStates;

protected:
    void LoadIndividual(const TiXmlElement& kElement) override;
};

class MovementAnimState : public OuterAnimState
{
public:
    explicit MovementAnimState(const MovementAnimStateInfo& kInfo) : OuterAnimState(kInfo), m_kSwitch(kInfo)
    {
    }
    void Initialize(SMMachine& kMachine) override;

protected:
    AnimationState* ChooseInner() const override;

private:
    const MovementAnimStateInfo& m_kSwitch;
};
