// A character's animation states, and the overlays that are layered over whatever they play.
#pragma once

#include "characters/animation/SMMachine.h"

#include <array>

namespace engine
{
class Actor;
}

class AnimationStateMachine;

enum OverlayType
{
    OVERLAY_HEAD_TURN_LEFT,
    OVERLAY_HEAD_TURN_RIGHT,
    OVERLAY_MOUTH_OPEN,
    OVERLAY_FULL_HEAD_TURN,
    NUM_OVERLAY_TYPES
};

/// A type that the machine's file leaves out plays no clip, and so does nothing.
struct OverlayInfo
{
    int iClipID = -1;
    float fEaseIn = 0.0f;
    float fEaseOut = 0.0f;
};

class AnimationStateMachineInfo : public SMMachineInfo
{
public:
    explicit AnimationStateMachineInfo(const TiXmlElement* pkMachine);

    /// A machine of its own for the character; its states are not initialised yet.
    Ref<AnimationStateMachine> CreateMachine(Character& kOwner) const;
    const OverlayInfo& GetOverlay(OverlayType eType) const { return m_akOverlays[eType]; }

private:
    void ParseOverlayAnims(const TiXmlElement& kMachine);

    std::array<OverlayInfo, NUM_OVERLAY_TYPES> m_akOverlays;
};

class AnimationStateMachine : public SMMachine
{
public:
    AnimationStateMachine(const AnimationStateMachineInfo* pkInfo, Character& kOwner);

    /// Fades an overlay in to the weight.
    void ActivateSequence(OverlayType eType, float fWeight);
    /// Holds an overlay at a fraction of its length.
    void ActivateFrameSequence(OverlayType eType, float fFraction);
    /// Fades an overlay out; false when it was not playing.
    bool DeactivateSequence(OverlayType eType);
    bool IsSequenceActive(OverlayType eType) const;

private:
    struct Overlay
    {
        OverlayInfo kInfo;
        float fWeight = 0.0f; ///< Or the fraction, in frame mode.
        bool bFrameMode = false;
    };

    engine::Actor& GetActor() const;
    /// Reports an overlay asked of a machine that was built without a file.
    bool HasOverlays(OverlayType eType, const char* pcCaller) const;

    std::array<Overlay, NUM_OVERLAY_TYPES> m_akOverlays;
    bool m_bHasOverlays = false; ///< The machine was built from a file, which gives every type.
};
