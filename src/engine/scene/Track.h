// Key frames: how one scene object changes over time.
#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine
{

class SceneObject;

/// A unit quaternion, in the order x, y, z, w.
using Quaternion = Vec4;

Mat3 ToRotation(const Quaternion& quaternion);
Quaternion ToQuaternion(const Mat3& rotation);

/// Part of the way between two rotations along the shorter arc. Not normalised.
inline Quaternion MixRotations(const Quaternion& from, const Quaternion& to, float fraction)
{
    return from * (1.0f - fraction) + to * (glm::dot(from, to) < 0.0f ? -fraction : fraction);
}

/// Values at rising times, joined by straight lines and held before the first and after the last.
template <typename T>
struct Curve
{
    std::vector<float> times;
    std::vector<T> values;

    bool IsEmpty() const { return times.empty(); }
    float GetEndTime() const { return IsEmpty() ? 0.0f : times.back(); }

    void Add(float time, const T& value)
    {
        times.push_back(time);
        values.push_back(value);
    }

    /// The curve must not be empty.
    template <typename Mix>
    T Sample(float time, Mix mix) const
    {
        if (!(time > times.front()))
            return values.front();
        if (time >= times.back())
            return values.back();
        const std::size_t key = FindKey(time);
        return mix(values[key], values[key + 1], (time - times[key]) / (times[key + 1] - times[key]));
    }

    T Sample(float time) const
    {
        return Sample(time,
                      [](const T& from, const T& to, float fraction) { return Lerp(from, to, fraction); });
    }

private:
    /// The last key at or before the time. Most curves are evenly spaced, so a guess usually spares the
    /// search.
    std::size_t FindKey(float time) const
    {
        const float share = (time - times.front()) / (times.back() - times.front());
        const auto guess = static_cast<std::size_t>(share * static_cast<float>(times.size() - 1));
        if (guess + 1 < times.size() && times[guess] <= time && time < times[guess + 1])
            return guess;
        return std::upper_bound(times.begin(), times.end(), time) - times.begin() - 1;
    }
};

/// An empty curve leaves its part of the object alone.
struct Track
{
    std::string target; ///< in a sequence, the name of the object that it moves
    Curve<Vec3> translation;
    Curve<Quaternion> rotation;
    Curve<Vec3> scale;
    Curve<float> visible; ///< steps, not lines: hidden while the last key is 0
    // These three act on the material of every mesh in the object's subtree.
    Curve<float> alpha;
    Curve<Vec3> emissive;
    Curve<Vec2> uvOffset;

    float GetEndTime() const;
    bool ChangesLooks() const;
    void ApplyTransform(SceneObject& object, float time) const;
    void ApplyLooks(SceneObject& object, float time) const;
};

} // namespace engine
