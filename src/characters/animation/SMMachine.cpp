/*
 * Builds a state machine from XML and steps it. The parsed definition keeps links as names; each
 * machine makes its own states from it and turns those names into pointers. After construction the
 * order is InitializeStates, Start, then Update once a frame. RequestState and ForceState only
 * choose the next state, and TransitionNow carries out the change by leaving the old state and
 * entering the new one.
 */
#include "characters/animation/SMMachine.h"

#include "characters/animation/MovingStates.h"
#include "characters/animation/TimeLoopAnimationState.h"
#include "characters/animation/WrappingStates.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmText.h"
#include "core/framework/QmXml.h"

namespace
{
template <class Info>
Ref<SMStateInfo> CreateInfo()
{
    return MakeRef<Info>();
}

struct StateType
{
    std::string_view kName;
    Ref<SMStateInfo> (*pfnCreate)();
};

constexpr StateType STATE_TYPES[] = {
    {"Anim", CreateInfo<AnimationStateInfo>},
    {"TriggerMoveAnim", CreateInfo<TriggerMoveAnimStateInfo>},
    {"TurnActivatedAnim", CreateInfo<TurnActivatedAnimStateInfo>},
    {"TerrainSwitchAnim", CreateInfo<TerrainSwitchAnimStateInfo>},
    {"MovementAnim", CreateInfo<MovementAnimStateInfo>},
    {"DesiredSpeedWrapperAnim", CreateInfo<DesiredSpeedWrapperAnimStateInfo>},
    {"WrapperAnim", CreateInfo<WrapperAnimStateInfo>},
    {"TimeWindowLoopAnim", CreateInfo<TimeWindowLoopAnimationStateInfo>},
};

/// A wildcard in the link matches anything; one that is asked for matches only a wildcard.
bool Matches(SMMachine::StatePattern kLinkEnd, SMMachine::StatePattern kAsked)
{
    return !kLinkEnd || kLinkEnd == kAsked;
}
} // namespace

void SMStateInfo::Load(const TiXmlElement& kElement)
{
    if (!QmXml::ProbeAttribute(&kElement, "Name", m_kName))
        QM_REPORT("State must have a name.\n");
}

SMState* SMState::NextHop(const SMState* pkDesired) const
{
    const SMMachine::SMStateTriple* pkLink = m_pkMachine->FindLink(this, pkDesired);
    return pkLink ? pkLink->pkNext : nullptr;
}

SMMachineInfo::SMMachineInfo(const TiXmlElement* pkMachine)
{
    const auto kStates = QmXml::Children(QmXml::Child(pkMachine, "States"), "State");
    if (kStates.empty())
        QM_REPORT("Machine parsed with no states.\n");
    for (const TiXmlElement* pkState : kStates)
    {
        // An unknown type has been reported and is dropped. The order of the rest matters, because
        // Start enters the first.
        if (Ref<SMStateInfo> spState = CreateStateInfo(*pkState))
            m_kStates.push_back(std::move(spState));
    }

    for (const TiXmlElement* pkLink : QmXml::Children(QmXml::Child(pkMachine, "Links"), "Link"))
    {
        Link& kLink = m_kLinks.emplace_back();
        kLink.kCurrent = QmXml::Attribute(pkLink, "Current");
        kLink.kDesired = QmXml::Attribute(pkLink, "Desired");
        kLink.kNext = QmXml::Attribute(pkLink, "Next");
    }
}

Ref<SMStateInfo> SMMachineInfo::CreateStateInfo(const TiXmlElement& kState)
{
    const std::string_view kType = QmXml::Attribute(&kState, "Type");
    for (const StateType& kCandidate : STATE_TYPES)
    {
        if (kCandidate.kName != kType)
            continue;
        Ref<SMStateInfo> spInfo = kCandidate.pfnCreate();
        spInfo->Load(kState);
        return spInfo;
    }
    QM_REPORT("Machine parsed with invalid state type.\n");
    return nullptr;
}

SMMachine::SMMachine(const SMMachineInfo* pkInfo, Character* pkOwner) : m_pkOwner(pkOwner)
{
    if (!pkInfo)
        return;
    for (const Ref<SMStateInfo>& spStateInfo : pkInfo->GetStates())
    {
        const Ref<SMState>& spState = m_kStates.emplace_back(spStateInfo->CreateState());
        // Of several states with one name the first keeps the entry. The later ones exist in
        // m_kStates, but no lookup by name finds them.
        m_kStatesByName.emplace(spState->GetName(), spState.Get());
    }
    // Links come after the states, since their names are resolved against the finished map.
    for (const SMMachineInfo::Link& kLink : pkInfo->GetLinks())
        AddLink(kLink);
}

