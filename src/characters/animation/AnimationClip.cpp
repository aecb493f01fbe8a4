/*
 * Plays animations on a character's actor and notices when each has finished, so that a chain of
 * clips runs in order and its state hears of the end. Activating a clip either adopts an animation
 * the actor already plays or is heading for, or requests it and waits for the actor's activation
 * notice. An end can be seen by the per-frame time check, by the end listener or by the animation
 * going inactive; these meet in OnSequenceEnd, which lets only a playing clip through. The
 * sequence then activates the next clip, or tells the state that the last one is done.
 */
#include "characters/animation/AnimationClip.h"

#include "characters/Character.h"
#include "characters/animation/AnimationState.h"
#include "characters/animation/TextKeyMessageData.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"

namespace
{
/// A clip completes this many frames before its end, so that the next one follows without a held pose.
constexpr float COMPLETION_LEAD_FRAMES = 1.05f;
/// A one-shot animation with less than this left to play counts as played out.
constexpr float PLAYED_OUT_SECONDS = 0.05f;

// Dividing by the frequency turns animation time into playing time: 0.6 left at a frequency of 2
// lasts 0.3 seconds.
float GetTimeLeft(const engine::Sequence& kAnimation)
{
    return (kAnimation.GetDuration() - kAnimation.GetTime()) / kAnimation.GetFrequency();
}
} // namespace

void AnimationClipInfo::Load(const TiXmlElement& kElement)
{
    // The sign is dropped, so -12 and 12 name the same animation. When the read fails, the ID
    // stays NO_SEQUENCE.
    if (int iID = 0; QmXml::ReadAttribute(&kElement, "AnimID", iID))
        iAnimID = std::abs(iID);
    else
        QM_REPORT("Invalid AnimID on Parse.\n");

    QmXml::ReadAttribute(&kElement, "PlayRate", fPlayRate);
    QmXml::ReadAttribute(&kElement, "Loop", iLoop);
    if (int iTrigger = 0; QmXml::ReadAttribute(&kElement, "TriggerComplete", iTrigger))
        bTriggerComplete = iTrigger != 0;
    for (const TiXmlElement* pkKey : QmXml::Children(&kElement, "TextKey"))
        kTextKeys.emplace_back(QmXml::Text(pkKey));
}

AnimationClip::AnimationClip(const AnimationClipInfo& kInfo, AnimationSequence& kSequence)
    : m_kInfo(kInfo), m_kSequence(kSequence)
{
}

void AnimationClip::Initialize(engine::Actor& kActor)
{
    m_spActor = &kActor;
    m_pkAnimation = kActor.GetSequence(m_kInfo.iAnimID);
    // This registration lasts as long as the clip, since the news that a requested animation has
    // started arrives through it. The key listeners, by contrast, are renewed for each play.
    if (m_pkAnimation)
        m_pkAnimation->AddActivationListener(this);
}

AnimationClip::~AnimationClip()
{
    if (!m_pkAnimation)
        return;
    m_pkAnimation->RemoveKeyListeners(this);
    m_pkAnimation->RemoveActivationListener(this);
}

void AnimationClip::Activate()
{
    // Must come before StartPlaying, which passes the play rate on to the companion chosen here.
    ChooseCompanion();
    const int iTarget = m_spActor->GetTarget();
    // An animation the actor is about to leave does not count as current. With 5 playing and 7 as
    // the target, a clip for 5 has to request it again, while a clip for 7 starts playing at once.
    const bool bCurrent = m_spActor->GetCurrent() == m_kInfo.iAnimID && iTarget == engine::NO_SEQUENCE;
    if (!m_pkAnimation || (!bCurrent && iTarget != m_kInfo.iAnimID))
    {
        // Set before the request, so that a start reported from within SetTarget would already
        // find the clip waiting.
        m_ePhase = Phase::Requested;
        m_spActor->SetTarget(m_kInfo.iAnimID);
        return;
    }

    // A loop carries on without a hitch; a one-shot that has played out must play again. One that is the
    // target already starts from its beginning.
    StartPlaying();
    // Tested after StartPlaying, because that sets the frequency and the cycle read here. A
    // clamped clip with 0.02 seconds left is marked for a restart in Update, one with 0.3 left
    // simply plays on. While the mark stands, OnSequenceEnd ignores the old run's end.
    m_bRewind = bCurrent && m_pkAnimation->GetCycle() == engine::Cycle::Clamp &&
                GetTimeLeft(*m_pkAnimation) < PLAYED_OUT_SECONDS;
}

