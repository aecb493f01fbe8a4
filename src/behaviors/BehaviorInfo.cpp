/*
 * Reads a behaviour definition from XML, writes it back, and finds or renames the behaviours it
 * names. A child under "Base" is either a definition of its own, loaded and saved by recursion, or
 * just a name kept as a reference. Renaming, searching and validating all start from
 * GetBehaviorReferences, which is virtual, so a class that extends it is covered by all three.
 */
#include "behaviors/BehaviorInfo.h"

#include "behaviors/BehaviorXml.h"

#include <algorithm>

using namespace BehaviorXml;

namespace
{
using FlagAttribute = std::pair<const char*, BehaviorFlag>;

/// The order in which the flags are read, and so complained about.
constexpr FlagAttribute FLAGS_READ[] = {
    {"Neverend", BEHAVIOR_NEVEREND},
    {"StopTurnOnStart", BEHAVIOR_STOP_TURN_ON_START},
    {"LoopOnComplete", BEHAVIOR_LOOP_ON_COMPLETE},
};
/// The order in which a written definition gives them.
constexpr FlagAttribute FLAGS_WRITTEN[] = {
    {"Neverend", BEHAVIOR_NEVEREND},
    {"LoopOnComplete", BEHAVIOR_LOOP_ON_COMPLETE},
    {"StopTurnOnStart", BEHAVIOR_STOP_TURN_ON_START},
};
} // namespace

Ref<BehaviorInfo> BehaviorInfo::CreateFromXML(const TiXmlElement& kElement)
{
    // CreateInfo calls LoadIndividual, which comes back here for inline children, so one call
    // builds the whole nested tree.
    return CreateInfo(&kElement, GetTypeFromString(QmXml::Attribute(&kElement, "Type")));
}

void BehaviorInfo::LoadIndividual(const TiXmlElement& kElement)
{
    ReadAttribute(&kElement, "Name", m_kName);
    // Flags and children are emptied first, so that loading a second time replaces them rather
    // than adding to them.
    m_uiFlags = 0;
    for (const auto& [pszAttribute, eFlag] : FLAGS_READ)
    {
        int iValue = 0;
        if (QmXml::ProbeAttribute(&kElement, pszAttribute, iValue) && iValue != 0)
            m_uiFlags |= eFlag;
    }

    m_kChildren.clear();
    for (const TiXmlElement* pkChild : Children(Child(&kElement, "Base"), "Behavior"))
    {
        // Type decides before Name: a child with both is an inline definition, and its Name
        // becomes that definition's own name.
        if (pkChild->Attribute("Type"))
        {
            // A child that yields null is reported and left out, so later children move up one
            // index.
            if (Ref<BehaviorInfo> spInline = CreateFromXML(*pkChild))
                m_kChildren.push_back({spInline, {}});
            else
                QM_REPORT("Null Info Created.\n");
        }
        else if (const char* pszName = pkChild->Attribute("Name"))
            m_kChildren.push_back({nullptr, pszName, QmXml::PlaceOf(*pkChild, "Name")});
        else
            QM_REPORT("Behavior has no type or name.\n");
    }
}

TiXmlElement& BehaviorInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = AddElement(kParent, "Behavior");
    WriteAttribute(kElement, "Type", GetTypeName(GetType()));
    if (!m_kName.empty())
        WriteAttribute(kElement, "Name", m_kName);
    for (const auto& [pszAttribute, eFlag] : FLAGS_WRITTEN)
        WriteAttribute(kElement, pszAttribute, (m_uiFlags & eFlag) != 0);
    if (m_kChildren.empty())
        return kElement;

    TiXmlElement& kBase = AddElement(kElement, "Base");
    for (const StringInfoSwitch& kChild : m_kChildren)
    {
        // A reference is written with a Name but no Type, which is how LoadIndividual tells it
        // from an inline child.
        if (kChild.spInline)
            kChild.spInline->SaveIndividual(kBase);
        else
            WriteAttribute(AddElement(kBase, "Behavior"), "Name", kChild.kName);
    }
    return kElement;
}

// The pointers lead into m_kChildren itself, so they hold only until that vector changes.
std::vector<std::string*> BehaviorInfo::GetBehaviorReferences()
{
    std::vector<std::string*> kReferences;
    for (StringInfoSwitch& kChild : m_kChildren)
    {
        if (!kChild.spInline)
            kReferences.push_back(&kChild.kName);
    }
    return kReferences;
}

void BehaviorInfo::RenameBehaviorReference(std::string_view kOldName, std::string_view kNewName)
{
    for (std::string* pkName : GetBehaviorReferences())
    {
        if (*pkName == kOldName)
            *pkName = kNewName;
    }
}

std::vector<std::string> BehaviorInfo::GetReferencedNames() const
{
    std::vector<std::string> kNames;
    // The cast only gives access to the non-const virtual; the strings are copied and nothing is
    // altered.
    for (const std::string* pkName : const_cast<BehaviorInfo*>(this)->GetBehaviorReferences())
        kNames.push_back(*pkName);
    return kNames;
}

bool BehaviorInfo::HasBehaviorReference(std::string_view kName) const
{
    return std::ranges::count(GetReferencedNames(), kName) > 0;
}

bool BehaviorInfo::ValidateBehaviorReferences(std::span<const std::string> kBehaviorNames,
                                              std::span<const std::string> kAnimationNames) const
{
    const auto IsAmong = [](std::span<const std::string> kKnown)
    { return [kKnown](const std::string& kName) { return std::ranges::count(kKnown, kName) > 0; }; };
    // A definition that names nothing passes, even against empty lists.
    return std::ranges::all_of(GetReferencedNames(), IsAmong(kBehaviorNames)) &&
           std::ranges::all_of(GetAnimationReferences(), IsAmong(kAnimationNames));
}