void SMMachine::AddLink(const SMMachineInfo::Link& kLink)
{
    const SMStateTriple kNew{ResolvePattern(kLink.kCurrent), ResolvePattern(kLink.kDesired),
                             GetStateByName(kLink.kNext)};
    // A link that an earlier one covers adds no entry but changes where the earlier one leads.
    // After (***, Run) to A, the link (Walk, Run) to B leaves a single (***, Run) to B, so
    // specific links belong before wildcard ones.
    if (const SMStateTriple* pkCovering = FindLink(kNew.kCurrent, kNew.kDesired))
        m_kLinks[pkCovering - m_kLinks.data()].pkNext = kNew.pkNext;
    else
        m_kLinks.push_back(kNew);
}

SMMachine::StatePattern SMMachine::ResolvePattern(std::string_view kName) const
{
    const SMState* pkState = GetStateByName(kName);
    // There are three results: the state, an empty pattern for the wildcard, or a pattern that
    // holds null for an unknown name. The last one equals no real state.
    return !pkState && Util_CompareWithWildcard(kName) == 0 ? StatePattern() : StatePattern(pkState);
}

SMState* SMMachine::GetStateByName(std::string_view kName) const
{
    // The wildcard "***" is no state that could be played or entered: only the links read it, through
    // ResolvePattern, so a pose or an idle that the data names "***" finds none instead of a bogus state.
    const auto kEntry = m_kStatesByName.find(kName);
    return kEntry != m_kStatesByName.end() ? kEntry->second : nullptr;
}

const SMMachine::SMStateTriple* SMMachine::FindLink(StatePattern kCurrent, StatePattern kDesired) const
{
    for (const SMStateTriple& kLink : m_kLinks)
    {
        if (Matches(kLink.kCurrent, kCurrent) && Matches(kLink.kDesired, kDesired))
            return &kLink;
    }
    return nullptr;
}

std::string_view SMMachine::GetCurrentStateName() const
{
    return m_pkCurrent ? std::string_view(m_pkCurrent->GetName()) : std::string_view();
}

void SMMachine::InitializeStates()
{
    for (const Ref<SMState>& spState : m_kStates)
        spState->Initialize(*this);
}

void SMMachine::Start()
{
    m_pkNext = nullptr;
    if (m_kStates.empty())
        return;
    m_pkCurrent = m_kStates.front().Get();
    m_pkCurrent->Enter();
}

void SMMachine::Stop()
{
    if (m_pkCurrent)
        m_pkCurrent->Exit();
    m_pkCurrent = m_pkNext = nullptr;
}

void SMMachine::Update(float fDeltaTime)
{
    // Transitions come first, so that a new state gets its first update in the frame that enters
    // it.
    TransitionNow();
    if (m_pkCurrent)
        m_pkCurrent->Update(fDeltaTime);
}

void SMMachine::TransitionNow()
{
    if (!m_pkNext)
        return;
    if (m_pkCurrent)
        m_pkCurrent->Exit();
    // The waiting state and the lock are cleared before Enter, so that a state can choose its own
    // successor while it is being entered and the choice survives.
    m_pkCurrent = std::exchange(m_pkNext, nullptr);
    m_bLocked = false;
    m_pkCurrent->Enter();
}

void SMMachine::SetNextState(SMState* pkState)
{
    if (!pkState)
        QM_REPORT("Can't set next state to NULL.\n");
    // A null is reported and still stored: it cancels a waiting transition and the current state
    // plays on.
    m_pkNext = pkState;
    if (pkState == m_pkDesired)
        m_pkDesired = nullptr;
}

void SMMachine::ForceState(SMState* pkState)
{
    // Forced into no state the machine waits for nothing, so its clips still hand on to their successors.
    m_bLocked = pkState != nullptr;
    m_pkDesired = nullptr;
    SetNextState(pkState);
}

void SMMachine::RequestState(SMState* pkDesired)
{
    // With a transition waiting or a state that can't be cut short, the wish is only remembered,
    // and a later request overwrites it. TransitionNow doesn't act on it; GetDesiredState hands it
    // out.
    if (m_pkNext || (m_pkCurrent && m_pkCurrent->IsUninterruptible()))
    {
        m_pkDesired = pkDesired;
        return;
    }

    // With a link (Walk, Fly) to TakeOff, a request for Fly during Walk makes TakeOff next and
    // keeps Fly as desired. Without a link Fly itself is next. The wish is stored before
    // SetNextState, which clears it again if the hop is already the goal.
    SMState* pkHop = m_pkCurrent ? m_pkCurrent->NextHop(pkDesired) : nullptr;
    if (pkHop)
        m_pkDesired = pkDesired;
    SetNextState(pkHop ? pkHop : pkDesired);
}