void AnimationClip::StartPlaying()
{
    m_ePhase = Phase::Playing;
    // A rewind comes through here a second time for the same animation, so the earlier key
    // listeners go first.
    m_pkAnimation->RemoveKeyListeners(this);
    for (const std::string& kKey : m_kInfo.kTextKeys)
        m_pkAnimation->AddKeyListener(this, kKey);
    m_pkAnimation->AddEndListener(this);
    SetPlayRate(m_kInfo.fPlayRate);
    if (m_kInfo.iLoop >= 0)
        m_pkAnimation->SetCycle(m_kInfo.iLoop == 0 ? engine::Cycle::Clamp : engine::Cycle::Loop);
}

// The companion may still be running at the rate of the clip before.
void AnimationClip::SetPlayRate(float fRate)
{
    m_pkAnimation->SetFrequency(fRate);
    if (engine::Sequence* pkCompanion = m_spActor->GetActiveExtra(m_iCompanionID))
        pkCompanion->SetFrequency(fRate);
}

void AnimationClip::ChooseCompanion()
{
    bool bSynchronize = false;
    m_iCompanionID = m_kSequence.GetState().GetCharacter().GetLauncherItemInfo(m_kInfo.iAnimID, bSynchronize);
    // The ID is kept even when the companion already runs, so that SetPlayRate adjusts it and
    // Deactivate ends it.
    if (m_iCompanionID == Character::NO_COMPANION || m_spActor->GetActiveExtra(m_iCompanionID))
        return;

    // A companion that follows the clip's time must wait until the clip plays.
    m_bCompanionPending = bSynchronize;
    if (!bSynchronize)
        StartCompanion(engine::NO_SEQUENCE);
}

bool AnimationClip::StartCompanion(int iTimeSyncID)
{
    return m_spActor->ActivateExtra(m_iCompanionID, {.timeSyncId = iTimeSyncID}) != nullptr;
}

void AnimationClip::Update(float fDeltaTime, bool bMachineWaiting)
{
    // A clip that is still waiting for the actor can neither end nor start its synchronised
    // companion.
    if (!m_spActor || !m_spActor->GetActiveSequence(m_kInfo.iAnimID))
        return;
    if (std::exchange(m_bRewind, false))
    {
        // In this phase OnSequenceEnd does nothing, so an inactive notice caused by the restart
        // cannot complete the clip.
        m_ePhase = Phase::Requested;
        m_spActor->Restart(m_kInfo.iAnimID);
        StartPlaying();
    }
    // The flag falls only on success, so a failed start is tried again in the next update.
    if (m_bCompanionPending && StartCompanion(m_kInfo.iAnimID))
        m_bCompanionPending = false;

    // At 0.02 seconds a frame, the clip ends once less than 0.021 seconds are left.
    const bool bEnding = GetTimeLeft(*m_pkAnimation) < COMPLETION_LEAD_FRAMES * fDeltaTime;
    // The exit time is measured on the animation's own clock, whatever the play rate. With an exit
    // time of 0.4, a waiting machine ends the clip at 0.5 but not at 0.3. Neither condition ends a
    // clip whose bTriggerComplete is off, as OnSequenceEnd refuses it.
    const bool bCutShort = bMachineWaiting && m_kExitTime && *m_kExitTime <= m_pkAnimation->GetTime();
    if (bEnding || bCutShort)
        OnSequenceEnd();
}

