// The shapes that scene objects collide with, and what a collision test tells of two that meet.
#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <vector>

namespace engine
{

class SceneObject;

struct BoundingVolume
{
    enum class Shape
    {
        Sphere = 0,
        Box = 1,
        Capsule = 2,
        Union = 4
    };

    Shape shape = Shape::Sphere;
    Vec3 center = ZERO;
    float radius = 0.0f;               ///< sphere and capsule
    Mat3 axes = IDENTITY;              ///< box: axes[i] is its unit axis i
    Vec3 extents = ZERO;               ///< box: half its size along each axis
    Vec3 direction = UNIT_Y;           ///< capsule: its unit axis
    float halfLength = 0.0f;           ///< capsule: from the centre to the middle of either cap
    std::vector<BoundingVolume> parts; ///< union

    static BoundingVolume MakeSphere(const Vec3& center, float radius);
    static BoundingVolume MakeBox(const Vec3& center, const Vec3& extents, const Mat3& axes = IDENTITY);
    static BoundingVolume MakeCapsule(const Vec3& from, const Vec3& to, float radius);
    static BoundingVolume MakeUnion(std::vector<BoundingVolume> parts);

    BoundingVolume Transformed(const Transform& transform) const;
    Sphere GetEnclosingSphere() const;
};

/// Two objects meeting, as one of them ("self") sees it.
struct Contact
{
    SceneObject* self = nullptr;
    SceneObject* other = nullptr;
    float time = 0.0f; ///< seconds into the sweep; 0 when they overlap already
    Vec3 point = ZERO;
    Vec3 selfNormal = ZERO;  ///< out of self's surface, so toward the other
    Vec3 otherNormal = ZERO; ///< out of the other's surface, so toward self
};

/// What makes a scene object collidable. See SceneObject::GetWorldVolume and GetWorldVelocity.
struct CollisionData
{
    BoundingVolume volume;                         ///< in the object's own space
    Vec3 localVelocity = ZERO;                     ///< units a second, in the space of the object's parent
    std::function<void(const Contact&)> onContact; ///< not copied to clones
};

} // namespace engine
