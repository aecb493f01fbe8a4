// Nodes that post audio events at the place of their owner.
#pragma once

#include "behaviors/Behavior.h"

class PlaySoundBehaviorInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    std::string m_kSound;
    QmDebugSystem::Place m_kSoundPlace; ///< where the sound was named
    /// Whether stopping the node stops the sound.
    bool m_bForceStop = true;
};

/// Starts a sound and lasts a fixed time, whatever the sound's length.
class PlaySoundBehavior : public Behavior
{
public:
    using Behavior::Behavior;

    Ref<Behavior> Clone() const override { return MakeRef<PlaySoundBehavior>(*this); }
    void Stop() override;

protected:
    void OnCoreStart() override;
    void PostChildUpdate(float fDeltaTime) override { m_fTimeLeft -= fDeltaTime; }
    BehaviorStatus GetMyStatusOnly() override { return CompleteIf(m_fTimeLeft < 0.0f); }

private:
    float m_fTimeLeft = 0.0f;
};

class SoundEventBehaviorInfo : public BehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    std::string m_kEvent;
    QmDebugSystem::Place m_kEventPlace; ///< where the event was named
};

/// Posts one event.
class SoundEventBehavior : public Behavior
{
public:
    SoundEventBehavior(const SoundEventBehaviorInfo& kInfo, Character* pkOwner);

    Ref<Behavior> Clone() const override { return MakeRef<SoundEventBehavior>(*this); }

protected:
    void OnCoreStart() override;

    std::string m_kEvent;
};

class CharacterSoundEventBehaviorInfo : public SoundEventBehaviorInfo
{
public:
    void LoadIndividual(const TiXmlElement& kElement) override;
    TiXmlElement& SaveIndividual(TiXmlElement& kParent) const override;

    std::string m_kAction;
    std::string m_kSound;
};

/// Posts Action_Model_Sound, so that one definition gives every model its own voice.
class CharacterSoundEventBehavior : public SoundEventBehavior
{
public:
    CharacterSoundEventBehavior(const CharacterSoundEventBehaviorInfo& kInfo, Character* pkOwner);

    Ref<Behavior> Clone() const override { return MakeRef<CharacterSoundEventBehavior>(*this); }
};
