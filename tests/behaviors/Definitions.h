// Behaviour definitions written out in a test.
#pragma once

#include "behaviors/Behavior.h"
#include "characters/Character.h"

#include <tinyxml.h>

/// Parses a run of sibling elements.
class XmlText
{
public:
    explicit XmlText(const std::string& text) { m_document.Parse(("<Root>" + text + "</Root>").c_str()); }
    const TiXmlElement* First() const { return m_document.RootElement()->FirstChildElement(); }

private:
    TiXmlDocument m_document;
};

inline Ref<BehaviorInfo> Define(const std::string& text)
{
    return BehaviorInfo::CreateFromXML(*XmlText(text).First());
}

inline Ref<BehaviorData> DefineData(const std::string& text)
{
    return BehaviorData::CreateFromXML(*XmlText(text).First());
}

/// Builds every definition of the text for the owner, as a behaviour file is built. The first is the front.
inline std::vector<Ref<Behavior>> Build(Character& owner, const std::string& text)
{
    const XmlText xml(text);
    std::vector<Ref<Behavior>> nodes;
    for (const TiXmlElement* element = xml.First(); element; element = element->NextSiblingElement())
        nodes.push_back(BehaviorInfo::CreateFromXML(*element)->CreateBehavior(&owner));
    for (const Ref<Behavior>& node : nodes)
        node->Initialize();
    return nodes;
}

/// One definition of each type, in type order, with every value of its own set. They name the behaviours
/// "StandingIdle" and "Nothing", and animation states that a dog has.
const std::vector<std::string>& GetSampleDefinitions();
