/*
 * Blends base sequences and extras into one pose of the model. Each sequence sits in a playback
 * owned by one of two maps, while the playing lists hold plain pointers to those that contribute
 * now. Update takes the target, advances the base layer, then the extras, and poses last; the
 * extras come after the base because a synchronised one reads its leader's new time. State changes
 * can call listeners that alter the lists, so loops that may trigger them walk copies or indices.
 */
#include "engine/animation/Actor.h"

#include "engine/animation/Rig.h"

namespace engine
{

/// A sequence, with how much of the pose it has.
struct Actor::Playback
{
    Sequence sequence;
    // Made by the current rig for this sequence's data, so SetModel has to renew it in both maps.
    Rig::Binding binding;
    float blendTime = 0.0f; ///< of the cross-fade into it
    float share = 0.0f;     ///< 0 to 1: how far it has faded or eased in
    float easeRate = 0.0f;  ///< extras: the change of the share in a second
    int priority = 0;
    int timeSyncId = NO_SEQUENCE;
};

Actor::Actor(ActorFile file) : m_file(std::move(file)) {}

Actor::~Actor() = default;

void Actor::SetModel(Ref<Node> model)
{
    m_model = std::move(model);
    m_rig = m_model ? std::make_unique<Rig>(*m_model) : nullptr;
    for (const auto* playbacks : {&m_sequences, &m_extras})
    {
        for (const auto& [id, playback] : *playbacks)
            playback->binding = m_rig ? m_rig->Bind(playback->sequence.GetData()) : Rig::Binding();
    }
}

void Actor::AddSequence(int id, Ref<SequenceData> data)
{
    // The first data given for an id stays; later data for it is ignored.
    if (data && !m_sequences.contains(id))
        m_sequences[id] = MakePlayback(id, data);
}

Ref<Actor> Actor::Clone() const
{
    const auto clone = MakeRef<Actor>(m_file);
    clone->SetModel(m_model ? engine::Clone(*m_model) : nullptr);
    // Current sequence, target, extras and the last time are not carried over, which is what
    // leaves the clone at rest.
    for (const auto& [id, playback] : m_sequences)
        clone->AddSequence(id, playback->sequence.m_data);
    return clone;
}

int Actor::FindSequenceId(std::string_view name) const
{
    const auto found = std::ranges::find(m_file.sequences, name, &ActorFile::Entry::name);
    return found != m_file.sequences.end() ? found->id : NO_SEQUENCE;
}

Sequence* Actor::GetSequence(int id) const
{
    Playback* playback = Find(m_sequences, id);
    return playback ? &playback->sequence : nullptr;
}

Sequence* Actor::GetActiveSequence(int id) const
{
    Sequence* sequence = GetSequence(id);
    return sequence && sequence->IsActive() ? sequence : nullptr;
}

void Actor::SetTarget(int id)
{
    if (m_sequences.contains(id))
        m_target = id;
}

Sequence* Actor::Restart(int id)
{
    Playback* playback = Find(m_sequences, id);
    if (!playback)
        return nullptr;
    while (!m_playing.empty())
        Deactivate(*m_playing.back());
    // Without this, TakeTarget would see the sequence as current already and not rewind it. With
    // the playing list empty as well, it gets the full share at once and no fade.
    m_current = NO_SEQUENCE;
    m_target = id;
    TakeTarget();
    return &playback->sequence;
}

Sequence* Actor::ActivateExtra(int id, const ExtraOptions& options)
{
    const Sequence* base = GetSequence(id);
    if (!base)
        return nullptr;
    std::unique_ptr<Playback>& extra = m_extras[id];
    if (!extra)
        extra = MakePlayback(id, base->m_data);

    Sequence& sequence = extra->sequence;
    // An extra that still plays or eases keeps its time; the start time counts for an inactive
    // one.
    if (!sequence.IsActive())
    {
        sequence.Rewind();
        sequence.SetTime(options.startTime);
    }
    sequence.SetWeight(options.weight);
    sequence.SetFrequency(options.frequency);
    extra->priority = options.priority;
    extra->timeSyncId = options.timeSyncId;
    extra->easeRate = options.easeIn > 0.0f ? 1.0f / options.easeIn : 0.0f;
    // An ease-in of 0.5 s gives a rate of 2 per second. The share goes on from where it is, so an
    // extra that had eased out to 0.4 is full again after 0.3 s.
    extra->share = options.easeIn > 0.0f ? extra->share : 1.0f;

    // Taken out before the search, because its priority may just have changed and the list must be
    // sorted. It goes in behind its equals, and Pose relies on equal priorities being neighbours.
    std::erase(m_playingExtras, extra.get());
    m_playingExtras.insert(
        std::ranges::upper_bound(m_playingExtras, extra->priority, {}, &Playback::priority), extra.get());
    sequence.ChangeState(extra->share < 1.0f ? SequenceState::EasingIn : SequenceState::Animating);
    return &sequence;
}

bool Actor::DeactivateExtra(int id, float easeOut)
{
    Playback* extra = Find(m_extras, id);
    if (!extra || !extra->sequence.IsActive())
        return false;
    if (easeOut <= 0.0f)
    {
        Deactivate(*extra);
    }
    else if (extra->sequence.GetState() != SequenceState::EasingOut)
    {
        // Set once: a further call with an ease-out does not stretch a fade that is under way,
        // though one without still ends it at once.
        extra->easeRate = -1.0f / easeOut;
        extra->sequence.ChangeState(SequenceState::EasingOut);
    }
    return true;
}

Sequence* Actor::GetActiveExtra(int id) const
{
    Playback* extra = Find(m_extras, id);
    const bool plays =
        extra && extra->sequence.IsActive() && extra->sequence.GetState() != SequenceState::EasingOut;
    return plays ? &extra->sequence : nullptr;
}

void Actor::Reset()
{
    for (Playback* playback : std::vector(m_playing))
        Deactivate(*playback);
    for (Playback* extra : std::vector(m_playingExtras))
        Deactivate(*extra);
    m_current = NO_SEQUENCE;
    m_target = NO_SEQUENCE;
}

void Actor::Update(float time)
{
    // The first update has a step of 0. Times of 5, 4 and 4.5 give steps of 0, 0 and 0.5: a step
    // back moves nothing, but later steps count from there.
    const float step = std::max(time - m_lastTime.value_or(time), 0.0f);
    m_lastTime = time;
    TakeTarget();
    AdvanceBase(step);
    AdvanceExtras(step);
    Pose();
}

Actor::Playback* Actor::Find(const std::map<int, std::unique_ptr<Playback>>& playbacks, int id) const
{
    const auto found = playbacks.find(id);
    return found != playbacks.end() ? found->second.get() : nullptr;
}

std::unique_ptr<Actor::Playback> Actor::MakePlayback(int id, const Ref<SequenceData>& data)
{
    const auto entry = std::ranges::find(m_file.sequences, id, &ActorFile::Entry::id);
    const float blendTime = entry != m_file.sequences.end() ? entry->blend : ActorFile::DEFAULT_BLEND;
    return std::make_unique<Playback>(
        Playback{Sequence(id, data), m_rig ? m_rig->Bind(*data) : Rig::Binding(), blendTime});
}

void Actor::TakeTarget()
{
    // The target is cleared before any state changes, so one that a listener sets meanwhile
    // survives for the next Update.
    Playback* next = Find(m_sequences, std::exchange(m_target, NO_SEQUENCE));
    if (!next)
        return;
    Sequence& sequence = next->sequence;
    if (sequence.GetId() == m_current)
    {
        sequence.ChangeState(sequence.GetState());
        return;
    }

    // A sequence that was still fading out starts again with the share that it has left.
    Sequence* previous = GetSequence(std::exchange(m_current, sequence.GetId()));
    std::erase(m_playing, next);
    m_playing.push_back(next);
    // Alone in the list it has nothing to fade from. Otherwise the shares in the list go on adding
    // up to 1.
    if (m_playing.size() == 1)
        next->share = 1.0f;
    sequence.Rewind();
    if (previous)
        previous->ChangeState(SequenceState::TransitionSource);
    sequence.ChangeState(previous ? SequenceState::TransitionDestination : SequenceState::Animating);
}

void Actor::AdvanceBase(float step)
{
    if (m_playing.empty())
        return;
    Playback& current = *m_playing.back();
    if (m_playing.size() > 1)
    {
        // What the current sequence gains, the fading ones lose in proportion.
        const float left = 1.0f - current.share;
        // With a blend time of 0.4 and steps of 0.1 the current share goes 0, 0.25, 0.5, and a
        // single fading one goes 1, 0.75, 0.5. The division below is reached only while the new
        // share is under 1, so what was left cannot be zero there.
        current.share =
            current.blendTime > 0.0f ? std::min(current.share + step / current.blendTime, 1.0f) : 1.0f;
        for (Playback* fading : std::vector(m_playing.begin(), m_playing.end() - 1))
        {
            if (current.share >= 1.0f)
                Deactivate(*fading);
            else
                fading->share *= (1.0f - current.share) / left;
        }
        // Deactivating the others may have led a listener to stop this one, hence the check. The
        // state is written directly, without going through ChangeState.
        if (current.share >= 1.0f && current.sequence.IsActive())
            current.sequence.m_state = SequenceState::Animating;
    }
    // Listeners may change the list, so it is walked by index.
    for (std::size_t index = 0; index < m_playing.size(); ++index)
        m_playing[index]->sequence.Advance(step);
}

void Actor::AdvanceExtras(float step)
{
    for (Playback* extra : std::vector(m_playingExtras))
    {
        Sequence& sequence = extra->sequence;
        if (!sequence.IsActive())
            continue;
        extra->share = std::clamp(extra->share + extra->easeRate * step, 0.0f, 1.0f);
        if (sequence.GetState() == SequenceState::EasingOut && extra->share <= 0.0f)
        {
            Deactivate(*extra);
            continue;
        }
        if (sequence.GetState() == SequenceState::EasingIn && extra->share >= 1.0f)
            sequence.ChangeState(SequenceState::Animating);

        const Sequence* leader = GetActiveSequence(extra->timeSyncId);
        // Matches progress, not seconds: a leader at 0.5 of 2 s puts an extra of 1 s at 0.25.
        // Without an active leader, or with one of no length, the extra runs on its own time.
        if (leader && leader->GetDuration() > 0.0f)
            sequence.SetTime(leader->GetTime() / leader->GetDuration() * sequence.GetDuration());
        else
            sequence.Advance(step);
    }
}

void Actor::Deactivate(Playback& playback)
{
    std::erase(m_playing, &playback);
    std::erase(m_playingExtras, &playback);
    // The next start then fades from nothing. Both this and the removal precede the state change,
    // so listeners find the playback already gone from the lists.
    playback.share = 0.0f;
    playback.sequence.ChangeState(SequenceState::Inactive);
}

void Actor::Pose()
{
    // With nothing playing, the model keeps its last pose.
    if (!m_rig || (m_playing.empty() && m_playingExtras.empty()))
        return;
    const auto add = [this](const Playback& playback)
    {
        const Sequence& sequence = playback.sequence;
        m_rig->AddToLayer(sequence.GetData(), playback.binding, sequence.GetTime(),
                          playback.share * sequence.GetWeight());
    };

    m_rig->BeginPose();
    for (const Playback* playback : m_playing)
        add(*playback);
    std::optional<int> layerPriority;
    for (const Playback* extra : m_playingExtras)
    {
        // The empty start differs from any priority, so the first extra closes the base layer.
        // Priorities 1, 1, 3 close it before the first and the third extra, and the call after the
        // loop closes the last layer.
        if (std::exchange(layerPriority, extra->priority) != extra->priority)
            m_rig->EndLayer();
        add(*extra);
    }
    m_rig->EndLayer();
    m_rig->ApplyPose();

    // Looks are not blended: they come from the current base sequence alone, even in mid-fade.
    if (const Playback* current = Find(m_sequences, m_current))
        m_rig->ApplyLooks(current->sequence.GetData(), current->binding, current->sequence.GetTime());
}

} // namespace engine
