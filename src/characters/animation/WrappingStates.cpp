/*
 * Implements states that own no motion but run another state of the same machine inside them.
 * Initialize turns the names from the XML into pointers, once all states exist. Enter and Update
 * then ask ChooseInner which state should play, and swap the inner one when the answer changes.
 * The inner state last chosen stays in m_pkInner and serves as the fallback when terrain or speed
 * offers no state.
 */
#include "characters/animation/WrappingStates.h"

#include "characters/Character.h"
#include "characters/animation/SMMachine.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"

#include <algorithm>

namespace
{
/// Files each child's "AnimName" under its "Tag".
void ReadTaggedNames(const TiXmlElement* pkParent, const char* pcChild, std::span<std::string> kNames)
{
    for (const TiXmlElement* pkEntry : QmXml::Children(pkParent, pcChild))
    {
        int iTag = -1;
        // The tag is the index into the array. Tags outside it are ignored, and of two entries
        // with one tag the later wins.
        if (QmXml::ReadAttribute(pkEntry, "Tag", iTag) && iTag >= 0 && iTag < std::ssize(kNames))
            kNames[iTag] = QmXml::Attribute(pkEntry, "AnimName");
    }
}
} // namespace

AnimationState* OuterAnimState::FindInner(const std::string& kName) const
{
    // The cast is unchecked, so each type listed for the machine must create an AnimationState.
    // The machine pointer must be set, which is why Initialize calls its base first.
    auto* pkState = static_cast<AnimationState*>(m_pkMachine->GetStateByName(kName));
    // A state that played itself would enter itself without end.
    if (!pkState || !pkState->Plays(*this))
        return pkState;
    QM_REPORT("Animation state '%s' would play itself through '%s'.\n", GetName().c_str(), kName.c_str());
    return nullptr;
}

bool OuterAnimState::Plays(const AnimationState& kOther) const
{
    const auto PlaysOther = [&](const AnimationState* pkState) { return pkState && pkState->Plays(kOther); };
    // The search goes down through nested wrappers. It ends because FindInner lets no circle form.
    return this == &kOther || PlaysOther(m_pkInner) || std::ranges::any_of(m_kChoices, PlaysOther);
}

void OuterAnimState::Enter()
{
    // This skips AnimationState::Enter on purpose: the inner state does the playing, and the outer
    // one is only marked active.
    SMState::Enter();
    m_pkInner = ChooseInner();
    if (m_pkInner)
        m_pkInner->Enter();
}

void OuterAnimState::Update(float fDeltaTime)
{
    if (ChooseInner() != m_pkInner)
    {
        // Exit must run while m_pkInner is still the old state, since Enter replaces it. The
        // qualified Enter changes the inner state without repeating what a derived Enter does,
        // such as asking for a speed.
        Exit();
        OuterAnimState::Enter();
    }
    if (m_pkInner)
        m_pkInner->Update(fDeltaTime);
}

void OuterAnimState::Exit()
{
    if (m_pkInner)
        m_pkInner->Exit();
}

SMState* OuterAnimState::GetActiveState()
{
    // One whose name found no state plays nothing itself: it stands in, so that no one asks a missing state.
    return m_pkInner ? m_pkInner->GetActiveState() : this;
}

SMState* OuterAnimState::NextHop(const SMState* pkDesired) const
{
    // The links of the inner state are tried first, and those of the outer one only when they give
    // no hop.
    SMState* pkHop = m_pkInner ? m_pkInner->NextHop(pkDesired) : nullptr;
    return pkHop ? pkHop : SMState::NextHop(pkDesired);
}

void OuterAnimState::SetInterruptTime(int iSequence, int iClip, bool bAllowed, float fTime)
{
    // All choices are told, not just the one playing, because a later switch may bring up another.
    // A default that fills several slots is told once for each.
    for (AnimationState* pkChoice : m_kChoices)
    {
        if (pkChoice)
            pkChoice->SetInterruptTime(iSequence, iClip, bAllowed, fTime);
    }
}

Ref<SMState> WrapperAnimStateInfo::CreateState() const
{
    return MakeRef<WrapperAnimState>(*this);
}

void WrapperAnimStateInfo::LoadIndividual(const TiXmlElement& kElement)
{
    const TiXmlElement* pkWrapper = QmXml::Child(&kElement, "WrapperAnim");
    if (!pkWrapper)
        QM_REPORT("WrapperAnim requires data.\n");
    m_kWrapped = QmXml::Attribute(QmXml::Child(pkWrapper, "Anim"), "Name");
}

void WrapperAnimState::Initialize(SMMachine& kMachine)
{
    OuterAnimState::Initialize(kMachine);
    m_pkInner = FindInner(m_kWrapper.m_kWrapped);
    // The single choice is listed too, so that SetInterruptTime reaches it.
    m_kChoices = {m_pkInner};
}

