/*
 * Gives three handlers their effect: each sends an event on from the object that it is registered
 * on, down or up the tree, and answers with m_bConsume.
 */
#include "InGameUI/UIHandlers.h"

namespace IGUI
{
bool UIEHORedirectDown::operator()(UIEventID eID, UIObject* pkObject, UIEventHandleData& kData)
{
    pkObject->ApplyUIEventDownToChildren(eID, kData);
    return m_bConsume;
}

bool UIEHOSetEnableAndVisStatus::operator()(UIEventID, UIObject* pkObject, UIEventHandleData& kData)
{
    UIEventHandleData kStatus(pkObject, kData.m_iMoteID);
    // The status goes down before Show, so handlers of EVENT_SHOWN run after the enabling or
    // disabling.
    pkObject->ApplyUIEventDown(m_bEnable ? EVENT_ENABLE : EVENT_DISABLE, kStatus);
    if (m_bVisible)
        pkObject->Show();
    else
        pkObject->Hide();
    return m_bConsume;
}

bool UIEHOGenerateUIEvent::operator()(UIEventID, UIObject* pkObject, UIEventHandleData& kData)
{
    UIEventHandleData kGenerated(pkObject, kData.m_iMoteID);
    if (m_eDirection == DOWNWARD)
        pkObject->ApplyUIEventDown(m_eEvent, kGenerated);
    else
        pkObject->ApplyUIEventUp(m_eEvent, kGenerated);
    return m_bConsume;
}
} // namespace IGUI
