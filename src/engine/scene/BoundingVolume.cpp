/*
 * Builds collision shapes, carries them into another space and bounds them with spheres. A union
 * holds its parts as volumes of their own, so transforming and enclosing both recurse through
 * them. Its centre is derived from the enclosing sphere when it is made.
 */
#include "engine/scene/BoundingVolume.h"

namespace engine
{

BoundingVolume BoundingVolume::MakeSphere(const Vec3& center, float radius)
{
    return {.shape = Shape::Sphere, .center = center, .radius = radius};
}

BoundingVolume BoundingVolume::MakeBox(const Vec3& center, const Vec3& extents, const Mat3& axes)
{
    return {.shape = Shape::Box, .center = center, .axes = axes, .extents = extents};
}

BoundingVolume BoundingVolume::MakeCapsule(const Vec3& from, const Vec3& to, float radius)
{
    Vec3 direction = to - from;
    const float length = Unitize(direction);
    // Ends that coincide give no direction, so the axis falls back to +Y. Ends at (0,0,0) and
    // (0,4,0) give centre (0,2,0) and half length 2.
    return {.shape = Shape::Capsule,
            .center = (from + to) / 2.0f,
            .radius = radius,
            .direction = length > 0.0f ? direction : UNIT_Y,
            .halfLength = length / 2.0f};
}

BoundingVolume BoundingVolume::MakeUnion(std::vector<BoundingVolume> parts)
{
    BoundingVolume volume{.shape = Shape::Union, .parts = std::move(parts)};
    volume.center = volume.GetEnclosingSphere().center;
    return volume;
}

BoundingVolume BoundingVolume::Transformed(const Transform& transform) const
{
    BoundingVolume result{.shape = shape, .center = transform * center, .radius = radius * transform.scale};
    if (shape == Shape::Box)
    {
        // Where the matrix stretches an axis, Unitize restores unit length and returns the
        // stretch, which goes into the extent: extent 2, scale 3 and stretch 1.5 give 9.
        result.axes = transform.rotate * axes;
        for (int axis = 0; axis < 3; ++axis)
            result.extents[axis] = extents[axis] * transform.scale * Unitize(result.axes[axis]);
    }
    else if (shape == Shape::Capsule)
    {
        result.direction = transform.rotate * direction;
        result.halfLength = halfLength * transform.scale * Unitize(result.direction);
    }
    for (const BoundingVolume& part : parts)
        result.parts.push_back(part.Transformed(transform));
    return result;
}

Sphere BoundingVolume::GetEnclosingSphere() const
{
    if (shape == Shape::Box)
        return {center, Length(extents)};
    // A sphere's half length stays 0, so this sum serves both it and the capsule.
    if (shape != Shape::Union)
        return {center, radius + halfLength};

    Sphere sphere{center, 0.0f};
    for (const BoundingVolume& part : parts)
        sphere.Merge(part.GetEnclosingSphere());
    return sphere;
}

} // namespace engine
