/*
 * Runs one behaviour at a time and picks its successor by a percentage draw. Initialize turns
 * names into nodes: a list of initial transitions, and entries that pair a node with what may
 * follow it. OnCoreStart draws from the initial list; when m_spCurrent completes, PostChildUpdate
 * finds its entry and draws again. A null m_spCurrent means that nothing was chosen, which
 * GetMyStatusOnly reports as complete. Entries and transitions are matched by node and not by
 * name, so a copy must redirect its transitions to its own clones.
 */
#include "behaviors/flow/ProbabilityBehavior.h"

#include "behaviors/BehaviorUtil.h"
#include "behaviors/BehaviorXml.h"
#include "core/framework/QmXml.h"

#include <algorithm>

using namespace BehaviorXml;

namespace
{

using NamedTransitions = std::vector<ProbabilityBehaviorInfo::Transition>;

NamedTransitions ReadTransitions(const TiXmlElement* pkParent)
{
    NamedTransitions kTransitions;
    for (const TiXmlElement* pkElement : Children(pkParent, "Transition"))
    {
        ProbabilityBehaviorInfo::Transition& kTransition = kTransitions.emplace_back();
        ReadAttribute(pkElement, "Name", kTransition.kName);
        kTransition.kWhere = QmXml::PlaceOf(*pkElement, "Name");
        // The transition stays in the list even so; at 0 percent it takes no share of a draw.
        if (!QmXml::ProbeAttribute(pkElement, "Perc", kTransition.fPercentage))
            QM_REPORT_IN("ProbabilityBehaviorInfo::LoadIndividual", "No percentage given for transition.\n");
    }
    return kTransitions;
}

void WriteTransitions(TiXmlElement& kParent, const NamedTransitions& kTransitions)
{
    for (const ProbabilityBehaviorInfo::Transition& kTransition : kTransitions)
    {
        TiXmlElement& kElement = AddElement(kParent, "Transition");
        WriteAttribute(kElement, "Name", kTransition.kName);
        WriteAttribute(kElement, "Perc", kTransition.fPercentage);
    }
}

} // namespace

void ProbabilityBehaviorInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkProbability = Child(&kElement, "Probability");
    const TiXmlElement* pkInitial = Child(pkProbability, "Initial");
    m_kInitialTransitions = ReadTransitions(pkInitial);
    if (!pkProbability)
        QM_REPORT("No Data node for PorababilityBehaviorInfo.\n");
    else if (!pkInitial)
        QM_REPORT("ProbabilityBehavior needs initial transitions");
    else if (m_kInitialTransitions.empty())
        QM_REPORT("Require at least one initial transition.\n");

    m_kEntries.clear();
    for (const TiXmlElement* pkEntry : Children(pkProbability, "Behavior"))
        m_kEntries.push_back({std::string(QmXml::Attribute(pkEntry, "Name")), ReadTransitions(pkEntry)});
}

TiXmlElement& ProbabilityBehaviorInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    TiXmlElement& kProbability = AddElement(kElement, "Probability");
    WriteTransitions(AddElement(kProbability, "Initial"), m_kInitialTransitions);
    for (const Entry& kEntry : m_kEntries)
    {
        TiXmlElement& kBehavior = AddElement(kProbability, "Behavior");
        WriteAttribute(kBehavior, "Name", kEntry.kName);
        WriteTransitions(kBehavior, kEntry.kTransitions);
    }
    return kElement;
}

// A name is listed once per mention, so a rename has to go through the whole list to keep entries
// and transitions in agreement. The pointers lead into the vectors and dangle once these change
// size.
std::vector<std::string*> ProbabilityBehaviorInfo::GetBehaviorReferences()
{
    std::vector<std::string*> kReferences = BehaviorInfo::GetBehaviorReferences();
    for (Transition& kTransition : m_kInitialTransitions)
        kReferences.push_back(&kTransition.kName);
    for (Entry& kEntry : m_kEntries)
    {
        kReferences.push_back(&kEntry.kName);
        for (Transition& kTransition : kEntry.kTransitions)
            kReferences.push_back(&kTransition.kName);
    }
    return kReferences;
}

ProbabilityBehavior::ProbabilityBehavior(const ProbabilityBehavior& kSource)
    : Behavior(kSource), m_kEntries(kSource.m_kEntries), m_kInitialTransitions(kSource.m_kInitialTransitions)
{
    // The nodes are all cloned before a transition is redirected, because it may lead to a later
    // entry: if the first entry leads to the second, its list needs the second one's clone.
    // m_spCurrent is not copied, so a copy has nothing running.
    for (Entry& kEntry : m_kEntries)
        kEntry.spNode = kEntry.spNode->Clone();
    for (Entry& kEntry : m_kEntries)
        Redirect(kEntry.kTransitions, kSource);
    Redirect(m_kInitialTransitions, kSource);
}

void ProbabilityBehavior::Redirect(Transitions& kTransitions, const ProbabilityBehavior& kSource) const
{
    for (Transition& kTransition : kTransitions)
    {
        const auto kEntry = std::ranges::find(kSource.m_kEntries, kTransition.spNode, &Entry::spNode);
        // Both lists have the same order, so a match at source index 2 stands for entry 2 here. A
        // null transition finds no match and stays null.
        if (kEntry != kSource.m_kEntries.end())
            kTransition.spNode = m_kEntries[kEntry - kSource.m_kEntries.begin()].spNode;
        else if (kTransition.spNode)
        {
            QM_REPORT_IN("ProbabilityBehavior::ProbabilityBehavior", "Old Behavior not found.\n");
            // A target without an entry gets a clone of its own; nothing follows it once it
            // completes.
            kTransition.spNode = kTransition.spNode->Clone();
        }
    }
}

