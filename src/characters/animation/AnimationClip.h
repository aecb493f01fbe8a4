// Clips and sequences: one animation of a character's actor, and a chain of them that a state plays.
#pragma once

#include "core/framework/Types.h"
#include "engine/animation/Actor.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AnimationSequence;
class AnimationState;
class TiXmlElement;
struct TextKeyMessageData;

struct AnimationClipInfo
{
    void Load(const TiXmlElement& kElement);

    int iAnimID = engine::NO_SEQUENCE;
    int iLoop = -1; ///< 0 plays once, above 0 repeats, below 0 does as the actor file says.
    float fPlayRate = 1.0f;
    bool bTriggerComplete = true; ///< Without it the clip plays until its state is left.
    std::vector<std::string> kTextKeys;
};

struct AnimationSequenceInfo
{
    std::vector<AnimationClipInfo> kClips;
};

class AnimationClip final : private engine::SequenceListener
{
public:
    AnimationClip(const AnimationClipInfo& kInfo, AnimationSequence& kSequence);
    ~AnimationClip();
    AnimationClip(const AnimationClip&) = delete;
    AnimationClip& operator=(const AnimationClip&) = delete;

    /// Ties the clip to the character's actor, and to its animation when the actor has it.
    void Initialize(engine::Actor& kActor);
    void Activate();
    /// Completes the clip in its last frame, or after its exit time when the machine wants to move on.
    void Update(float fDeltaTime, bool bMachineWaiting);
    /// Lets go of the animation, which plays on until the next clip takes the actor.
    void Deactivate();

    bool IsActive() const { return m_ePhase != Phase::Idle; }
    /// Without a time the clip cannot be cut short.
    void SetExitTime(std::optional<float> kTime) { m_kExitTime = kTime; }

private:
    enum class Phase
    {
        Idle,
        Requested, ///< Waiting for the actor to start the animation.
        Playing
    };

    void OnActivationChanged(engine::Sequence& kAnimation, engine::SequenceState eState) override;
    void OnTextKey(engine::Sequence& kAnimation, const std::string& kText, float fTime) override;
    void OnEndReached(engine::Sequence& kAnimation) override;

    void StartPlaying();
    void SetPlayRate(float fRate);
    void OnSequenceEnd();
    void ChooseCompanion();
    /// False when the actor has no such sequence.
    bool StartCompanion(int iTimeSyncID);

    const AnimationClipInfo& m_kInfo;
    AnimationSequence& m_kSequence;
    Ref<engine::Actor> m_spActor;
    engine::Sequence* m_pkAnimation = nullptr; ///< Null when the actor lacks it.
    Phase m_ePhase = Phase::Idle;
    bool m_bRewind = false;
    std::optional<float> m_kExitTime;

    /// An extra animation that plays along: the arm that swings a launcher, or the empty throwing arm.
    int m_iCompanionID = engine::NO_SEQUENCE;
    bool m_bCompanionPending = false;
};

class AnimationSequence
{
public:
    AnimationSequence(const AnimationSequenceInfo& kInfo, AnimationState& kState);

    /// Hands the character's actor to every clip.
    void Initialize(engine::Actor& kActor);
    void Start() { Play(0); }
    /// Starts the next clip, or after the last one ends the state.
    void OnClipEnd();
    /// Sends the character a message named after the key.
    void PostTextKeyMessage(std::unique_ptr<TextKeyMessageData> pkData) const;
    /// The clip last activated, or null.
    AnimationClip* GetCurrentClip() const;
    /// A negative index stands for every clip.
    void SetInterruptTime(bool bAllowed, int iClip, float fTime);
    AnimationState& GetState() const { return m_kState; }

private:
    void Play(size_t uiClip);

    AnimationState& m_kState;
    std::vector<std::unique_ptr<AnimationClip>> m_kClips;
    size_t m_uiCurrent = 0;
};
