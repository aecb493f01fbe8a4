// A model with its animations. One base sequence plays at a time, cross-fading into the next; any number of
// extra sequences lie over it, each on the bones that it has keys for. Sequences play in place: the actor
// never moves its model's root.
#pragma once

#include "engine/animation/ActorFile.h"
#include "engine/animation/Sequence.h"
#include "engine/scene/Node.h"

#include <map>

namespace engine
{

class Rig;

struct ExtraOptions
{
    int priority = 1; ///< higher ones lie over lower ones
    float weight = 1.0f;
    float easeIn = 0.0f;          ///< seconds
    int timeSyncId = NO_SEQUENCE; ///< follows this base sequence's time
    float frequency = 1.0f;
    float startTime = 0.0f; ///< seconds
};

/// Every operation ignores an id that the actor has no sequence for.
class Actor : public RefCounted
{
public:
    /// An actor without model or sequences: the loader reads the files that the actor file names and adds
    /// them.
    explicit Actor(ActorFile file);
    ~Actor() override;

    const ActorFile& GetFile() const { return m_file; }
    Node* GetModel() const { return m_model; }
    void SetModel(Ref<Node> model);
    void AddSequence(int id, Ref<SequenceData> data);
    /// A new actor at rest, with a clone of the model and the same sequence data.
    Ref<Actor> Clone() const;

    /// The id that the actor file gives this name, or NO_SEQUENCE.
    int FindSequenceId(std::string_view name) const;
    /// The base sequence of that id, playing or not; null when there is none.
    Sequence* GetSequence(int id) const;
    /// The same, but only while it plays or fades.
    Sequence* GetActiveSequence(int id) const;

    /// The next Update starts this sequence at time 0, cross-fades to it and clears the target. Targeting the
    /// current sequence restarts nothing, but its activation listeners are told again.
    void SetTarget(int id);
    int GetTarget() const { return m_target; }
    int GetCurrent() const { return m_current; }
    /// Makes a sequence the current one now, from time 0 and without a fade, even if it is current already.
    Sequence* Restart(int id);

    /// Starts a sequence as an extra, apart from the base sequence of that id. One that is easing out eases
    /// in again; one that is playing takes the options.
    Sequence* ActivateExtra(int id, const ExtraOptions& options = {});
    /// True when the extra was active.
    bool DeactivateExtra(int id, float easeOut = 0.0f);
    /// Null unless that extra is easing in or playing.
    Sequence* GetActiveExtra(int id) const;

    /// Stops all sequences and extras, and clears the current sequence and the target.
    void Reset();
    /// Advances to an absolute time, which may stand still or step back, and poses the model's objects.
    /// Update the model afterwards for its world transforms.
    void Update(float time);

private:
    struct Playback;

    Playback* Find(const std::map<int, std::unique_ptr<Playback>>& playbacks, int id) const;
    std::unique_ptr<Playback> MakePlayback(int id, const Ref<SequenceData>& data);
    void TakeTarget();
    void AdvanceBase(float step);
    void AdvanceExtras(float step);
    void Deactivate(Playback& playback);
    void Pose();

    ActorFile m_file;
    Ref<Node> m_model;
    std::unique_ptr<Rig> m_rig;
    std::map<int, std::unique_ptr<Playback>> m_sequences;
    std::map<int, std::unique_ptr<Playback>> m_extras;
    std::vector<Playback*> m_playing;       ///< the base layer, oldest first
    std::vector<Playback*> m_playingExtras; ///< by rising priority
    int m_current = NO_SEQUENCE;
    int m_target = NO_SEQUENCE;
    std::optional<float> m_lastTime;
};

} // namespace engine
