/*
 * Maps the given time onto an animation's own span and applies the result to the target, here by
 * sampling a keyframe track.
 */
#include "engine/scene/Controller.h"

namespace engine
{

float WrapTime(float time, float duration, Cycle cycle)
{
    if (duration <= 0.0f)
        return 0.0f;
    if (cycle == Cycle::Clamp)
        return std::clamp(time, 0.0f, duration);

    const float period = cycle == Cycle::Reverse ? 2.0f * duration : duration;
    // Rounding down brings negative times into the period too. Reversing over duration 2, time 3
    // lies past the end and is mirrored to 4 - 3 = 1.
    const float position = time - period * std::floor(time / period);
    return position <= duration ? position : period - position;
}

void Controller::Start()
{
    m_active = true;
    m_scaledTime = 0.0f;
    m_startTime.reset();
}

void Controller::Update(float time)
{
    if (!m_active || !m_target)
        return;
    if (m_timing == Timing::OnDemand)
    {
        // The first update after Start sets the zero point; later ones keep it.
        m_startTime = m_startTime.value_or(time);
        time -= *m_startTime;
    }
    m_scaledTime = WrapTime(time * m_frequency, m_endTime, m_cycle);
    Apply(*m_target, m_scaledTime);
}

// The base reads the end time before the track is moved from.
KeyframeController::KeyframeController(Track track)
    : Controller(track.GetEndTime()), m_track(std::make_shared<const Track>(std::move(track)))
{
}

Ref<Controller> KeyframeController::Clone() const
{
    return MakeRef<KeyframeController>(*this);
}

void KeyframeController::Apply(SceneObject& target, float scaledTime)
{
    m_track->ApplyTransform(target, scaledTime);
    m_track->ApplyLooks(target, scaledTime);
}

} // namespace engine
