// The event handlers that are not tied to one screen.
#pragma once

#include "InGameUI/UIButton.h"
#include "InGameUI/UISounds.h"
#include "core/framework/QmDebugSystem.h"

#include <cstddef>
#include <source_location>
#include <type_traits>

namespace IGUI
{
/// Sends an event that came up the tree back down to the object's children.
class UIEHORedirectDown : public UIEventHandleObj
{
public:
    bool operator()(UIEventID eID, UIObject* pkObject, UIEventHandleData& kData) override;
};

/// Enables or disables the object with its subtree, and shows or hides it.
class UIEHOSetEnableAndVisStatus : public UIEventHandleObj
{
public:
    UIEHOSetEnableAndVisStatus(bool bEnable, bool bVisible, bool bConsume)
        : UIEventHandleObj(bConsume), m_bEnable(bEnable), m_bVisible(bVisible)
    {
    }
    bool operator()(UIEventID eID, UIObject* pkObject, UIEventHandleData& kData) override;

private:
    bool m_bEnable;
    bool m_bVisible;
};

/// Answers one event with another.
class UIEHOGenerateUIEvent : public UIEventHandleObj
{
public:
    enum Direction
    {
        UPWARD,
        DOWNWARD
    };

    UIEHOGenerateUIEvent(UIEventID eEvent, Direction eDirection) : m_eEvent(eEvent), m_eDirection(eDirection)
    {
    }
    bool operator()(UIEventID eID, UIObject* pkObject, UIEventHandleData& kData) override;

private:
    UIEventID m_eEvent;
    Direction m_eDirection;
};

/// A button's click: plays the select sound and reports upward, where its screen decides what it means.
template <UIEventID EVENT = EVENT_CHOICE>
class UIEHOButtonSelected : public UIEventHandleObj
{
public:
    bool operator()(UIEventID, UIObject* pkObject, UIEventHandleData&) override
    {
        PostSound(SOUND_SELECT);
        pkObject->SendUp(EVENT);
        return true;
    }
};

/// The handler that a shared handler's reports name, and the place where it was named.
struct UIHandlerName
{
    static constexpr std::size_t LONGEST = 95;

    // The place is where the name is written: the screen whose handler it is.
    consteval UIHandlerName(const char* pszName,
                            std::source_location kWhere = std::source_location::current())
        : m_iLine(static_cast<int>(kWhere.line()))
    {
        Copy(pszName, m_acName);
        const char* pszFile = kWhere.file_name();
        for (const char* pszAt = pszFile; *pszAt != '\0'; ++pszAt)
            if (*pszAt == '/' || *pszAt == '\\')
                pszFile = pszAt + 1;
        Copy(pszFile, m_acFile);
    }

    static consteval void Copy(const char* pszText, char (&acTo)[LONGEST + 1])
    {
        std::size_t uiAt = 0;
        for (; uiAt < LONGEST && pszText[uiAt] != '\0'; ++uiAt)
            acTo[uiAt] = pszText[uiAt];
        acTo[uiAt] = '\0';
    }

    char m_acName[LONGEST + 1] = {};
    char m_acFile[LONGEST + 1] = {};
    int m_iLine = 0;
};

/// Calls an operation of the screen or panel that the handler is registered on. An operation that takes a
/// button gets the one that the event is about, or null; one that takes an object gets whatever it is about.
/// On another object it reports "pkScreen" as the handler that it is named for. The receiver, when given, is
/// the kind of screen that it must sit on.
template <auto OPERATION, UIHandlerName NAME, class TReceiver = void>
class UIEHOScreenOperation : public UIEventHandleObj
{
public:
    bool operator()(UIEventID, UIObject* pkObject, UIEventHandleData& kData) override
    {
        Call(OPERATION, pkObject, kData.m_pkObject);
        return true;
    }

private:
    template <class TScreen, class... TButton>
    static void Call(void (TScreen::*pfnOperation)(TButton...), UIObject* pkObject,
                     [[maybe_unused]] UIObject* pkEventObject)
    {
        using TOwner = std::conditional_t<std::is_void_v<TReceiver>, TScreen, TReceiver>;
        auto* pkScreen = dynamic_cast<TOwner*>(pkObject);
        const QmDebugSystem::Site kSite{QmDebugSystem::SEVERITY_ERROR, NAME.m_acFile, NAME.m_acName,
                                        NAME.m_iLine};
        if (QmDebugSystem::Check(pkScreen != nullptr, "pkScreen", kSite))
            (pkScreen->*pfnOperation)(dynamic_cast<TButton>(pkEventObject)...);
    }
};

/// A click that acts by itself: plays the select sound and calls a function.
template <void (*ACTION)()>
class UIEHOButtonAction : public UIEventHandleObj
{
public:
    bool operator()(UIEventID, UIObject*, UIEventHandleData&) override
    {
        PostSound(SOUND_SELECT);
        ACTION();
        return true;
    }
};
} // namespace IGUI
