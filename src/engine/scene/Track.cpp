/*
 * Applies key frames to a scene object at a given time. Transform curves set the object's own
 * local transform, while the looks reach the materials of all meshes below it.
 */
#include "engine/scene/Track.h"

#include "engine/scene/Mesh.h"

#include <glm/gtc/quaternion.hpp>

namespace engine
{

Mat3 ToRotation(const Quaternion& quaternion)
{
    // Mixed rotations arrive shorter than unit length, so they are normalised here. glm's
    // constructor takes w first, unlike Quaternion.
    return glm::mat3_cast(glm::normalize(glm::quat(quaternion.w, quaternion.x, quaternion.y, quaternion.z)));
}

Quaternion ToQuaternion(const Mat3& rotation)
{
    const glm::quat quaternion = glm::normalize(glm::quat_cast(rotation));
    return {quaternion.x, quaternion.y, quaternion.z, quaternion.w};
}

float Track::GetEndTime() const
{
    return std::max({translation.GetEndTime(), rotation.GetEndTime(), scale.GetEndTime(),
                     visible.GetEndTime(), alpha.GetEndTime(), emissive.GetEndTime(), uvOffset.GetEndTime()});
}

bool Track::ChangesLooks() const
{
    return !visible.IsEmpty() || !alpha.IsEmpty() || !emissive.IsEmpty() || !uvOffset.IsEmpty();
}

void Track::ApplyTransform(SceneObject& object, float time) const
{
    if (!translation.IsEmpty())
        object.SetTranslate(translation.Sample(time));
    if (!rotation.IsEmpty())
        object.SetRotate(ToRotation(rotation.Sample(time, MixRotations)));
    if (!scale.IsEmpty())
        object.SetAxisScales(scale.Sample(time));
}

void Track::ApplyLooks(SceneObject& object, float time) const
{
    // The mix returns the earlier key, so keys of 1 at 0 s and 0 at 2 s show the object until 2 s
    // and hide it from then on.
    if (!visible.IsEmpty())
        object.SetHidden(visible.Sample(time, [](float last, float, float) { return last; }) == 0.0f);
    // Without a material curve the walk through the subtree is spared.
    if (alpha.IsEmpty() && emissive.IsEmpty() && uvOffset.IsEmpty())
        return;

    object.Visit(
        [this, time](SceneObject& part)
        {
            Mesh* mesh = part.AsMesh();
            if (!mesh)
                return;
            Material& material = mesh->GetMaterial();
            if (!alpha.IsEmpty())
                material.alpha = alpha.Sample(time);
            if (!emissive.IsEmpty())
                material.emissive = emissive.Sample(time);
            if (!uvOffset.IsEmpty())
                material.uvOffset = uvOffset.Sample(time);
        });
}

} // namespace engine
