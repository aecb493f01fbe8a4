/*
 * Runs a set of child behaviours side by side and folds their states into one. After OnCoreStart
 * has started the entries, GetMyStatusOnly polls those still running and stores the answer in
 * eLastStatus; PostChildUpdate acts on that stored answer, so a poll has to come first for an
 * update to see fresh states. bRunning drops once an entry has completed or failed, and from then
 * on polling, updating, stopping and suspending pass over it.
 */
#include "behaviors/flow/ParallelBehavior.h"

#include "behaviors/BehaviorXml.h"

#include <algorithm>

using namespace BehaviorXml;

void ParallelBehaviorInfo::LoadIndividual(const TiXmlElement& kElement)
{
    BehaviorInfo::LoadIndividual(kElement);
    const TiXmlElement* pkParallel = Child(&kElement, "Parallel");
    ReadAttribute(pkParallel, "NumRequiredForCompletion", m_iNumRequiredForCompletion);
    m_kEntries.clear();
    for (const TiXmlElement* pkEntry : Children(pkParallel, "Behavior"))
        m_kEntries.push_back({std::string(QmXml::Attribute(pkEntry, "Name")),
                              ReadInt(pkEntry, "CompletionNeeded", 1) == 1,
                              QmXml::PlaceOf(*pkEntry, "Name")});
}

TiXmlElement& ParallelBehaviorInfo::SaveIndividual(TiXmlElement& kParent) const
{
    TiXmlElement& kElement = BehaviorInfo::SaveIndividual(kParent);
    TiXmlElement& kParallel = AddElement(kElement, "Parallel");
    WriteAttribute(kParallel, "NumRequiredForCompletion", m_iNumRequiredForCompletion);
    for (const Entry& kEntry : m_kEntries)
    {
        TiXmlElement& kBehavior = AddElement(kParallel, "Behavior");
        WriteAttribute(kBehavior, "Name", kEntry.kName);
        WriteAttribute(kBehavior, "CompletionNeeded", kEntry.bCompletionNeeded);
    }
    return kElement;
}

// The pointers lead into m_kEntries itself, so a caller can rewrite names in place, but they
// dangle once the list is cleared or grows.
std::vector<std::string*> ParallelBehaviorInfo::GetBehaviorReferences()
{
    std::vector<std::string*> kReferences = BehaviorInfo::GetBehaviorReferences();
    for (Entry& kEntry : m_kEntries)
        kReferences.push_back(&kEntry.kName);
    return kReferences;
}

ParallelBehavior::ParallelBehavior(const ParallelBehavior& kSource)
    : Behavior(kSource), m_iNumRequiredForCompletion(kSource.m_iNumRequiredForCompletion)
{
    // Children are cloned rather than shared. Run state is not carried over: the new entries begin
    // with bRunning set and a status of Running.
    for (const Entry& kEntry : kSource.m_kEntries)
        AddParallelBehavior(kEntry.spNode->Clone(), kEntry.bCompletionNeeded);
}

Ref<Behavior> ParallelBehavior::Clone() const
{
    return MakeRef<ParallelBehavior>(*this);
}

void ParallelBehavior::Initialize()
{
    Behavior::Initialize();
    if (!m_spInfo)
        return;
    const auto& kInfo = GetInfo<ParallelBehaviorInfo>();
    for (const ParallelBehaviorInfo::Entry& kEntry : kInfo.m_kEntries)
        AddParallelBehavior(RequireNamedBehavior(kEntry.kName, kEntry.kWhere), kEntry.bCompletionNeeded);
    m_iNumRequiredForCompletion = kInfo.m_iNumRequiredForCompletion;
}

void ParallelBehavior::ReleaseChildren()
{
    m_kEntries.clear();
    ClearChildren();
}

void ParallelBehavior::AddParallelBehavior(Ref<Behavior> spNode, bool bCompletionNeeded)
{
    if (spNode)
        m_kEntries.push_back({std::move(spNode), bCompletionNeeded});
}

void ParallelBehavior::ReplaceParallelBehavior(Ref<Behavior> spNode)
{
    constexpr size_t REPLACEABLE_ENTRY = 1;
    if (m_kEntries.size() <= REPLACEABLE_ENTRY)
    {
        QM_REPORT("Invalid index.\n");
        return;
    }
    Entry& kEntry = m_kEntries[REPLACEABLE_ENTRY];
    // The old node is stopped before its Ref is overwritten, since that may be the last one
    // holding it.
    kEntry.spNode->Stop();
    kEntry.spNode = spNode;
    kEntry.bCompletionNeeded = true;
    spNode->Start();
}

