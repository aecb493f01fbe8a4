// The events that travel through a tree of interface objects, their payloads, and the base of the handler
// objects that give an event its effect.
#pragma once

#include "InGameUI/UILayout.h"
#include "core/config/Identifiers.h"
#include "core/framework/Types.h"

namespace IGUI
{
class UIObject;

enum UIEventID
{
    EVENT_SHOWN = 1,
    EVENT_ENABLE,
    EVENT_DISABLE,
    EVENT_CURSOR_OVER,
    EVENT_CURSOR_RESET,
    EVENT_SELECT,
    EVENT_BACK,
    EVENT_LEFT,
    EVENT_DOWN,
    EVENT_RIGHT,
    EVENT_MINUS,
    EVENT_PLUS,
    EVENT_ONE,
    EVENT_TWO,
    EVENT_UP,
    EVENT_CHOICE, ///< A control tells its parents that it was chosen.

    // Each screen gives these its own meaning.
    EVENT_SCREEN_1,
    EVENT_SCREEN_2,
    EVENT_SCREEN_3,
    EVENT_SCREEN_4,

    NUM_UI_EVENTS
};

struct UIEventHandleData
{
    explicit UIEventHandleData(UIObject* pkObject = nullptr, int iMoteID = NO_CONTROLLER)
        : m_pkObject(pkObject), m_iMoteID(iMoteID)
    {
    }
    virtual ~UIEventHandleData() = default;

    UIObject* m_pkObject; ///< The object that the event concerns, if any.
    int m_iMoteID;        ///< The controller that it comes from; none when the interface made it.
};

/// A pointer event. Containers pass it only to the children under the pointer.
struct UILocalizedEHD : UIEventHandleData
{
    UILocalizedEHD(UIObject* pkObject, int iMoteID, UIPoint kPoint)
        : UIEventHandleData(pkObject, iMoteID), m_kPoint(kPoint)
    {
    }

    UIPoint m_kPoint;
};

/// One handler may be registered on several objects and for several events.
class UIEventHandleObj : public RefCounted
{
public:
    explicit UIEventHandleObj(bool bConsume = true) : m_bConsume(bConsume) {}

    /// `pkObject` is the object that the handler is registered on. True ends the event's way there.
    virtual bool operator()(UIEventID eID, UIObject* pkObject, UIEventHandleData& kData) = 0;

protected:
    const bool m_bConsume;
};

struct UIObjectShowParams
{
    virtual ~UIObjectShowParams() = default;
};

struct UIScreenShowParams : UIObjectShowParams
{
};
} // namespace IGUI
