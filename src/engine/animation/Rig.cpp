/*
 * Blends sequences into one pose and writes it to a model's objects. Bind comes first: it matches
 * a sequence's tracks to joints and notes which channels have keys. Each pose then runs from
 * BeginPose through AddToLayer and EndLayer for each layer to ApplyPose. Within a layer the
 * channels gather weighted sums, and EndLayer folds these into the pose value and clears them.
 */
#include "engine/animation/Rig.h"

namespace engine
{
namespace
{

/// Brings a rotation to the same side of the sphere as another, so that the two can be added.
Quaternion Align(const Quaternion& rotation, const Quaternion& with)
{
    // A quaternion and its negative are the same rotation, but added together they would cancel
    // out. The first value after a Cover meets a zero sum, so its dot product is 0 and it keeps
    // its sign.
    return glm::dot(rotation, with) < 0.0f ? -rotation : rotation;
}

// Vectors have no such twin; this overload lets Accumulate and Cover treat all channels alike.
const Vec3& Align(const Vec3& vector, const Vec3& /*with*/)
{
    return vector;
}

void Accumulate(auto& channel, const auto& value, float weight)
{
    channel.layerSum += Align(value, channel.layerSum) * weight;
    channel.layerWeight += weight;
}

// Two sequences of weight 0.25 move the value halfway from what lies below to their average. Two
// of weight 1 replace it, since the sum of 2 is capped at 1. A channel that got no weight keeps
// its value, and the division by zero is avoided.
void Cover(auto& channel)
{
    if (channel.layerWeight <= 0.0f)
        return;
    const auto average = channel.layerSum * (1.0f / channel.layerWeight);
    channel.value = Lerp(Align(channel.value, average), average, std::min(channel.layerWeight, 1.0f));
    channel.layerSum *= 0.0f;
    channel.layerWeight = 0.0f;
}

} // namespace

Rig::Rig(Node& model)
{
    // The visit starts at the children, so the model node itself gets no joint.
    for (const Ref<SceneObject>& child : model.GetChildren())
    {
        child->Visit(
            [this](SceneObject& object)
            {
                // The size is the index of the joint pushed next, so this must come first. If
                // names repeat, emplace keeps the first, and tracks reach only that one.
                m_jointsByName.emplace(object.GetName(), m_joints.size());
                m_joints.push_back({&object,
                                    {object.GetTranslate()},
                                    {ToQuaternion(object.GetRotate())},
                                    {object.GetAxisScales()}});
            });
    }
}

Rig::Binding Rig::Bind(const SequenceData& sequence)
{
    Binding binding;
    for (const Track& track : sequence.tracks)
    {
        const auto found = m_jointsByName.find(track.target);
        // The binding keeps an entry for each track, even one without a joint, so that both share
        // the same index.
        binding.push_back(found != m_jointsByName.end() ? found->second : -1);
        if (binding.back() < 0)
            continue;
        Joint& joint = m_joints[binding.back()];
        // These flags are only ever set, so they cover all sequences bound so far.
        joint.translation.keyed |= !track.translation.IsEmpty();
        joint.rotation.keyed |= !track.rotation.IsEmpty();
        joint.scale.keyed |= !track.scale.IsEmpty();
        if (std::ranges::find(m_boundJoints, binding.back()) == m_boundJoints.end())
            m_boundJoints.push_back(binding.back());
    }
    return binding;
}

void Rig::BeginPose()
{
    for (const int index : m_boundJoints)
    {
        Joint& joint = m_joints[index];
        joint.translation.value = joint.translation.rest;
        joint.rotation.value = joint.rotation.rest;
        joint.scale.value = joint.scale.rest;
    }
}

// The binding must come from Bind for this same sequence, as one index picks both the track and
// the joint.
void Rig::AddToLayer(const SequenceData& sequence, const Binding& binding, float time, float weight)
{
    if (weight <= 0.0f)
        return;
    for (std::size_t index = 0; index < binding.size(); ++index)
    {
        if (binding[index] < 0)
            continue;
        const Track& track = sequence.tracks[index];
        Joint& joint = m_joints[binding[index]];
        if (!track.translation.IsEmpty())
            Accumulate(joint.translation, track.translation.Sample(time), weight);
        if (!track.rotation.IsEmpty())
            Accumulate(joint.rotation, track.rotation.Sample(time, MixRotations), weight);
        if (!track.scale.IsEmpty())
            Accumulate(joint.scale, track.scale.Sample(time), weight);
    }
}

void Rig::EndLayer()
{
    for (const int index : m_boundJoints)
    {
        Joint& joint = m_joints[index];
        Cover(joint.translation);
        Cover(joint.rotation);
        Cover(joint.scale);
    }
}

void Rig::ApplyPose()
{
    for (const int index : m_boundJoints)
    {
        const Joint& joint = m_joints[index];
        // An unkeyed channel still holds its rest value, and writing that would undo changes made
        // to the object elsewhere.
        if (joint.translation.keyed)
            joint.object->SetTranslate(joint.translation.value);
        if (joint.rotation.keyed)
            joint.object->SetRotate(ToRotation(joint.rotation.value));
        if (joint.scale.keyed)
            joint.object->SetAxisScales(joint.scale.value);
    }
}

void Rig::ApplyLooks(const SequenceData& sequence, const Binding& binding, float time)
{
    for (std::size_t index = 0; index < binding.size(); ++index)
    {
        if (binding[index] >= 0 && sequence.tracks[index].ChangesLooks())
            sequence.tracks[index].ApplyLooks(*m_joints[binding[index]].object, time);
    }
}

} // namespace engine