std::vector<const Behavior*> ParallelBehavior::GetEntries() const
{
    std::vector<const Behavior*> kNodes;
    for (const Entry& kEntry : m_kEntries)
        kNodes.push_back(kEntry.spNode);
    return kNodes;
}

void ParallelBehavior::OnCoreStart()
{
    for (Entry& kEntry : m_kEntries)
    {
        // The temporary Ref keeps the node alive should its own Start lead to
        // ReplaceParallelBehavior and drop the entry's Ref.
        Ref(kEntry.spNode)->Start();
        kEntry.bRunning = true;
    }
}

/// The first entry that has failed, or that is needed and not yet complete, decides.
BehaviorStatus ParallelBehavior::GetMyStatusOnly()
{
    // Say the entries are optional and running, needed and complete, needed and running: the first
    // is passed over, the second leaves eResult at Complete, and the third turns it to Running,
    // which then stands whatever follows.
    BehaviorStatus eResult = BehaviorStatus::Complete;
    int iCompleted = 0;
    for (Entry& kEntry : m_kEntries)
    {
        // A finished entry is not asked again; its stored status keeps counting towards
        // iCompleted.
        if (kEntry.bRunning)
            kEntry.eLastStatus = kEntry.spNode->GetStatus();
        if (eResult == BehaviorStatus::Complete &&
            (kEntry.eLastStatus == BehaviorStatus::Failed || kEntry.bCompletionNeeded))
            eResult = kEntry.eLastStatus;
        if (kEntry.eLastStatus == BehaviorStatus::Complete)
            ++iCompleted;
    }
    // Optional entries matter through the count: with two of them, one complete, and 1 required, 1
    // >= 1 completes the node.
    return eResult == BehaviorStatus::Complete ? CompleteIf(iCompleted >= m_iNumRequiredForCompletion)
                                               : eResult;
}

void ParallelBehavior::PostChildUpdate(float fDeltaTime)
{
    for (Entry& kEntry : m_kEntries)
    {
        if (!kEntry.bRunning)
            continue;

        // An entry may get itself replaced while it runs.
        const Ref<Behavior> spNode = kEntry.spNode;
        switch (kEntry.eLastStatus)
        {
        case BehaviorStatus::Running:
            spNode->Update(fDeltaTime);
            break;
        case BehaviorStatus::Complete:
            spNode->OnComplete();
            // Cleared so that the entry is neither polled nor told of its completion again, and
            // StopEntries leaves it alone.
            kEntry.bRunning = false;
            break;
        case BehaviorStatus::Failed:
            spNode->OnFail();
            // A failure ends the whole node even when the entry was optional; OnFail stops the
            // running entries through StopEntries.
            OnFail();
            kEntry.bRunning = false;
            break;
        }
    }
}

void ParallelBehavior::StopEntries()
{
    // bRunning is set from construction, so until OnCoreStart has run it does not mean that a
    // child was started.
    if (m_bCoreStartPending)
        return;
    for (const Entry& kEntry : m_kEntries)
    {
        if (kEntry.bRunning)
            kEntry.spNode->Stop();
    }
}

void ParallelBehavior::OnStop()
{
    StopEntries();
    Behavior::OnStop();
}

void ParallelBehavior::OnComplete()
{
    // Optional entries may still be running when the node completes, and must not outlive it.
    StopEntries();
    Behavior::OnComplete();
}

void ParallelBehavior::OnFail()
{
    StopEntries();
    Behavior::OnFail();
}

void ParallelBehavior::OnSuspend()
{
    for (const Entry& kEntry : m_kEntries)
    {
        if (kEntry.bRunning && !m_bCoreStartPending)
            kEntry.spNode->Suspend();
    }
    Behavior::OnSuspend();
}

void ParallelBehavior::SetTarget(Character* pkTarget, bool bRecurse)
{
    Behavior::SetTarget(pkTarget, bRecurse);
    if (!bRecurse)
        return;
    for (const Entry& kEntry : m_kEntries)
        kEntry.spNode->SetTarget(pkTarget, true);
}

int ParallelBehavior::DumpActiveChain(std::vector<ChainLink>& kChain, int iDepth)
{
    int iReached = Behavior::DumpActiveChain(kChain, iDepth);
    if (HasCurrentChild())
        return iReached;
    for (const Entry& kEntry : m_kEntries)
    {
        // The entries share one depth and the deepest level reached wins: from iDepth 2 they are
        // dumped at 3, and if they reach 4 and 6 the result is 6.
        if (kEntry.spNode->GetStatus() == BehaviorStatus::Running)
            iReached = std::max(iReached, kEntry.spNode->DumpActiveChain(kChain, iDepth + 1));
    }
    return iReached;
}
