// The push button of the in-match screens. It keeps a look for each state and plays a sound when the look
// changes.
#pragma once

#include "InGameUI/UIObject.h"

namespace IGUI
{
class UIButton : public UIObject
{
public:
    enum StateBit
    {
        STATE_ENABLED = 1,
        STATE_SELECTED = 2,
        STATE_PRESSED = 4,
        STATE_CURSOR_OVER = 8
    };

    enum Look
    {
        LOOK_NORMAL,
        LOOK_DISABLED,
        LOOK_SELECTED,
        LOOK_PRESSED,
        LOOK_CURSOR_OVER,
        NUM_LOOKS
    };

    UIButton(UIObject* pkParent, const UILayoutParams& kLayout);

    /// The new visual is also the normal look.
    void CreateVisual(const OptionalTexture& kTexture, const OptionalText& kText = {}) override;
    void Update(float fTime, float fDeltaTime) override;

    /// A disabled button ignores every event but the one that enables it.
    bool HandleUIEvent(UIEventID eID, UIEventHandleData& kData) override;
    /// The looks that are not on show too.
    void ForEachVisual(const std::function<void(UIVisualObject&)>& kVisit) override;

    void SetStateVisual(Look eLook, const OptionalTexture& kTexture, const OptionalText& kText = {},
                        const char* pcSound = nullptr);
    void SetStateTexture(Look eLook, Ref<UITexture> spTexture);

    /// Sets or clears state bits. A button without a disabled look is dimmed while it is disabled.
    void SetStateMask(int iMask, bool bOn);
    bool HasState(StateBit eBit) const { return (m_iStateMask & eBit) != 0; }

    /// Sets the text of every look.
    void SetLabel(const std::string& kText);

private:
    Look ChooseLook() const;

    std::array<Ref<UIVisualObject>, NUM_LOOKS> m_aspLooks;
    int m_iStateMask = STATE_ENABLED;
};

/// Sets or clears state bits of the button that it is registered on.
class UIEHOButtonStateMask : public UIEventHandleObj
{
public:
    UIEHOButtonStateMask(int iMask, bool bOn) : m_iMask(iMask), m_bOn(bOn) {}
    bool operator()(UIEventID eID, UIObject* pkObject, UIEventHandleData& kData) override;

private:
    int m_iMask;
    bool m_bOn;
};
} // namespace IGUI
