// The tree that every in-match screen is made of. Events go down it to the controls and back up to the
// screen; handler objects registered along the way give them their effect.
#pragma once

#include "InGameUI/UIEvents.h"
#include "InGameUI/UIVisualObject.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace IGUI
{
/// One bit for each controller that may act on an object.
using AccessMask = std::uint8_t;
constexpr AccessMask ACCESS_NONE = 0;
constexpr AccessMask ACCESS_ALL = 15;

/// The mask of one controller; empty for the computer.
constexpr AccessMask AccessFor(int iMoteID)
{
    return iMoteID >= 0 && iMoteID < MAX_NUM_WIIMOTES ? static_cast<AccessMask>(1 << iMoteID) : ACCESS_NONE;
}

class UIObject
{
public:
    /// Without a parent the object is laid out against the whole screen. It does not add itself to the
    /// parent.
    UIObject(UIObject* pkParent, const UILayoutParams& kLayout);
    UIObject(const UIObject&) = delete;
    UIObject& operator=(const UIObject&) = delete;
    virtual ~UIObject() = default;

    virtual void CreateVisual(const OptionalTexture& kTexture, const OptionalText& kText = {});
    virtual void Render(engine::Renderer& kRenderer);
    virtual void Update(float /*fTime*/, float /*fDeltaTime*/) {}
    virtual bool ApplyUIEventDownToChildren(UIEventID, UIEventHandleData&) { return false; }
    virtual bool ApplyInputEvent(int iInput, int iMoteID) { return HandleInput(iInput, iMoteID); }
    virtual void Move(UIPoint kOffset);

    /// `bChildren` reaches the direct children only.
    virtual void SetAlpha(float fAlpha, bool bChildren);
    virtual void Show(const UIObjectShowParams* pkParams = nullptr);
    virtual void Hide();

    /// Recomputes the rectangle; the graphics stay where they are.
    virtual void Layout(const UILayoutParams& kLayout, const UIObject& kReference);

    /// Runs the handler registered for the event; false when there is none.
    virtual bool HandleUIEvent(UIEventID eID, UIEventHandleData& kData);
    virtual bool HandleInput(int /*iInput*/, int /*iMoteID*/) { return false; }
    /// Every visual of the object and of what it holds, whether on show or not.
    virtual void ForEachVisual(const std::function<void(UIVisualObject&)>& kVisit);

    /// While a screen that is shown only now and then is away, its pictures need not take memory.
    void PutAwayPictures();
    void TakeBackPictures();

    /// Reports a slot that is already filled, which ChangeEvent does not.
    void RegisterEventHandleObj(Ref<UIEventHandleObj> spHandler, UIEventID eID);
    void ChangeEvent(Ref<UIEventHandleObj> spHandler, UIEventID eID);
    UIEventHandleObj* GetEventHandleObj(UIEventID eID) const { return m_aspHandlers.at(eID).Get(); }

    /// Offers the event to this object, then to its children.
    bool ApplyUIEventDown(UIEventID eID, UIEventHandleData& kData);

    /// Offers the event to this object, then to each parent until one handles it.
    bool ApplyUIEventUp(UIEventID eID, UIEventHandleData& kData);

    /// The same two for an event about this object that comes from no controller.
    bool SendDown(UIEventID eID);
    bool SendUp(UIEventID eID);

    UIObject* GetParent() const { return m_pkParent; }
    const UIRect& GetRect() const { return m_kRect; }

    /// The graphics of the visual on show; null when it has none of that kind.
    UITexture* GetTexture() const;
    UIText* GetText() const;

    /// These change the visual on show, and do nothing when it has no such graphic.
    void SetTexture(const UITextureParams& kParams);
    void SetText(const std::string& kText);
    void SetTextColor(const ColorA& kColor);

    /// Unlike Show and Hide, this leaves the children and the handlers alone.
    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    bool IsVisible() const { return m_bVisible; }

    /// A container that is not enabled passes no events to its children.
    void SetEnabled(bool bEnabled) { m_bEnabled = bEnabled; }
    bool IsEnabled() const { return m_bEnabled; }

    void SetAccessMask(AccessMask ucMask) { m_ucAccessMask = ucMask; }
    AccessMask GetAccessMask() const { return m_ucAccessMask; }
    bool HasAccess(int iMoteID) const;

protected:
    void NotifyShown();

    Ref<UIVisualObject> m_spVisual;

private:
    UIRect m_kRect;
    UIObject* m_pkParent;
    bool m_bVisible = true;
    bool m_bEnabled = true;
    AccessMask m_ucAccessMask = ACCESS_ALL;
    std::array<Ref<UIEventHandleObj>, NUM_UI_EVENTS> m_aspHandlers;
};

/// Owns its children; their order is the order of drawing and of events.
class UIContainerObject : public UIObject
{
public:
    using UIObject::UIObject;

    void Render(engine::Renderer& kRenderer) override;
    void Update(float fTime, float fDeltaTime) override;

    /// Every child that the controller may use gets the event, hidden or not, even after another handled it.
    bool ApplyUIEventDownToChildren(UIEventID eID, UIEventHandleData& kData) override;
    bool ApplyInputEvent(int iInput, int iMoteID) override;
    void Move(UIPoint kOffset) override;
    void SetAlpha(float fAlpha, bool bChildren) override;
    void Show(const UIObjectShowParams* pkParams = nullptr) override;
    void Hide() override;
    void ForEachVisual(const std::function<void(UIVisualObject&)>& kVisit) override;

    void AddChildObj(std::unique_ptr<UIObject> pkObject);
    void DeleteChildObj(UIObject* pkObject);
    void DeleteChildren() { m_kChildObjects.clear(); }
    bool IsChild(const UIObject* pkObject) const;
    const std::vector<std::unique_ptr<UIObject>>& GetChildren() const { return m_kChildObjects; }

    /// Builds a child from this container, the layout and any further constructor arguments.
    template <class T = UIObject, class... Args>
    T* Add(const UILayoutParams& kLayout, Args&&... kArgs)
    {
        auto pkChild = std::make_unique<T>(this, kLayout, std::forward<Args>(kArgs)...);
        T* pkAdded = pkChild.get();
        AddChildObj(std::move(pkChild));
        return pkAdded;
    }

    /// Builds a plain child that shows a picture, or a text.
    UIObject* AddPicture(const UITextureParams& kTexture, const UILayoutParams& kLayout = FILL_PARENT);
    UIObject* AddText(const UITextParams& kText, const UILayoutParams& kLayout = FILL_PARENT);

private:
    std::vector<std::unique_ptr<UIObject>> m_kChildObjects;
};

/// The root of a screen. Each screen class has an `ID` and a `Create` that registers it with the UIManager.
class UIScreen : public UIContainerObject
{
public:
    /// The widest 4:3 box in the middle of the display.
    static UILayoutParams GetStandardLayout();

    bool IsInputBlockedWhilePaused() const { return m_eWhilePaused == WhilePaused::BLOCK_INPUT; }

protected:
    enum class WhilePaused
    {
        TAKE_INPUT,
        BLOCK_INPUT
    };

    explicit UIScreen(WhilePaused eWhilePaused);

private:
    WhilePaused m_eWhilePaused;
};
} // namespace IGUI
