/*
 * Builds a controller's list of input events from an XML scheme and passes each per-frame call on
 * to them in list order. Every kind of element goes through CreateEvents, which looks its "Type"
 * up in a small table of factories. The list order is the order of the builder calls in
 * ReloadFile, so moving one changes which event writes last to a trigger row.
 */
#include "input/ControlConfiguration.h"

#include "core/framework/QmDOMTool.h"
#include "core/framework/QmDebugSystem.h"
#include "input/ButtonEvents.h"
#include "input/MotionEvents.h"

using namespace WII_INPUT;

namespace
{
struct EventType
{
    std::string_view kName;
    std::unique_ptr<WiiInputEvent> (*pfnCreate)(const TiXmlElement*);
};

// Gives every event class the same plain function signature, so that the tables can hold pointers
// to it.
template <class Event>
std::unique_ptr<WiiInputEvent> Create(const TiXmlElement* pkElement)
{
    return std::make_unique<Event>(pkElement);
}

/// Builds an event for each element of the list, of the class that its "Type" names.
void CreateEvents(const TiXmlElement* pkList, const char* pszElement, std::initializer_list<EventType> kTypes,
                  std::vector<std::unique_ptr<WiiInputEvent>>& kEvents,
                  const std::source_location& kBuilder = std::source_location::current())
{
    for (const TiXmlElement* pkElement : QmXml::Children(pkList, pszElement))
    {
        // The match is exact, including case. An element with an unknown type is reported against
        // the calling builder, whose location the default argument captures, and the others are
        // still built.
        const auto kType = std::ranges::find(kTypes, QmXml::Attribute(pkElement, "Type"), &EventType::kName);
        if (kType == kTypes.end())
            QM_REPORT_FOR(kBuilder, "Unknown motion type found.");
        else
            kEvents.push_back(kType->pfnCreate(pkElement));
    }
}
} // namespace

void ControlConfiguration::ReloadFile(const std::string& kFileName)
{
    // The old events go before the load is tried, so a failed load cannot leave the previous
    // scheme in force.
    Clear();
    QmDOMTool kFile(kFileName);
    if (!kFile.LoadDocument(true, QmDOMTool::Rootless::Loads))
        return;

    const QmDebugSystem::FileScope kScope(kFileName);
    // A document without a root still reaches the builders, with a null root. The stick event
    // needs no XML and is made regardless.
    if (!kFile.GetRoot())
        QM_REPORT("Parse error in \"%s\"\n", kFileName.c_str());
    CreateMotions(kFile.GetRoot());
    CreateButtons(kFile.GetRoot());
    CreateSticks();
    CreateIRs(kFile.GetRoot());
}

void ControlConfiguration::CreateMotions(const TiXmlElement* pkRoot)
{
    CreateEvents(QmXml::Child(pkRoot, "Motions"), "Motion",
                 {{"Interval", Create<IntervalMotion>},
                  {"Window", Create<WindowMotion>},
                  {"Tilt", Create<TiltMotion>}},
                 m_kEvents);
}

void ControlConfiguration::CreateButtons(const TiXmlElement* pkRoot)
{
    CreateEvents(QmXml::Child(pkRoot, "Buttons"), "ButtonEvent", {{"Single", Create<SingleButtonEvent>}},
                 m_kEvents);
}

void ControlConfiguration::CreateSticks()
{
    m_kEvents.push_back(std::make_unique<WiiStickEvent>());
}

void ControlConfiguration::CreateIRs(const TiXmlElement* pkRoot)
{
    CreateEvents(QmXml::Child(pkRoot, "IRs"), "IR", {{"Window", Create<WiiIR_WindowEvent>}}, m_kEvents);
}

void ControlConfiguration::Update(const RemoteDataBuffer& kBuffer, float fTime, InputTriggers::Row& kRow)
{
    for (const auto& spEvent : m_kEvents)
        spEvent->Update(kBuffer, fTime, kRow);
}

void ControlConfiguration::Reset()
{
    for (const auto& spEvent : m_kEvents)
        spEvent->Reset();
}

void ControlConfiguration::Evaluate(float fTime, InputTriggers::Row& kRow)
{
    for (const auto& spEvent : m_kEvents)
        spEvent->Evaluate(fTime, kRow);
}
