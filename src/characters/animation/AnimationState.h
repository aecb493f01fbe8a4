// The plain animation state, which plays a sequence of clips, and the base of the other kinds.
#pragma once

#include "characters/animation/SMState.h"

#include <memory>
#include <vector>

class AnimationSequence;
class Character;
struct AnimationSequenceInfo;

class AnimationStateInfo : public SMStateInfo
{
public:
    AnimationStateInfo();
    ~AnimationStateInfo() override;

    Ref<SMState> CreateState() const override;
    void Load(const TiXmlElement& kElement) override;

    std::vector<AnimationSequenceInfo> m_kSequences;
    bool m_bLoopByDefault = false;
    bool m_bTriggerEndCallback = true; ///< Each end posts "StateEnd" to the character.

protected:
    /// Reads what a derived kind adds.
    virtual void LoadIndividual(const TiXmlElement& /*kElement*/) {}
};

class AnimationState : public SMState
{
public:
    /// As a sequence or clip index.
    static constexpr int ALL = -1;

    explicit AnimationState(const AnimationStateInfo& kInfo);
    ~AnimationState() override;

    void Initialize(SMMachine& kMachine) override;
    void Enter() override;
    void Update(float fDeltaTime) override;
    void Exit() override;
    bool IsUninterruptible() override;

    /// The last clip of the sequence has completed: loops, or moves on toward the desired state.
    virtual void OnStateEnd();
    virtual bool IsLoopByDefault() const { return m_kInfo.m_bLoopByDefault; }
    /// Whether a wrapping state, by its own loop rule, keeps its inner state looping for now.
    virtual bool HoldsLoop() const { return false; }
    /// Whether a request may cut the clips short, once they have played for the given time.
    virtual void SetInterruptTime(int iSequence, int iClip, bool bAllowed, float fTime);
    /// Whether this state plays the other one inside itself, however deep.
    virtual bool Plays(const AnimationState& kOther) const { return this == &kOther; }

    Character& GetCharacter() const;

protected:
    /// Changes over to another of the state's sequences, when it has one of that index.
    void SwitchSequence(size_t uiIndex);

private:
    const AnimationStateInfo& m_kInfo;
    std::vector<std::unique_ptr<AnimationSequence>> m_kSequences;
    AnimationSequence* m_pkSequence = nullptr;
};
