/*
 * Turns events into state bits, and the bits into one of several looks. Handlers registered in the
 * constructor set or clear a bit through SetStateMask; Update then picks the look that the bits
 * call for and swaps the shown visual, with a sound. A state change therefore shows, and is heard,
 * only at the next Update.
 */
#include "InGameUI/UIButton.h"

#include "InGameUI/UISounds.h"
#include "InGameUI/UIStyle.h"
#include "core/framework/QmDebugSystem.h"

namespace IGUI
{
namespace
{
/// By look, for a visual that brings no sound of its own.
constexpr std::array<const char*, UIButton::NUM_LOOKS> DEFAULT_SOUNDS = {nullptr, nullptr, SOUND_SELECT,
                                                                         nullptr, SOUND_ROLLOVER};
} // namespace

UIButton::UIButton(UIObject* pkParent, const UILayoutParams& kLayout) : UIObject(pkParent, kLayout)
{
    RegisterEventHandleObj(MakeRef<UIEHOButtonStateMask>(STATE_CURSOR_OVER, true), EVENT_CURSOR_OVER);
    RegisterEventHandleObj(MakeRef<UIEHOButtonStateMask>(STATE_CURSOR_OVER, false), EVENT_CURSOR_RESET);
    RegisterEventHandleObj(MakeRef<UIEHOButtonStateMask>(STATE_ENABLED, true), EVENT_ENABLE);
    RegisterEventHandleObj(MakeRef<UIEHOButtonStateMask>(STATE_ENABLED, false), EVENT_DISABLE);
}

void UIButton::CreateVisual(const OptionalTexture& kTexture, const OptionalText& kText)
{
    UIObject::CreateVisual(kTexture, kText);
    // The first visual doubles as the normal look, so Update can come back to it.
    m_aspLooks[LOOK_NORMAL] = m_spVisual;
}

UIButton::Look UIButton::ChooseLook() const
{
    // The order of the tests is the precedence: a disabled button looks disabled even while
    // selected, and a pressed one looks pressed although the cursor is over it.
    if (!HasState(STATE_ENABLED))
        return LOOK_DISABLED;
    if (HasState(STATE_SELECTED))
        return LOOK_SELECTED;
    if (HasState(STATE_PRESSED))
        return LOOK_PRESSED;
    return HasState(STATE_CURSOR_OVER) ? LOOK_CURSOR_OVER : LOOK_NORMAL;
}

void UIButton::Update(float, float)
{
    const Look eLook = ChooseLook();
    const Ref<UIVisualObject>& spLook = m_aspLooks[eLook];
    // A look without a visual leaves the present one on screen, and an unchanged look plays no
    // sound again.
    if (!spLook || spLook == m_spVisual)
        return;

    // The visual's own sound wins over the default for its look.
    const char* pcSound = spLook->GetSound() ? spLook->GetSound() : DEFAULT_SOUNDS[eLook];
    if (pcSound && IsEnabled())
        PostSound(pcSound);
    m_spVisual = spLook;
}

bool UIButton::HandleUIEvent(UIEventID eID, UIEventHandleData& kData)
{
    // A disabled button ignores all events but EVENT_ENABLE, without which it could not be woken
    // by an event.
    return (HasState(STATE_ENABLED) || eID == EVENT_ENABLE) && UIObject::HandleUIEvent(eID, kData);
}

void UIButton::ForEachVisual(const std::function<void(UIVisualObject&)>& kVisit)
{
    UIObject::ForEachVisual(kVisit);
    for (const Ref<UIVisualObject>& spLook : m_aspLooks)
    {
        // The shown visual is left to the base class call above, so that it is not visited twice.
        if (spLook && spLook != m_spVisual)
            kVisit(*spLook);
    }
}

void UIButton::SetStateVisual(Look eLook, const OptionalTexture& kTexture, const OptionalText& kText,
                              const char* pcSound)
{
    m_aspLooks[eLook] = MakeRef<UIVisualObject>(kTexture, this, kText, pcSound);
}

void UIButton::SetStateTexture(Look eLook, Ref<UITexture> spTexture)
{
    if (m_aspLooks[eLook])
        m_aspLooks[eLook]->SetTexture(std::move(spTexture));
}

void UIButton::SetStateMask(int iMask, bool bOn)
{
    // Touches only the bits in the mask: clearing 4 from 5 leaves 1.
    m_iStateMask = bOn ? m_iStateMask | iMask : m_iStateMask & ~iMask;
    // A button with no disabled look of its own is tinted instead, through the normal look's
    // texture, and enabling it sets the emissive colour back to white.
    if (iMask != STATE_ENABLED || m_aspLooks[LOOK_DISABLED] || !m_aspLooks[LOOK_NORMAL])
        return;
    if (UITexture* pkTexture = m_aspLooks[LOOK_NORMAL]->GetTexture())
        pkTexture->SetEmissive(bOn ? Color(1.0f) : DISABLED_TINT);
}

void UIButton::SetLabel(const std::string& kText)
{
    // Every look has its own text, so all are changed, not just the one on screen.
    for (const Ref<UIVisualObject>& spLook : m_aspLooks)
    {
        if (spLook && spLook->GetText())
            spLook->GetText()->SetText(kText);
    }
}

bool UIEHOButtonStateMask::operator()(UIEventID, UIObject* pkObject, UIEventHandleData&)
{
    auto* pkButton = dynamic_cast<UIButton*>(pkObject);
    if (QM_ASSERT(pkButton))
        pkButton->SetStateMask(m_iMask, m_bOn);
    return true;
}
} // namespace IGUI
