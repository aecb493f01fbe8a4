/*
 * Builds animation states from XML and runs them by way of their clip sequences. Entering a state
 * starts its chosen sequence, each update drives the current clip, and leaving lets that clip go.
 * When the last clip completes, control comes back through OnStateEnd, which decides whether the
 * machine loops, moves on or stays. States refer to the parsed data without copying it, so the
 * info object must outlive them unchanged.
 */
#include "characters/animation/AnimationState.h"

#include "characters/Character.h"
#include "characters/animation/AnimationClip.h"
#include "characters/animation/AnimationStateMachine.h"
#include "characters/animation/SMMachine.h"
#include "characters/animation/TextKeyMessageData.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmXml.h"

namespace
{
constexpr const char* MSG_STATE_END = "StateEnd";

bool ReadFlag(const TiXmlElement* pkElement, const char* pcName)
{
    int iValue = 0;
    QmXml::ReadAttribute(pkElement, pcName, iValue);
    return iValue != 0;
}

AnimationClip* GetClipOf(const AnimationSequence* pkSequence)
{
    return pkSequence ? pkSequence->GetCurrentClip() : nullptr;
}
} // namespace

// Defined here because the header only declares AnimationSequenceInfo, and the vector needs the
// full type to destroy its elements.
AnimationStateInfo::AnimationStateInfo() = default;
AnimationStateInfo::~AnimationStateInfo() = default;

Ref<SMState> AnimationStateInfo::CreateState() const
{
    return MakeRef<AnimationState>(*this);
}

void AnimationStateInfo::Load(const TiXmlElement& kElement)
{
    SMStateInfo::Load(kElement);
    if (const TiXmlElement* pkState = QmXml::Child(&kElement, "AnimationState"))
    {
        m_bLoopByDefault = ReadFlag(pkState, "LoopByDefault");
        m_bTriggerEndCallback = ReadFlag(pkState, "TriggerEndCallback");
        for (const TiXmlElement* pkSequence : QmXml::Children(pkState, "Sequence"))
        {
            AnimationSequenceInfo& kSequence = m_kSequences.emplace_back();
            for (const TiXmlElement* pkClip : QmXml::Children(pkSequence, "Clip"))
                kSequence.kClips.emplace_back().Load(*pkClip);
        }
    }
    // Runs even without an AnimationState element, so a derived kind still reads its own data.
    LoadIndividual(kElement);
}

AnimationState::AnimationState(const AnimationStateInfo& kInfo) : SMState(kInfo), m_kInfo(kInfo)
{
    for (const AnimationSequenceInfo& kSequence : m_kInfo.m_kSequences)
        m_kSequences.push_back(std::make_unique<AnimationSequence>(kSequence, *this));
}
AnimationState::~AnimationState() = default;

Character& AnimationState::GetCharacter() const
{
    return *m_pkMachine->GetOwner();
}

void AnimationState::Initialize(SMMachine& kMachine)
{
    // The base goes first, because GetCharacter below reaches the owner through m_pkMachine.
    SMState::Initialize(kMachine);
    QM_ASSERT_IN("AnimationState::Initialize", dynamic_cast<AnimationStateMachine*>(&kMachine),
                 "m_pkOwnerAnimMachine");
    engine::Actor& kActor = *GetCharacter().GetActorManager();
    for (const std::unique_ptr<AnimationSequence>& pkSequence : m_kSequences)
        pkSequence->Initialize(kActor);
}

void AnimationState::Enter()
{
    SMState::Enter();
    // The first sequence is only the default. A choice made by SwitchSequence survives Exit, so a
    // state entered again replays that sequence from its first clip.
    if (!m_pkSequence && !m_kSequences.empty())
        m_pkSequence = m_kSequences.front().get();
    if (m_pkSequence)
        m_pkSequence->Start();
}

void AnimationState::Update(float fDeltaTime)
{
    // A pending desired state is what permits the clip to stop at its exit time.
    if (AnimationClip* pkClip = GetClipOf(m_pkSequence))
        pkClip->Update(fDeltaTime, m_pkMachine->GetDesiredState() != nullptr);
}

void AnimationState::Exit()
{
    if (AnimationClip* pkClip = GetClipOf(m_pkSequence))
        pkClip->Deactivate();
}

void AnimationState::SwitchSequence(size_t uiIndex)
{
    if (uiIndex >= m_kSequences.size())
        return;
    // The qualified call releases the current clip without running a derived Exit, for the state
    // itself is not being left.
    AnimationState::Exit();
    m_pkSequence = m_kSequences[uiIndex].get();
    m_pkSequence->Start();
}

bool AnimationState::IsUninterruptible()
{
    // The clip looked at is that of the state playing innermost, while m_bActive is this state's
    // own. The cast requires that state to be an AnimationState too.
    const AnimationClip* pkClip = GetClipOf(static_cast<AnimationState*>(GetActiveState())->m_pkSequence);
    return m_bActive && pkClip && pkClip->IsActive();
}

void AnimationState::SetInterruptTime(int iSequence, int iClip, bool bAllowed, float fTime)
{
    for (int i = 0; i < std::ssize(m_kSequences); ++i)
    {
        if (iSequence < 0 || iSequence == i)
            m_kSequences[i]->SetInterruptTime(bAllowed, iClip, fTime);
    }
}

void AnimationState::OnStateEnd()
{
    // The machine's state is this one, or one that plays this one inside it.
    auto* pkCurrent = static_cast<AnimationState*>(m_pkMachine->GetCurrentState());
    // An end reported by a state the machine has already left must not move it again.
    if (!pkCurrent || (pkCurrent != this && pkCurrent->GetActiveState() != this))
        return;

    // The ending state's own loop flag counts, and so does a speed wrapper's wish to wait for its speed:
    // were only the inner flag read, that wrapper would never hold its clip until the speed is reached.
    SMState* pkNext = IsLoopByDefault() || pkCurrent->HoldsLoop() ? pkCurrent : nullptr;
    // A desired state takes precedence over looping. If A is current, C is desired and NextHop
    // answers B, the machine goes to B first. Without a hop it goes straight to the desired state,
    // unless that is this very state, in which case the loop choice stands.
    if (SMState* pkDesired = m_pkMachine->GetDesiredState())
    {
        if (SMState* pkHop = pkCurrent->NextHop(pkDesired))
            pkNext = pkHop;
        else if (pkDesired != this)
            pkNext = pkDesired;
    }
    // A locked machine stays where it is, and the choice made above is dropped rather than stored.
    if (pkNext && !m_pkMachine->IsLocked())
    {
        m_pkMachine->SetNextState(pkNext);
        m_pkMachine->TransitionNow();
    }

    // Reached after the transition, and equally when the machine was locked or had nowhere to go,
    // so the message tells of the end and not of a change of state.
    if (m_kInfo.m_bTriggerEndCallback)
    {
        auto pkData = std::make_unique<TextKeyMessageData>();
        pkData->m_kKey = MSG_STATE_END;
        MessageDispatcher::PostMessage(MSG_STATE_END, &GetCharacter(), std::move(pkData));
    }
}
