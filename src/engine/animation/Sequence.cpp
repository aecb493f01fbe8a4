/*
 * Keeps the playing time of one sequence and tells listeners what it passes. Rewind prepares a
 * start, ChangeState announces it, and Advance then moves m_position by each step. Advance hands
 * the stretch it covered to FireKeys, which calls Fire for each text key within it. Listeners may
 * change the sequence while they are told, so the code works from copies of the lists and the
 * position.
 */
#include "engine/animation/Sequence.h"

namespace engine
{

// The cycle is read through m_data, which is declared earlier and so is already set; the parameter
// has been moved from.
Sequence::Sequence(int id, Ref<SequenceData> data) : m_id(id), m_data(std::move(data)), m_cycle(m_data->cycle)
{
}

float Sequence::GetTime() const
{
    return WrapTime(m_position, GetDuration(), m_cycle);
}

void Sequence::SetTime(float time)
{
    m_position = WrapTime(time, GetDuration(), m_cycle);
    m_ended = false;
}

void Sequence::SetCycle(Cycle cycle)
{
    if (cycle == m_cycle)
        return;
    // The position is turned into a plain time while the old cycle still applies. With a duration
    // of 2, position 3 of a reversing sequence would lie outside a loop.
    m_position = GetTime();
    m_cycle = cycle;
}

void Sequence::AddActivationListener(SequenceListener* listener)
{
    m_activationListeners.push_back(listener);
}

void Sequence::AddKeyListener(SequenceListener* listener, std::string text)
{
    m_keyListeners.push_back({listener, std::move(text)});
}

void Sequence::AddEndListener(SequenceListener* listener)
{
    m_keyListeners.push_back({listener, std::nullopt});
}

void Sequence::RemoveKeyListeners(SequenceListener* listener)
{
    std::erase_if(m_keyListeners,
                  [listener](const KeyListener& entry) { return entry.listener == listener; });
}

void Sequence::RemoveActivationListener(SequenceListener* listener)
{
    std::erase(m_activationListeners, listener);
}

void Sequence::Rewind()
{
    m_cycle = m_data->cycle;
    m_frequency = 1.0f;
    m_weight = 1.0f;
    m_position = 0.0f;
    m_fresh = true;
    m_ended = false;
}

void Sequence::ChangeState(SequenceState state)
{
    m_state = state;
    // Listeners come and go while they are told.
    for (SequenceListener* listener : std::vector(m_activationListeners))
    {
        // A listener removed by an earlier one may already be destroyed, so it is looked up again
        // before the call.
        if (std::ranges::find(m_activationListeners, listener) != m_activationListeners.end())
            listener->OnActivationChanged(*this, state);
    }
}

void Sequence::Advance(float step)
{
    const float duration = GetDuration();
    const bool fresh = std::exchange(m_fresh, false);
    const float from = m_position;
    // The first update takes no step, so keys at the starting position are heard. A negative
    // frequency holds the position.
    const float to = from + (fresh ? 0.0f : std::max(step * m_frequency, 0.0f));
    const float period = m_cycle == Cycle::Reverse ? 2.0f * duration : duration;
    // With a duration of 2, a loop at 1.75 that moves 0.5 gets to 2.25 and wraps to 0.25. It fires
    // the keys after 1.75 up to 2, then those from 0 to 0.25. A period of 0 must not reach fmod.
    const bool wraps = m_cycle != Cycle::Clamp && period > 0.0f && to >= period;
    m_position = wraps ? std::fmod(to, period) : std::min(to, period);
    const float reached = m_position;

    FireKeys(from, std::min(to, duration), fresh);
    if (wraps)
        FireKeys(0.0f, reached, true);
    // The exchange tells the end once, until SetTime or Rewind clears the flag.
    if (m_cycle == Cycle::Clamp && m_position >= duration && !std::exchange(m_ended, true))
        Fire(nullptr);
}

void Sequence::FireKeys(float from, float to, bool includeFrom)
{
    for (const TextKey& key : m_data->textKeys)
    {
        // The start is normally left out, so a key at the very time where one update stops is not
        // told again by the next.
        if ((key.time > from || (includeFrom && key.time == from)) && key.time <= to)
            Fire(&key);
    }
}

/// Null stands for the end.
void Sequence::Fire(const TextKey* key)
{
    for (const KeyListener& entry : std::vector(m_keyListeners))
    {
        const bool matches = key ? entry.text == key->text : !entry.text;
        if (!matches || std::ranges::find(m_keyListeners, entry) == m_keyListeners.end())
            continue;
        if (key)
            entry.listener->OnTextKey(*this, key->text, key->time);
        else
            entry.listener->OnEndReached(*this);
    }
}

} // namespace engine
