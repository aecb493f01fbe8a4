/*
 * Turns a remote's button states into triggers. Update notes for each entry whether its button is
 * in the wanted state, and Evaluate then raises the triggers if all entries agree, so Update has
 * to come first in a frame. The stick event only copies a position.
 */
#include "input/ButtonEvents.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"
#include "input/RemoteDataBuffer.h"

namespace WII_INPUT
{
void WiiButtonEvent::Update(const RemoteDataBuffer& kBuffer, float, InputTriggers::Row&)
{
    for (Entry& kEntry : m_kEntries)
        kEntry.bSatisfied = IsButtonInState(kBuffer, kEntry.eButton, kEntry.eState);
}

void WiiButtonEvent::Reset()
{
    for (Entry& kEntry : m_kEntries)
        kEntry.bSatisfied = false;
}

SingleButtonEvent::SingleButtonEvent(const TiXmlElement* pkElement)
{
    for (const TiXmlElement* pkButton : QmXml::Children(pkElement, "Button"))
        m_kEntries.push_back(ParseEntry(pkButton));
    if (m_kEntries.empty())
        QM_REPORT("SingleButtonEvent: No button in xml document.");
    ParseTriggerStates(pkElement);
}

SingleButtonEvent::Entry SingleButtonEvent::ParseEntry(const TiXmlElement* pkButton)
{
    const TiXmlElement* pkName = QmXml::Child(pkButton, "Name");
    const TiXmlElement* pkEvent = QmXml::Child(pkButton, "Event");
    if (!pkName || !pkEvent)
        QM_REPORT("SingleButtonEvent: No button name in xml document.");
    else if (QmXml::Text(pkName).empty() || QmXml::Text(pkEvent).empty())
        QM_REPORT("Parse error in controls.xml");
    else
        return {GetButtonFromString(QmXml::Text(pkName)), GetButtonStateFromString(QmXml::Text(pkEvent))};
    // The caller still adds this default entry, so one faulty button keeps the whole event from
    // firing. Leaving it out would make the event fire on the remaining buttons alone.
    return {};
}

void SingleButtonEvent::Evaluate(float, InputTriggers::Row& kRow)
{
    if (std::ranges::all_of(m_kEntries, &Entry::bSatisfied))
        RaiseTriggers(kRow);
}

void WiiStickEvent::Update(const RemoteDataBuffer& kBuffer, float, InputTriggers::Row&)
{
    m_kPosition = kBuffer.m_kStick;
}
} // namespace WII_INPUT
