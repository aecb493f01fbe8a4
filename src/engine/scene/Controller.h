// Controllers animate the scene object that they hang on, whenever it is updated.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Track.h"

#include <memory>

namespace engine
{

/// What an animation does at its end.
enum class Cycle
{
    Loop = 0,
    Reverse = 1,
    Clamp = 2
};

/// Folds a running time into 0..duration.
float WrapTime(float time, float duration, Cycle cycle);

class Controller : public RefCounted
{
public:
    enum class Timing
    {
        AppTime = 0, ///< follows the update's time itself
        OnDemand = 1 ///< counts from the first update after Start
    };

    Timing GetTiming() const { return m_timing; }
    void SetTiming(Timing timing) { m_timing = timing; }
    Cycle GetCycle() const { return m_cycle; }
    void SetCycle(Cycle cycle) { m_cycle = cycle; }
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    float GetFrequency() const { return m_frequency; }
    void SetFrequency(float frequency) { m_frequency = frequency; }

    /// The time of the last key; the first is at 0.
    float GetEndTime() const { return m_endTime; }
    /// Where the last update stood, 0 to the end time.
    float GetScaledTime() const { return m_scaledTime; }
    /// Clamped, and at its end.
    bool IsFinished() const { return m_cycle == Cycle::Clamp && m_scaledTime >= m_endTime; }

    /// Makes the controller active and rewinds it.
    void Start();
    void Stop() { m_active = false; }
    /// Does nothing while the controller is inactive.
    void Update(float time);

    virtual Ref<Controller> Clone() const = 0;

protected:
    explicit Controller(float endTime) : m_endTime(endTime) {}
    virtual void Apply(SceneObject& target, float scaledTime) = 0;

private:
    friend class SceneObject;

    SceneObject* m_target = nullptr;
    Timing m_timing = Timing::AppTime;
    Cycle m_cycle = Cycle::Loop;
    bool m_active = true;
    float m_frequency = 1.0f;
    float m_endTime = 0.0f;
    float m_scaledTime = 0.0f;
    std::optional<float> m_startTime;
};

/// Plays a track on its object.
class KeyframeController : public Controller
{
public:
    explicit KeyframeController(Track track);

    const Track& GetTrack() const { return *m_track; }
    Ref<Controller> Clone() const override;

private:
    void Apply(SceneObject& target, float scaledTime) override;

    std::shared_ptr<const Track> m_track;
};

} // namespace engine
