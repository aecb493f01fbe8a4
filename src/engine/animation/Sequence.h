// One animation as one actor plays it.
#pragma once

#include "engine/animation/SequenceData.h"

namespace engine
{

class Sequence;

constexpr int NO_SEQUENCE = -2;

enum class SequenceState
{
    Inactive = 0,
    Animating = 1,
    EasingIn = 2,
    EasingOut = 3,
    TransitionSource = 4,
    TransitionDestination = 5
};

/// Hears of a sequence during Actor::Update. It may add and remove listeners, set the actor's target, and
/// start and stop extras. Remove a listener before destroying it.
class SequenceListener
{
public:
    /// A start is told before the keys of that update, so keys registered here are heard from time 0.
    virtual void OnActivationChanged(Sequence& /*sequence*/, SequenceState /*state*/) {}
    virtual void OnTextKey(Sequence& /*sequence*/, const std::string& /*text*/, float /*keyTime*/) {}
    /// A clamped sequence has reached its end. One that loops never does.
    virtual void OnEndReached(Sequence& /*sequence*/) {}

protected:
    ~SequenceListener() = default;
};

/// Owned by its actor, and lasts as long. Frequency and cycle go back to 1 and the stored cycle at each
/// start.
class Sequence
{
public:
    Sequence(int id, Ref<SequenceData> data);

    int GetId() const { return m_id; }
    const SequenceData& GetData() const { return *m_data; }
    SequenceState GetState() const { return m_state; }
    bool IsActive() const { return m_state != SequenceState::Inactive; }

    /// The time of the end key.
    float GetDuration() const { return m_data->duration; }
    /// The current time, 0 to the duration.
    float GetTime() const;
    /// Jumps there without passing any key.
    void SetTime(float time);
    float GetFrequency() const { return m_frequency; }
    void SetFrequency(float frequency) { m_frequency = frequency; }
    Cycle GetCycle() const { return m_cycle; }
    void SetCycle(Cycle cycle);
    float GetWeight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = weight; }

    void AddActivationListener(SequenceListener* listener);
    /// The listener hears each key of exactly this text that the sequence passes.
    void AddKeyListener(SequenceListener* listener, std::string text);
    void AddEndListener(SequenceListener* listener);
    /// Removes the listener's key and end registrations.
    void RemoveKeyListeners(SequenceListener* listener);
    void RemoveActivationListener(SequenceListener* listener);

private:
    friend class Actor;

    struct KeyListener
    {
        SequenceListener* listener = nullptr;
        std::optional<std::string> text; ///< none for the end

        bool operator==(const KeyListener&) const = default;
    };

    void Rewind();
    void ChangeState(SequenceState state);
    /// Moves on by a step of the actor's clock, and tells the listeners of the keys on the way.
    void Advance(float step);
    void FireKeys(float from, float to, bool includeFrom);
    void Fire(const TextKey* key);

    int m_id = NO_SEQUENCE;
    Ref<SequenceData> m_data;
    SequenceState m_state = SequenceState::Inactive;
    Cycle m_cycle = Cycle::Loop;
    float m_frequency = 1.0f;
    float m_weight = 1.0f;
    float m_position = 0.0f; ///< the time, but up to twice the duration while reversing
    bool m_fresh = true;     ///< has not been advanced since it started
    bool m_ended = false;
    std::vector<SequenceListener*> m_activationListeners;
    std::vector<KeyListener> m_keyListeners;
};

} // namespace engine
