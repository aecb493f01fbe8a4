/*
 * Tracks whether one axis value lies in a range, and delays each switch on or off. Update records
 * the sample, Evaluate then runs the delays, and GetDepth relies on the results of both.
 */
#include "input/WindowCoordinate.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"

namespace WII_INPUT
{
void WindowCoordinate::ParseCoordinate(const TiXmlElement* pkElement, const char* pszOperation)
{
    if (!pkElement)
        return;
    QmXml::ReadChild(pkElement, "HighValue", m_fHighValue);
    QmXml::ReadChild(pkElement, "LowValue", m_fLowValue);
    QmXml::ReadChild(pkElement, "ActivationTime", m_kActivation.fSeconds);
    QmXml::ReadChild(pkElement, "DeactivateTime", m_kDeactivation.fSeconds);

    if ((m_fHighValue < 0.0f) != (m_fLowValue < 0.0f))
        QM_REPORT_IN(pszOperation, "Invalid Window coordinate parse!\n");
    if (m_fHighValue < 0.0f && (m_kActivation.fSeconds < 0.0f || m_kDeactivation.fSeconds < 0.0f))
        QM_REPORT_IN(pszOperation, "Coordinate window requires positive activation and deactivation time!\n");
}

void WindowCoordinate::Update(float fValue)
{
    m_fLastValue = fValue;
    // Both bounds are exclusive.
    m_bInWindow = m_fLowValue < fValue && fValue < m_fHighValue;
}

bool WindowCoordinate::Evaluate(float fTime)
{
    if (!IsEnabled())
        return true;

    // With an activation time of 0.2, entering at 1.0 switches on at the first call after 1.2. A
    // brief exit does not restart that delay; it lapses only if it runs out while the value is
    // outside.
    Delay& kToward = m_bInWindow ? m_kActivation : m_kDeactivation;
    Delay& kAway = m_bInWindow ? m_kDeactivation : m_kActivation;
    if (m_bActive != m_bInWindow && !kToward.fStart)
    {
        kToward.fStart = fTime;
        kAway.fStart.reset();
    }
    else if (kToward.HasRunOut(fTime))
    {
        m_bActive = m_bInWindow;
        kToward.fStart.reset();
    }
    else if (kAway.HasRunOut(fTime))
    {
        kAway.fStart.reset();
    }
    return m_bActive;
}

float WindowCoordinate::GetDepth() const
{
    if (!IsEnabled() || !m_bActive)
        return 0.0f;
    // In a window from -0.6 to -0.2, -0.5 has depth 0.3. The floor of zero covers a value that has
    // left while deactivation is pending.
    return std::max(m_fLastValue < 0.0f ? m_fHighValue - m_fLastValue : m_fLastValue - m_fLowValue, 0.0f);
}
} // namespace WII_INPUT
