// A range on one axis that switches on and off with a delay.
#pragma once

#include <optional>

class TiXmlElement;

namespace WII_INPUT
{
/// What control schemes leave a number at, or set it to, to say that there is none.
constexpr float ABSENT = -1.0f;

class WindowCoordinate
{
public:
    /// Without an element, or without bounds, the window is always active. Its complaints name the
    /// operation, the pointer's or the motion's.
    void ParseCoordinate(const TiXmlElement* pkElement, const char* pszOperation);

    void Update(float fValue);
    /// Runs the delays on and tells whether the window is active.
    bool Evaluate(float fTime);
    /// How far the value lies inside the edge that is nearer to zero.
    float GetDepth() const;

private:
    bool IsEnabled() const { return m_fHighValue != ABSENT || m_fLowValue != ABSENT; }

    /// A change of state that waits for its time.
    struct Delay
    {
        bool HasRunOut(float fTime) const { return fStart && fTime - *fStart > fSeconds; }

        float fSeconds = ABSENT;
        std::optional<float> fStart;
    };

    float m_fHighValue = ABSENT;
    float m_fLowValue = ABSENT;
    Delay m_kActivation;
    Delay m_kDeactivation;
    float m_fLastValue = ABSENT;
    bool m_bInWindow = false;
    bool m_bActive = false;
};
} // namespace WII_INPUT
