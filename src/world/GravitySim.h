// Constant acceleration, integrated by the midpoint rule, which is exact for it.
#pragma once

#include "core/framework/Types.h"

class GravitySim
{
public:
    /// The direction need not be a unit vector. Always succeeds.
    bool SetAcceleration(const Vec3& kDirection, float fMagnitude);
    /// Starts again from rest.
    void Reset(bool bActive);
    void Integrate(float fStep);

    /// The mean velocity of the last step.
    const Vec3& GetStepVelocity() const { return m_kStepVelocity; }
    float GetMagnitude() const { return m_fMagnitude; }
    bool IsActive() const { return m_bActive; }

private:
    Vec3 m_kStepVelocity{0.0f};
    Vec3 m_kVelocity{0.0f};
    Vec3 m_kDirection{0.0f};
    float m_fMagnitude = 0.0f;
    bool m_bActive = false;
};
