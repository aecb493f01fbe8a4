/*
 * Layers extra animations over whatever the machine's states play, and fades or poses them on the
 * character's actor. The info object reads a clip and its ease times for each overlay type, and a
 * machine copies them for its own use. Both ways of activating an overlay record the value asked
 * for and the mode, from which DeactivateSequence later works out the length of the fade. A
 * machine built without info reports overlay calls and ignores them.
 */
#include "characters/animation/AnimationStateMachine.h"

#include "characters/Character.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"
#include "engine/animation/Actor.h"

namespace
{
/// So slow that an overlay holds its pose.
constexpr float FROZEN_FREQUENCY = 0.001f;

// Indexed by OverlayType, so the order must follow the enum.
constexpr std::array<const char*, NUM_OVERLAY_TYPES> OVERLAY_NAMES = {"HeadTurnLeft", "HeadTurnRight",
                                                                      "MouthOpen", "FullHeadTurn"};
} // namespace

AnimationStateMachineInfo::AnimationStateMachineInfo(const TiXmlElement* pkMachine) : SMMachineInfo(pkMachine)
{
    if (pkMachine)
        ParseOverlayAnims(*pkMachine);
}

void AnimationStateMachineInfo::ParseOverlayAnims(const TiXmlElement& kMachine)
{
    for (const TiXmlElement* pkEntry : QmXml::Children(QmXml::Child(&kMachine, "OverlayAnims"), "Entry"))
    {
        int iType = -1;
        // The type becomes an array index, so only 0 to 3 pass. The starting value of -1 makes
        // sure that an unread type is refused as well.
        if (!QmXml::ProbeAttribute(pkEntry, "Type", iType) || iType < 0 || iType >= NUM_OVERLAY_TYPES)
        {
            QM_REPORT("Error parsing type from entry element of overlay anims.\n");
            continue;
        }

        OverlayInfo kOverlay;
        if (!QmXml::ProbeAttribute(pkEntry, "ClipID", kOverlay.iClipID))
            QM_REPORT("Error parsing ID from entry element of overlay anims.\n");
        QmXml::ReadAttribute(pkEntry, "EaseIn", kOverlay.fEaseIn);
        QmXml::ReadAttribute(pkEntry, "EaseOut", kOverlay.fEaseOut);
        // The whole entry is replaced, so if a type appears twice the later one wins, and ease
        // times it leaves out are 0 rather than those of the earlier one.
        m_akOverlays[iType] = kOverlay;
    }
}

Ref<AnimationStateMachine> AnimationStateMachineInfo::CreateMachine(Character& kOwner) const
{
    return MakeRef<AnimationStateMachine>(this, kOwner);
}

AnimationStateMachine::AnimationStateMachine(const AnimationStateMachineInfo* pkInfo, Character& kOwner)
    : SMMachine(pkInfo, &kOwner), m_bHasOverlays(pkInfo != nullptr)
{
    // Copied, so that weight and mode belong to this machine alone though many may share one info.
    // Without info the loop does not run.
    for (int iType = 0; pkInfo && iType < NUM_OVERLAY_TYPES; ++iType)
        m_akOverlays[iType].kInfo = pkInfo->GetOverlay(static_cast<OverlayType>(iType));
}

engine::Actor& AnimationStateMachine::GetActor() const
{
    return *GetOwner()->GetActorManager();
}

bool AnimationStateMachine::HasOverlays(OverlayType eType, const char* pcCaller) const
{
    if (m_bHasOverlays)
        return true;
    // Built by hand so that the report names the overlay method that was called, not this helper.
    QmDebugSystem::Report({QmDebugSystem::SEVERITY_ERROR, __FILE__, pcCaller, __LINE__},
                          "No sequence defined of type %s.\n", OVERLAY_NAMES[eType]);
    return false;
}

bool AnimationStateMachine::IsSequenceActive(OverlayType eType) const
{
    if (!HasOverlays(eType, "AnimationStateMachine::IsSequenceActive"))
        return false;
    return GetActor().GetActiveExtra(m_akOverlays[eType].kInfo.iClipID) != nullptr;
}

void AnimationStateMachine::ActivateSequence(OverlayType eType, float fWeight)
{
    if (!HasOverlays(eType, "AnimationStateMachine::ActivateSequence"))
        return;
    Overlay& kOverlay = m_akOverlays[eType];
    kOverlay.fWeight = fWeight;
    kOverlay.bFrameMode = false;
    // An overlay that is already playing takes the new weight at once, with no ease. A fresh one
    // eases in for a time scaled by its weight: with an ease-in of 0.4, a weight of 0.5 is reached
    // in 0.2 seconds, so the fade has the same speed at any weight.
    if (engine::Sequence* pkPlaying = GetActor().GetActiveExtra(kOverlay.kInfo.iClipID))
        pkPlaying->SetWeight(std::max(fWeight, 0.0f));
    else
        GetActor().ActivateExtra(kOverlay.kInfo.iClipID,
                                 {.weight = fWeight, .easeIn = kOverlay.kInfo.fEaseIn * fWeight});
}

void AnimationStateMachine::ActivateFrameSequence(OverlayType eType, float fFraction)
{
    if (!HasOverlays(eType, "AnimationStateMachine::ActivateFrameSequence"))
        return;
    Overlay& kOverlay = m_akOverlays[eType];
    kOverlay.fWeight = fFraction;
    kOverlay.bFrameMode = true;

    const int iClipID = kOverlay.kInfo.iClipID;
    const engine::Sequence* pkAnimation = GetActor().GetSequence(iClipID);
    if (!pkAnimation)
        return;
    // The fraction picks the pose. The weight is full, or the head would turn one way only.
    GetActor().DeactivateExtra(iClipID);
    // A fraction of 0.25 in a clip of 2 seconds holds the pose at 0.5. The overlay was ended just
    // before so that this start time applies even if it was already posed elsewhere.
    GetActor().ActivateExtra(
        iClipID, {.frequency = FROZEN_FREQUENCY, .startTime = fFraction * pkAnimation->GetDuration()});
}

bool AnimationStateMachine::DeactivateSequence(OverlayType eType)
{
    if (!HasOverlays(eType, "AnimationStateMachine::DeactivateSequence"))
        return false;
    // A posed overlay takes the longer to fade, the farther it is from its middle.
    const Overlay& kOverlay = m_akOverlays[eType];
    // In frame mode, fractions of 0.1 and 0.9 both give a share of 0.9, and the middle gives 0.5.
    // With an ease-out of 0.4 that makes 0.36 seconds against 0.2. Otherwise the share is the
    // weight, which mirrors the ease-in.
    const float fShare =
        kOverlay.bFrameMode ? std::max(kOverlay.fWeight, 1.0f - kOverlay.fWeight) : kOverlay.fWeight;
    return GetActor().DeactivateExtra(kOverlay.kInfo.iClipID, kOverlay.kInfo.fEaseOut * fShare);
}
