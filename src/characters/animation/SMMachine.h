// A state machine whose states, and the routes between them, come from XML.
#pragma once

#include "characters/animation/SMState.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

class Character;

/// A parsed `Machine` element, shared by every machine built from it.
class SMMachineInfo : public RefCounted
{
public:
    struct Link
    {
        std::string kCurrent;
        std::string kDesired;
        std::string kNext;
    };

    explicit SMMachineInfo(const TiXmlElement* pkMachine);

    const std::vector<Ref<SMStateInfo>>& GetStates() const { return m_kStates; }
    const std::vector<Link>& GetLinks() const { return m_kLinks; }

private:
    static Ref<SMStateInfo> CreateStateInfo(const TiXmlElement& kState);

    std::vector<Ref<SMStateInfo>> m_kStates;
    std::vector<Link> m_kLinks;
};

class SMMachine : public RefCounted
{
public:
    /// One end of a link: a state (null for an unknown name), or, when empty, any state.
    using StatePattern = std::optional<const SMState*>;

    /// In the current state and wanting the desired one, go to the next one first.
    struct SMStateTriple
    {
        StatePattern kCurrent;
        StatePattern kDesired;
        SMState* pkNext = nullptr;
    };

    /// Without a definition the machine has no states.
    SMMachine(const SMMachineInfo* pkInfo, Character* pkOwner);

    void InitializeStates();
    /// Enters the first state.
    void Start();
    void Stop();
    /// Makes the waiting transition, then updates the current state.
    void Update(float fDeltaTime);

    /// Goes to the state by way of the links, once the current state lets go.
    void RequestState(SMState* pkDesired);
    /// Goes to the state at the next update, whatever is playing.
    void ForceState(SMState* pkState);
    void SetNextState(SMState* pkState);
    /// Makes a waiting transition at once, so that chained states follow without a held frame.
    void TransitionNow();

    /// Null for an unknown name and for the wildcard "***".
    SMState* GetStateByName(std::string_view kName) const;
    /// The first link that matches, or null.
    const SMStateTriple* FindLink(StatePattern kCurrent, StatePattern kDesired) const;

    SMState* GetCurrentState() const { return m_pkCurrent; }
    SMState* GetNextState() const { return m_pkNext; }
    SMState* GetDesiredState() const { return m_pkDesired; }
    /// Empty without a current state.
    std::string_view GetCurrentStateName() const;
    /// A forced state is waiting, and the end of the current state must not replace it.
    bool IsLocked() const { return m_bLocked; }
    Character* GetOwner() const { return m_pkOwner; }

private:
    StatePattern ResolvePattern(std::string_view kName) const;
    void AddLink(const SMMachineInfo::Link& kLink);

    Character* m_pkOwner;
    std::vector<Ref<SMState>> m_kStates;
    std::map<std::string, SMState*, std::less<>> m_kStatesByName;
    std::vector<SMStateTriple> m_kLinks;

    SMState* m_pkCurrent = nullptr;
    SMState* m_pkNext = nullptr;
    SMState* m_pkDesired = nullptr;
    bool m_bLocked = false;
};
