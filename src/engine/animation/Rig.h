// The objects of a model that an actor's sequences move, and the pose that is being blended for them.
#pragma once

#include "engine/animation/SequenceData.h"
#include "engine/scene/Node.h"

namespace engine
{

class Rig
{
public:
    /// For each track of a sequence, the joint that it moves; negative when the model has no such object.
    using Binding = std::vector<int>;

    /// The pose that the model has now is its rest pose.
    explicit Rig(Node& model);

    Binding Bind(const SequenceData& sequence);

    /// A pose is built in layers, from the rest pose up. The sequences of a layer are averaged by weight, and
    /// cover what lies below by the sum of their weights, channel by channel.
    void BeginPose();
    void AddToLayer(const SequenceData& sequence, const Binding& binding, float time, float weight);
    void EndLayer();
    /// Channels that no bound sequence has keys for are left as they are.
    void ApplyPose();

    /// Applies the curves that cannot be blended: visibility and material values.
    void ApplyLooks(const SequenceData& sequence, const Binding& binding, float time);

private:
    template <typename T>
    struct Channel
    {
        T rest{};
        T value{};
        T layerSum{};
        float layerWeight = 0.0f;
        bool keyed = false;
    };

    struct Joint
    {
        Ref<SceneObject> object;
        Channel<Vec3> translation;
        Channel<Quaternion> rotation;
        Channel<Vec3> scale;
    };

    std::vector<Joint> m_joints;
    std::unordered_map<std::string, int> m_jointsByName;
    std::vector<int> m_boundJoints;
};

} // namespace engine
