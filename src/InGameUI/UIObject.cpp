/*
 * Implements the tree of interface objects. An event sent down meets an object's own handler first
 * and goes on to the children only if that handler does not end it; an event sent up climbs from
 * parent to parent until a handler takes it. Containers own their children and repeat drawing,
 * moving, showing and hiding for them. A rectangle is computed at construction from the parent's,
 * so a parent needs its place before its children are made. What is drawn sits in a separate
 * visual, which an object may lack.
 */
#include "InGameUI/UIObject.h"

#include "InGameUI/UIManager.h"
#include "core/framework/QmDebugSystem.h"

#include <algorithm>

namespace IGUI
{
namespace
{
constexpr float STANDARD_ASPECT = 1.3333334f;

const UIRect& GetParentRect(const UIObject* pkParent)
{
    // An object without a parent is laid out on the display, so the manager must exist by then.
    return pkParent ? pkParent->GetRect() : UIManager::GetInstance()->GetScreenRect();
}
} // namespace

UIObject::UIObject(UIObject* pkParent, const UILayoutParams& kLayout)
    : m_kRect(ComputeLayout(kLayout, GetParentRect(pkParent))), m_pkParent(pkParent)
{
}

void UIObject::CreateVisual(const OptionalTexture& kTexture, const OptionalText& kText)
{
    m_spVisual = MakeRef<UIVisualObject>(kTexture, this, kText);
}

void UIObject::Render(engine::Renderer& kRenderer)
{
    if (m_spVisual && m_bVisible)
        m_spVisual->Render(kRenderer);
}

void UIObject::Move(UIPoint kOffset)
{
    m_kRect.iX += kOffset.iX;
    m_kRect.iY += kOffset.iY;
    if (m_spVisual)
        m_spVisual->Move(kOffset);
}

void UIObject::SetAlpha(float fAlpha, bool)
{
    if (m_spVisual)
        m_spVisual->SetAlpha(fAlpha);
}

void UIObject::Show(const UIObjectShowParams*)
{
    m_bVisible = true;
    NotifyShown();
}

void UIObject::ForEachVisual(const std::function<void(UIVisualObject&)>& kVisit)
{
    if (m_spVisual)
        kVisit(*m_spVisual);
}

void UIObject::PutAwayPictures()
{
    ForEachVisual([](UIVisualObject& kVisual) { kVisual.PutAwayPicture(); });
}

void UIObject::TakeBackPictures()
{
    ForEachVisual([](UIVisualObject& kVisual) { kVisual.TakeBackPicture(); });
}

void UIObject::NotifyShown()
{
    UIEventHandleData kData(this);
    // Qualified to bypass overrides: UIButton's version ignores events while the button is
    // disabled, and its EVENT_SHOWN handler would then not run.
    UIObject::HandleUIEvent(EVENT_SHOWN, kData);
}

void UIObject::Hide()
{
    m_bVisible = false;
}

void UIObject::Layout(const UILayoutParams& kLayout, const UIObject& kReference)
{
    // Sets the rectangle alone; unlike Move, it does not touch an existing visual or the children.
    m_kRect = ComputeLayout(kLayout, kReference.GetRect());
}

bool UIObject::HandleUIEvent(UIEventID eID, UIEventHandleData& kData)
{
    // The copy keeps a handler alive that replaces itself.
    const Ref<UIEventHandleObj> spHandler = m_aspHandlers.at(eID);
    return spHandler && (*spHandler)(eID, this, kData);
}

void UIObject::RegisterEventHandleObj(Ref<UIEventHandleObj> spHandler, UIEventID eID)
{
    // A second registration is reported and still replaces the first handler; ChangeEvent does the
    // same without the report.
    if (m_aspHandlers.at(eID))
        QM_REPORT("Already registered an event handler for event id: %i\n. Use ChangeEvent interface.\n",
                  eID);
    ChangeEvent(std::move(spHandler), eID);
}

void UIObject::ChangeEvent(Ref<UIEventHandleObj> spHandler, UIEventID eID)
{
    m_aspHandlers.at(eID) = std::move(spHandler);
}

bool UIObject::ApplyUIEventDown(UIEventID eID, UIEventHandleData& kData)
{
    return HandleUIEvent(eID, kData) || ApplyUIEventDownToChildren(eID, kData);
}

bool UIObject::ApplyUIEventUp(UIEventID eID, UIEventHandleData& kData)
{
    if (HandleUIEvent(eID, kData))
        return true;
    if (m_pkParent)
        return m_pkParent->ApplyUIEventUp(eID, kData);
    // Reached only at the root, once no handler on the way up has returned true.
    QM_REPORT("Unhandled event %i pushed to the top of the parent hierarchy.\n", eID);
    return false;
}

bool UIObject::SendDown(UIEventID eID)
{
    UIEventHandleData kData(this);
    return ApplyUIEventDown(eID, kData);
}

bool UIObject::SendUp(UIEventID eID)
{
    UIEventHandleData kData(this);
    return ApplyUIEventUp(eID, kData);
}

UITexture* UIObject::GetTexture() const
{
    return m_spVisual ? m_spVisual->GetTexture() : nullptr;
}

UIText* UIObject::GetText() const
{
    return m_spVisual ? m_spVisual->GetText() : nullptr;
}

void UIObject::SetTexture(const UITextureParams& kParams)
{
    if (m_spVisual)
        m_spVisual->SetTexture(MakeRef<UITexture>(kParams, this));
}

void UIObject::SetText(const std::string& kText)
{
    if (UIText* pkText = GetText())
        pkText->SetText(kText);
}

void UIObject::SetTextColor(const ColorA& kColor)
{
    if (UIText* pkText = GetText())
        pkText->SetColor(kColor);
}

bool UIObject::HasAccess(int iMoteID) const
{
    // Events made by the interface carry NO_CONTROLLER and pass whatever the mask is.
    return iMoteID == NO_CONTROLLER || (m_ucAccessMask & AccessFor(iMoteID)) != 0;
}

void UIContainerObject::Render(engine::Renderer& kRenderer)
{
    // A hidden container keeps its children from being drawn, whatever their own flags say. Its
    // own visual is drawn first, so that the children lie over it, later ones on top.
    if (!IsVisible())
        return;
    UIObject::Render(kRenderer);
    for (const auto& pkChild : m_kChildObjects)
        pkChild->Render(kRenderer);
}

void UIContainerObject::Update(float fTime, float fDeltaTime)
{
    for (const auto& pkChild : m_kChildObjects)
        pkChild->Update(fTime, fDeltaTime);
}

bool UIContainerObject::ApplyUIEventDownToChildren(UIEventID eID, UIEventHandleData& kData)
{
    QM_ASSERT(HasAccess(kData.m_iMoteID));
    // A disabled container lets no event through to its subtree; ApplyUIEventDown has asked its
    // own handler before.
    if (!IsEnabled())
        return false;

    // Null for an event without a point, which then goes to the children wherever they lie.
    const auto* pkPointer = dynamic_cast<const UILocalizedEHD*>(&kData);
    bool bHandled = false;

    // By index, because a handler may add children.
    for (std::size_t i = 0; i < m_kChildObjects.size(); ++i)
    {
        // The reference is to the child, not to its list entry, so it survives growth of the list.
        UIObject& kChild = *m_kChildObjects[i];
        // A child that handles the event does not end the walk: two overlapping children under the
        // pointer both get it, and one true is enough for the result.
        if (kChild.HasAccess(kData.m_iMoteID) &&
            (!pkPointer || kChild.GetRect().Contains(pkPointer->m_kPoint)))
            bHandled |= kChild.ApplyUIEventDown(eID, kData);
    }
    return bHandled;
}

bool UIContainerObject::ApplyInputEvent(int iInput, int iMoteID)
{
    QM_ASSERT(HasAccess(iMoteID));
    // A true from the container itself ends it here; otherwise the children with access all get
    // the input, with no test of pointer or enabled state.
    if (HandleInput(iInput, iMoteID))
        return true;

    bool bHandled = false;
    for (const auto& pkChild : m_kChildObjects)
    {
        if (pkChild->HasAccess(iMoteID))
            bHandled |= pkChild->ApplyInputEvent(iInput, iMoteID);
    }
    return bHandled;
}

void UIContainerObject::Move(UIPoint kOffset)
{
    UIObject::Move(kOffset);
    for (const auto& pkChild : m_kChildObjects)
        pkChild->Move(kOffset);
}

void UIContainerObject::SetAlpha(float fAlpha, bool bChildren)
{
    // The flag is false for the children too, so the alpha goes one level down: with a screen, its
    // panel and the panel's button, the button keeps its own.
    UIObject::SetAlpha(fAlpha, false);
    if (!bChildren)
        return;
    for (const auto& pkChild : m_kChildObjects)
        pkChild->SetAlpha(fAlpha, false);
}

void UIContainerObject::Show(const UIObjectShowParams* pkParams)
{
    SetVisible(true);
    for (const auto& pkChild : m_kChildObjects)
        pkChild->Show(pkParams);
    // Last, so that a handler of EVENT_SHOWN finds the children shown and can hide some of them;
    // notified earlier, it would have them shown again by the loop.
    NotifyShown();
}

void UIContainerObject::Hide()
{
    SetVisible(false);
    for (const auto& pkChild : m_kChildObjects)
        pkChild->Hide();
}

void UIContainerObject::ForEachVisual(const std::function<void(UIVisualObject&)>& kVisit)
{
    UIObject::ForEachVisual(kVisit);
    for (const auto& pkChild : m_kChildObjects)
        pkChild->ForEachVisual(kVisit);
}

void UIContainerObject::AddChildObj(std::unique_ptr<UIObject> pkObject)
{
    QM_ASSERT(pkObject);
    // A missing child has no parent to ask for, and would be drawn and sent events: it is never appended.
    QM_ASSERT_AS(!pkObject || pkObject->GetParent() == this, "pkObject->GetParent() == this");
    // An object already in the list is owned by it: keep that one owner.
    if (!QM_ASSERT_AS(!IsChild(pkObject.get()), "!IsChild(pkObject)"))
    {
        // Letting pkObject destroy it would leave a dangling entry in the list.
        static_cast<void>(pkObject.release());
        return;
    }
    if (pkObject)
        m_kChildObjects.push_back(std::move(pkObject));
}

void UIContainerObject::DeleteChildObj(UIObject* pkObject)
{
    QM_ASSERT(pkObject);
    // A missing child has no parent to ask for; the other checks still say that it is not in the list.
    QM_ASSERT_AS(!pkObject || pkObject->GetParent() == this, "pkObject->GetParent() == this");
    QM_ASSERT(IsChild(pkObject));

    const auto it = std::ranges::find(m_kChildObjects, pkObject, &std::unique_ptr<UIObject>::get);
    // Erasing destroys the child with all that it owns, so pkObject is dangling afterwards.
    if (QM_ASSERT(it != m_kChildObjects.end()))
        m_kChildObjects.erase(it);
}

bool UIContainerObject::IsChild(const UIObject* pkObject) const
{
    QM_ASSERT(pkObject);
    return std::ranges::any_of(m_kChildObjects,
                               [=](const auto& pkChild) { return pkChild.get() == pkObject; });
}

UIObject* UIContainerObject::AddPicture(const UITextureParams& kTexture, const UILayoutParams& kLayout)
{
    UIObject* pkPicture = Add(kLayout);
    pkPicture->CreateVisual(kTexture);
    return pkPicture;
}

UIObject* UIContainerObject::AddText(const UITextParams& kText, const UILayoutParams& kLayout)
{
    UIObject* pkText = Add(kLayout);
    pkText->CreateVisual({}, kText);
    return pkText;
}

UIScreen::UIScreen(WhilePaused eWhilePaused)
    : UIContainerObject(nullptr, GetStandardLayout()), m_eWhilePaused(eWhilePaused)
{
}

UILayoutParams UIScreen::GetStandardLayout()
{
    const UIRect& kDisplay = UIManager::GetInstance()->GetScreenRect();
    const float fAspect = static_cast<float>(kDisplay.iWidth) / static_cast<float>(kDisplay.iHeight);
    // On a 16:9 display the ratio is 4/3 and the margin 0.5 - 0.375 = 0.125; the width of 0.75
    // leaves a centred 4:3 area. At 4:3 the margin is about 0.
    const float fMargin = 0.5f - 0.5f / (fAspect / STANDARD_ASPECT);
    return {fMargin, 0.0f, 1.0f - 2.0f * fMargin, 1.0f};
}
} // namespace IGUI
