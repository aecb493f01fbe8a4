/*
 * Keeps the list of triggers that an event drives and writes to them in the caller's Row. Derived
 * events fill the list once while parsing, then raise or set all of its triggers together.
 */
#include "input/WiiInputEvent.h"

#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"

namespace WII_INPUT
{
void WiiInputEvent::ParseTriggerStates(const TiXmlElement* pkEvent)
{
    for (const TiXmlElement* pkState : QmXml::Children(QmXml::Child(pkEvent, "TriggerStates"), "State"))
    {
        if (QmXml::Text(pkState).empty())
        {
            QM_REPORT("Trigger State parse error");
            continue;
        }
        const InputTriggerID eTrigger = InputTriggers::GetStateFromString(QmXml::Text(pkState));
        // Unknown names must stay out of the list, since the methods below use its entries as
        // unchecked indices.
        if (eTrigger != NUM_INPUT_TRIGGERS)
            m_kTriggers.push_back(eTrigger);
    }
}

// Only ever raises, so several events can share a trigger.
void WiiInputEvent::RaiseTriggers(InputTriggers::Row& kRow) const
{
    for (const InputTriggerID eTrigger : m_kTriggers)
        kRow[eTrigger].m_bRaised = true;
}

void WiiInputEvent::SetTriggerValues(InputTriggers::Row& kRow, float fValue) const
{
    for (const InputTriggerID eTrigger : m_kTriggers)
        kRow[eTrigger].m_fValue = fValue;
}
} // namespace WII_INPUT
