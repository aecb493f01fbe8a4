/*
 * Builds up the speed of a fall step by step, and keeps the mean over the latest step apart from
 * the running velocity that the next step starts from.
 */
#include "world/GravitySim.h"

bool GravitySim::SetAcceleration(const Vec3& kDirection, float fMagnitude)
{
    m_kDirection = engine::Normalize(kDirection);
    m_fMagnitude = fMagnitude;
    Reset(m_bActive);
    return true;
}

void GravitySim::Reset(bool bActive)
{
    m_bActive = bActive;
    m_kVelocity = Vec3(0.0f);
    m_kStepVelocity = Vec3(0.0f);
}

void GravitySim::Integrate(float fStep)
{
    const Vec3 kNext = m_kVelocity + m_fMagnitude * fStep * m_kDirection;
    // From rest at 980, a step of 0.1 gives (0 + 98) / 2 = 49.
    m_kStepVelocity = (m_kVelocity + kNext) / 2.0f;
    m_kVelocity = kNext;
}