Ref<Behavior> ProbabilityBehavior::Clone() const
{
    return MakeRef<ProbabilityBehavior>(*this);
}

void ProbabilityBehavior::Initialize()
{
    Behavior::Initialize();
    const auto& kInfo = GetInfo<ProbabilityBehaviorInfo>();
    m_kInitialTransitions = Resolve(kInfo.m_kInitialTransitions);
    for (const ProbabilityBehaviorInfo::Entry& kEntry : kInfo.m_kEntries)
    {
        Transitions kTransitions = Resolve(kEntry.kTransitions);
        if (const Ref<Behavior> spNode = LinkNamedBehavior(kEntry.kName))
        {
            // When a behaviour is listed twice the later entry wins; PostChildUpdate would
            // otherwise find the earlier one first.
            std::erase_if(m_kEntries, [&](const Entry& kEarlier) { return kEarlier.spNode == spNode; });
            m_kEntries.push_back({spNode, std::move(kTransitions)});
        }
    }
}

ProbabilityBehavior::Transitions ProbabilityBehavior::Resolve(const NamedTransitions& kNamed) const
{
    Transitions kTransitions;
    for (const ProbabilityBehaviorInfo::Transition& kTransition : kNamed)
    {
        if (!m_pkOwner->GetNamedBehavior(kTransition.kName) && QmXml::NoteFirstComplaint(kTransition.kWhere))
            QM_REPORT_IN("ProbabilityBehavior::Initialize", "%s behavior doesn't exist.\n",
                         kTransition.kName.c_str());
        // A missing behaviour keeps its place as a null transition, so that its share does not
        // pass to the others: with 60 found and then 40 missing, a draw of 75 ends the node.
        kTransitions.push_back({LinkNamedBehavior(kTransition.kName), kTransition.fPercentage});
    }
    return kTransitions;
}

void ProbabilityBehavior::ReleaseChildren()
{
    m_spCurrent = nullptr;
    m_kEntries.clear();
    ClearChildren();
}

std::vector<const Behavior*> ProbabilityBehavior::GetEntries() const
{
    std::vector<const Behavior*> kNodes;
    for (const Transition& kTransition : m_kInitialTransitions)
        kNodes.push_back(kTransition.spNode);
    for (const Entry& kEntry : m_kEntries)
    {
        kNodes.push_back(kEntry.spNode);
        for (const Transition& kTransition : kEntry.kTransitions)
            kNodes.push_back(kTransition.spNode);
    }
    return kNodes;
}

void ProbabilityBehavior::StartDrawn(const Transitions& kTransitions, float fDraw)
{
    // With 30 and 70, a draw of 45 leaves 15 after the first and drops below 0 at the second,
    // which starts; a draw of 30 leaves exactly 0 and takes the first. If the list sums to 80, a
    // draw of 90 still has 10 left at the end and m_spCurrent is not touched.
    for (const Transition& kTransition : kTransitions)
    {
        fDraw -= kTransition.fPercentage;
        if (fDraw > 0.0f)
            continue;
        m_spCurrent = kTransition.spNode;
        if (m_spCurrent)
            m_spCurrent->Start();
        return;
    }
}

void ProbabilityBehavior::OnCoreStart()
{
    Behavior::OnCoreStart();
    StartDrawn(m_kInitialTransitions, BehaviorUtil::RollPercent());
    if (!m_spCurrent)
        QM_REPORT("Initial behavior fail.\nMost likely initial percentages don't add to 100.\n");
}

BehaviorStatus ProbabilityBehavior::GetMyStatusOnly()
{
    if (!m_spCurrent)
        return BehaviorStatus::Complete;
    // A completed child still counts as running, since PostChildUpdate has yet to draw its
    // successor.
    return m_spCurrent->GetStatus() == BehaviorStatus::Failed ? BehaviorStatus::Failed
                                                              : BehaviorStatus::Running;
}

void ProbabilityBehavior::PostChildUpdate(float fDeltaTime)
{
    // Held locally, because m_spCurrent is cleared below while the node is still needed for the
    // lookup.
    const Ref<Behavior> spCurrent = m_spCurrent;
    if (!spCurrent)
        return;
    if (spCurrent->GetStatus() != BehaviorStatus::Complete)
    {
        spCurrent->Update(fDeltaTime);
        return;
    }

    // Cleared before the draw: StartDrawn leaves it alone when nothing is chosen, and the old node
    // would then pass for the new choice.
    m_spCurrent = nullptr;
    const float fDraw = BehaviorUtil::RollPercent();
    const auto kEntry = std::ranges::find(m_kEntries, spCurrent, &Entry::spNode);
    // A node without an entry, or a draw of exactly 0, chooses nothing and so ends this behaviour.
    if (kEntry != m_kEntries.end() && fDraw > 0.0f)
        StartDrawn(kEntry->kTransitions, fDraw);
}

void ProbabilityBehavior::Stop()
{
    Behavior::Stop();
    // m_spCurrent is private to this class, so the base class cannot stop it through that member.
    if (m_spCurrent)
        m_spCurrent->Stop();
}

int ProbabilityBehavior::DumpActiveChain(std::vector<ChainLink>& kChain, int iDepth)
{
    const int iReached = Behavior::DumpActiveChain(kChain, iDepth);
    return !HasCurrentChild() && m_spCurrent ? m_spCurrent->DumpActiveChain(kChain, iDepth + 1) : iReached;
}
