/*
 * Loads, saves and runs a node with a fixed row of entry slots, of which one at a time is active.
 * Loading collects names, and Initialize turns them into nodes. Starting runs the entry at
 * GetSwitchIndex, and every later update asks for the index again and swaps entries when the
 * answer differs. The active entry is held in m_spCurrentEntry, through which status, suspension
 * and the chain dump pass; stopping, completing and failing all release it through
 * StopCurrentEntry.
 */
#include "behaviors/SwitchBehavior.h"

#include "behaviors/BehaviorXml.h"
#include "core/framework/QmXml.h"

#include <algorithm>

using namespace BehaviorXml;

void SwitchBehaviorInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    // Both lists are emptied so that a second load replaces the first. They grow in step, which
    // lets one index serve a name and its place.
    m_kEntryNames.clear();
    m_kEntryPlaces.clear();
    for (const TiXmlElement* pkEntry : Children(Child(&kElement, "Switch"), "SwitchEntry"))
    {
        m_kEntryNames.emplace_back(QmXml::Attribute(pkEntry, "BehaviorName"));
        m_kEntryPlaces.push_back(QmXml::PlaceOf(*pkEntry, "BehaviorName"));
    }
}

TiXmlElement& SwitchBehaviorInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    TiXmlElement& kSwitch = AddElement(kElement, "Switch");
    for (const std::string& kName : m_kEntryNames)
        WriteAttribute(AddElement(kSwitch, "SwitchEntry"), "BehaviorName", kName);
    return kElement;
}

std::vector<std::string*> SwitchBehaviorInfo::GetBehaviorReferences()
{
    // The pointers lead into m_kEntryNames itself, so a caller can change a name in place; they
    // are void once that vector grows or is cleared.
    std::vector<std::string*> kReferences = BehaviorInfo::GetBehaviorReferences();
    for (std::string& kName : m_kEntryNames)
        kReferences.push_back(&kName);
    return kReferences;
}

SwitchBehavior::SwitchBehavior(Character* pkOwner, size_t uiEntryCount)
    : Behavior(pkOwner), m_kEntries(uiEntryCount)
{
}

SwitchBehavior::SwitchBehavior(const SwitchBehaviorInfo& kInfo, Character* pkOwner)
    : Behavior(kInfo, pkOwner), m_kEntries(kInfo.GetEntryLabels().size())
{
}

SwitchBehavior::SwitchBehavior(const SwitchBehavior& kSource) : Behavior(kSource)
{
    // Empty slots are copied as empty ones to keep the indexes aligned. The copy has no current
    // entry, even when the source is running.
    for (const Ref<Behavior>& spEntry : kSource.m_kEntries)
        m_kEntries.push_back(spEntry ? spEntry->Clone() : nullptr);
}

void SwitchBehavior::AddSwitchBehavior(size_t uiIndex, Ref<Behavior> spNode)
{
    if (uiIndex < m_kEntries.size())
        m_kEntries[uiIndex] = std::move(spNode);
    else
        QM_REPORT("Index out of bounds %i.\n", static_cast<int>(uiIndex));
}

void SwitchBehavior::Initialize()
{
    Behavior::Initialize();
    if (!m_spInfo)
    {
        QM_REPORT("Invalid data info.\n");
        return;
    }
    const auto& kInfo = GetInfo<SwitchBehaviorInfo>();
    for (size_t i = 0; i < kInfo.m_kEntryNames.size(); ++i)
    {
        const QmDebugSystem::Place kWhere =
            i < kInfo.m_kEntryPlaces.size() ? kInfo.m_kEntryPlaces[i] : QmDebugSystem::Place{};
        // The slots were counted from the entry labels, not the names. With two labels and three
        // names, the third arrives as index 2 and is reported instead of stored.
        AddSwitchBehavior(i, RequireNamedBehavior(kInfo.m_kEntryNames[i], kWhere));
    }
}

void SwitchBehavior::ReleaseChildren()
{
    m_spCurrentEntry = nullptr;
    std::ranges::fill(m_kEntries, nullptr);
    ClearChildren();
}

std::vector<const Behavior*> SwitchBehavior::GetEntries() const
{
    return {m_kEntries.begin(), m_kEntries.end()};
}

Ref<Behavior> SwitchBehavior::GetChosenEntry() const
{
    const size_t uiIndex = GetSwitchIndex();
    return uiIndex < m_kEntries.size() ? m_kEntries[uiIndex] : nullptr;
}

void SwitchBehavior::StartEntry(Ref<Behavior> spEntry)
{
    m_spCurrentEntry = spEntry;
    if (spEntry)
        spEntry->Start();
}

void SwitchBehavior::StopCurrentEntry()
{
    // The member is emptied before Stop runs, so a nested or repeated call finds nothing to stop.
    // The local reference keeps the entry alive meanwhile.
    if (const Ref<Behavior> spEntry = std::exchange(m_spCurrentEntry, nullptr))
        spEntry->Stop();
}

void SwitchBehavior::OnCoreStart()
{
    Behavior::OnCoreStart();
    StartEntry(GetChosenEntry());
}

void SwitchBehavior::PostChildUpdate(float fDeltaTime)
{
    const Ref<Behavior> spEntry = GetChosenEntry();
    // Nodes are compared, not indexes, so refilling the chosen slot also causes a swap. A new
    // entry is only started here; its first Update comes with the next call.
    if (spEntry != m_spCurrentEntry)
    {
        StopCurrentEntry();
        StartEntry(spEntry);
    }
    else if (spEntry)
        spEntry->Update(fDeltaTime);
}

BehaviorStatus SwitchBehavior::GetMyStatusOnly()
{
    return m_spCurrentEntry ? m_spCurrentEntry->GetStatus() : BehaviorStatus::Running;
}

void SwitchBehavior::OnStop()
{
    StopCurrentEntry();
    Behavior::OnStop();
}

void SwitchBehavior::OnComplete()
{
    StopCurrentEntry();
    Behavior::OnComplete();
}

void SwitchBehavior::OnFail()
{
    StopCurrentEntry();
    Behavior::OnFail();
}

void SwitchBehavior::OnSuspend()
{
    if (m_spCurrentEntry)
        m_spCurrentEntry->Suspend();
    Behavior::OnSuspend();
}

int SwitchBehavior::DumpActiveChain(std::vector<ChainLink>& kChain, int iDepth)
{
    const int iReached = Behavior::DumpActiveChain(kChain, iDepth);
    // The node's own current child takes precedence; the entry extends the chain only when there
    // is none.
    return !HasCurrentChild() && m_spCurrentEntry ? m_spCurrentEntry->DumpActiveChain(kChain, iDepth + 1)
                                                  : iReached;
}