Ref<SMState> DesiredSpeedWrapperAnimStateInfo::CreateState() const
{
    return MakeRef<DesiredSpeedWrapperAnimState>(*this);
}

void DesiredSpeedWrapperAnimStateInfo::LoadIndividual(const TiXmlElement& kElement)
{
    const TiXmlElement* pkWrapper = QmXml::Child(&kElement, "DesiredSpeedWrapperAnim");
    if (!pkWrapper)
        QM_REPORT("DesiredSpeedWrapperAnim requires data.\n");
    QmXml::ReadAttribute(pkWrapper, "Speed", m_iSpeedType);
    if (int iWait = 0; QmXml::ReadAttribute(pkWrapper, "WaitTillSpeedReached", iWait))
        m_bWaitTillSpeedReached = iWait != 0;
    m_kWrapped = QmXml::Attribute(QmXml::Child(pkWrapper, "Anim"), "Name");
}

void DesiredSpeedWrapperAnimState::Enter()
{
    // The speed is requested first, so that the inner state is entered with the request already
    // made.
    GetCharacter().SetDesiredSpeedByType(m_kSpeed.m_iSpeedType, false);
    WrapperAnimState::Enter();
}

bool DesiredSpeedWrapperAnimState::IsLoopByDefault() const
{
    const Character& kCharacter = GetCharacter();
    // Only the exact class counts as reached. If class 2 was asked for, class 1 and class 3 both
    // keep the loop going while waiting is on.
    const bool bReached = kCharacter.GetSpeedClass(kCharacter.m_fCurrentSpeed) == m_kSpeed.m_iSpeedType;
    return (m_kSpeed.m_bWaitTillSpeedReached && !bReached) || WrapperAnimState::IsLoopByDefault();
}

Ref<SMState> TerrainSwitchAnimStateInfo::CreateState() const
{
    return MakeRef<TerrainSwitchAnimState>(*this);
}

void TerrainSwitchAnimStateInfo::LoadIndividual(const TiXmlElement& kElement)
{
    const TiXmlElement* pkSwitch = QmXml::Child(&kElement, "TerrainSwitchAnim");
    if (!pkSwitch)
        QM_REPORT("TerrainSwitch requires data.\n");
    m_kDefault = QmXml::Attribute(pkSwitch, "DefaultAnim");
    ReadTaggedNames(pkSwitch, "TerrainAnim", m_akStates);
}

void TerrainSwitchAnimState::Initialize(SMMachine& kMachine)
{
    OuterAnimState::Initialize(kMachine);
    m_pkInner = FindInner(m_kSwitch.m_kDefault);
    for (const std::string& kName : m_kSwitch.m_akStates)
    {
        AnimationState* pkState = FindInner(kName);
        // An entry is added for each terrain, even a null one, so that the index equals the
        // terrain kind. Gaps take the default, which m_pkInner still holds here.
        m_kChoices.push_back(pkState ? pkState : m_pkInner);
    }
}

AnimationState* TerrainSwitchAnimState::ChooseInner() const
{
    const TerrainType eKind = GetCharacter().GetTerrainKind();
    // For a kind outside the table the current inner state goes on, which is the default until a
    // first switch.
    return eKind >= 0 && eKind < NUM_TERRAIN_TYPES ? m_kChoices[eKind] : m_pkInner;
}

Ref<SMState> MovementAnimStateInfo::CreateState() const
{
    return MakeRef<MovementAnimState>(*this);
}

void MovementAnimStateInfo::LoadIndividual(const TiXmlElement& kElement)
{
    const TiXmlElement* pkSwitch = QmXml::Child(&kElement, "MovementAnim");
    if (!pkSwitch)
        QM_REPORT("MovementAnim requires data.\n");
    ReadTaggedNames(pkSwitch, "Movement", m_akStates);
}

void MovementAnimState::Initialize(SMMachine& kMachine)
{
    OuterAnimState::Initialize(kMachine);
    // Missing states stay in the list as null to keep the index equal to the speed class.
    for (const std::string& kName : m_kSwitch.m_akStates)
        m_kChoices.push_back(FindInner(kName));
}

AnimationState* MovementAnimState::ChooseInner() const
{
    const Character& kCharacter = GetCharacter();
    AnimationState* pkState = m_kChoices[kCharacter.GetSpeedClass(kCharacter.m_fCurrentSpeed)];
    // A class without a state keeps the last one. With states for classes 1 and 3 only, speeding
    // up from 1 to 2 changes nothing, and 3 switches. Before any choice has succeeded nothing
    // plays.
    return pkState ? pkState : m_pkInner;
}