void AnimationClip::Deactivate()
{
    // A clip that ended by itself is already idle when its state exits, and the second call then
    // does nothing.
    if (std::exchange(m_ePhase, Phase::Idle) == Phase::Idle)
        return;
    if (m_pkAnimation)
        m_pkAnimation->RemoveKeyListeners(this);
    m_spActor->DeactivateExtra(std::exchange(m_iCompanionID, engine::NO_SEQUENCE));
    m_bCompanionPending = false;
    m_bRewind = false;
}

void AnimationClip::OnSequenceEnd()
{
    if (m_ePhase != Phase::Playing || !m_kInfo.bTriggerComplete || m_bRewind)
        return;
    // The clip must be idle before the sequence hears of its end. OnClipEnd may at once activate
    // this same clip again, when a state of one clip loops, and a later Deactivate would undo
    // that.
    Deactivate();
    m_kSequence.OnClipEnd();
}

void AnimationClip::OnActivationChanged(engine::Sequence&, engine::SequenceState eState)
{
    using enum engine::SequenceState;
    if (eState == Inactive)
        OnSequenceEnd();
    else if (m_ePhase == Phase::Requested &&
             (eState == Animating || eState == EasingIn || eState == TransitionDestination))
        StartPlaying();
}

void AnimationClip::OnTextKey(engine::Sequence&, const std::string& kText, float fTime)
{
    auto pkData = std::make_unique<TextKeyMessageData>();
    pkData->m_iAnimID = m_kInfo.iAnimID;
    pkData->m_kKey = kText;
    pkData->m_fTime = fTime;
    m_kSequence.PostTextKeyMessage(std::move(pkData));
}

void AnimationClip::OnEndReached(engine::Sequence&)
{
    OnSequenceEnd();
}

AnimationSequence::AnimationSequence(const AnimationSequenceInfo& kInfo, AnimationState& kState)
    : m_kState(kState)
{
    // Each clip keeps a reference to its entry in kInfo, so that list must outlive the sequence
    // and not be changed meanwhile.
    for (const AnimationClipInfo& kClip : kInfo.kClips)
        m_kClips.push_back(std::make_unique<AnimationClip>(kClip, *this));
}

void AnimationSequence::Initialize(engine::Actor& kActor)
{
    for (const std::unique_ptr<AnimationClip>& pkClip : m_kClips)
        pkClip->Initialize(kActor);
}

void AnimationSequence::Play(size_t uiClip)
{
    m_uiCurrent = uiClip;
    if (AnimationClip* pkClip = GetCurrentClip())
        pkClip->Activate();
}

void AnimationSequence::OnClipEnd()
{
    if (m_uiCurrent + 1 < m_kClips.size())
        Play(m_uiCurrent + 1);
    else
        m_kState.OnStateEnd();
}

void AnimationSequence::PostTextKeyMessage(std::unique_ptr<TextKeyMessageData> pkData) const
{
    // Copied first, because the call below gives pkData away and may do so before its other
    // arguments are evaluated.
    const std::string kName = pkData->m_kKey;
    MessageDispatcher::PostMessage(kName, &m_kState.GetCharacter(), std::move(pkData));
}

AnimationClip* AnimationSequence::GetCurrentClip() const
{
    // Null only for a sequence without clips, as Play is given either 0 or an index checked by
    // OnClipEnd.
    return m_uiCurrent < m_kClips.size() ? m_kClips[m_uiCurrent].get() : nullptr;
}

void AnimationSequence::SetInterruptTime(bool bAllowed, int iClip, float fTime)
{
    for (int i = 0; i < std::ssize(m_kClips); ++i)
    {
        // When cutting short is not allowed, fTime is ignored and a time set earlier is cleared.
        if (iClip < 0 || iClip == i)
            m_kClips[i]->SetExitTime(bAllowed ? std::optional(fTime) : std::nullopt);
    }
}
