/*
 * Finds when moving spheres first touch other shapes and tells both objects. FindCollisions copies
 * the members into Body records, and TestPair sweeps one against another by their relative
 * velocity, so that the second can be treated as standing still. Sweep takes unions apart,
 * SweepConvex steps towards a single box or capsule by its measured gap, and Notify runs the
 * callbacks.
 */
#include "engine/collision/CollisionGroup.h"

#include <algorithm>

namespace engine
{
namespace
{

/// Shapes closer than this touch.
constexpr float TOUCH_DISTANCE = 0.01f;
// Bounds the work on grazing paths, where the steps get ever shorter. A sweep that has found no
// touch by then counts as a miss.
constexpr int MOST_ADVANCES = 32;

/// Where a member stands and how it moves.
struct Body
{
    // The sphere is computed from the volume, and members are initialised in the order of their
    // declaration, so volume must stay declared before sphere.
    explicit Body(SceneObject* member)
        : object(member), volume(member->GetWorldVolume()), sphere(volume.GetEnclosingSphere()),
          velocity(member->GetWorldVelocity())
    {
    }

    // Keeps the object alive through the whole test, even if a callback removes it from the group.
    Ref<SceneObject> object;
    BoundingVolume volume;
    Sphere sphere;
    Vec3 velocity;
};

/// How far a point is from a shape's surface, negative inside, and the way out there.
struct Gap
{
    float distance = 0.0f;
    Vec3 normal = UNIT_Y;
};

struct Touch
{
    float time = 0.0f;
    Vec3 normal = UNIT_Y; ///< out of the shape that is run into
};

Gap MeasureToBox(const BoundingVolume& box, const Vec3& point)
{
    // The transpose serves as the inverse rotation, which requires axes of unit length at right
    // angles to each other.
    const Vec3 local = Transpose(box.axes) * (point - box.center);
    // What the clamp takes away is the offset beyond the faces; it is zero for a point inside.
    Vec3 outside = local - glm::clamp(local, -box.extents, box.extents);
    if (const float distance = Unitize(outside); distance > 0.0f)
        return {distance, box.axes * outside};

    // Inside, the way out is through the nearest face. With extents (2, 1, 3) and a local point
    // (0.5, -0.8, 0) the depths are (1.5, 0.2, 3), so the distance is -0.2 and the normal is the
    // second axis reversed.
    const Vec3 depth = box.extents - glm::abs(local);
    const int nearest = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.y < depth.z ? 1 : 2;
    return {-depth[nearest], box.axes[nearest] * std::copysign(1.0f, local[nearest])};
}

/// A sphere is a capsule of no length.
Gap MeasureToCapsule(const BoundingVolume& capsule, const Vec3& point)
{
    // std::clamp needs its lower bound to be no greater than its upper one, which a negative half
    // length would break.
    const float reach = std::abs(capsule.halfLength);
    const float along = std::clamp(Dot(point - capsule.center, capsule.direction), -reach, reach);
    Vec3 outward = point - (capsule.center + capsule.direction * along);
    const float distance = Unitize(outward);
    // A point on the axis has no outward direction, so a fixed unit vector stands in.
    return {distance - capsule.radius, distance > 0.0f ? outward : UNIT_X};
}

/// The gap to a convex shape never closes faster than it does now, so the sphere can be moved by that much
/// without passing through; a few such steps find the touch.
std::optional<Touch> SweepConvex(const Sphere& sphere, const Vec3& velocity, const BoundingVolume& shape,
                                 float duration)
{
    // Every shape but a box is measured as a capsule, so a union must be split before it gets
    // here.
    const auto measure = shape.shape == BoundingVolume::Shape::Box ? MeasureToBox : MeasureToCapsule;
    float time = 0.0f;
    for (int advance = 0; advance < MOST_ADVANCES && time <= duration; ++advance)
    {
        const Gap gap = measure(shape, sphere.center + velocity * time);
        const float clearance = gap.distance - sphere.radius;
        // Tested before any step, so shapes that already overlap touch at time 0.
        if (clearance <= TOUCH_DISTANCE)
            return Touch{time, gap.normal};
        const float closingSpeed = -Dot(velocity, gap.normal);
        // The sphere is moving away or sliding past, and a convex shape cannot get nearer again on
        // a straight path.
        if (closingSpeed <= 0.0f)
            break;
        // With a clearance of 4 and a closing speed of 2 the sphere skips ahead by 2. A step past
        // the duration ends the loop without a touch.
        time += clearance / closingSpeed;
    }
    return std::nullopt;
}

std::optional<Touch> Sweep(const Sphere& sphere, const Vec3& velocity, const BoundingVolume& shape,
                           float duration)
{
    if (shape.shape != BoundingVolume::Shape::Union)
        return SweepConvex(sphere, velocity, shape, duration);

    // The earliest touch of any part wins; on equal times the earlier part is kept.
    std::optional<Touch> first;
    for (const BoundingVolume& part : shape.parts)
    {
        const std::optional<Touch> touch = Sweep(sphere, velocity, part, duration);
        if (touch && (!first || touch->time < first->time))
            first = touch;
    }
    return first;
}

void Notify(const Contact& contact)
{
    if (const CollisionData* data = contact.self->GetCollisionData(); data && data->onContact)
        data->onContact(contact);
}

void TestPair(const Body& mover, const Body& other, const BoundingVolume& otherShape, float duration)
{
    const std::optional<Touch> touch =
        Sweep(mover.sphere, mover.velocity - other.velocity, otherShape, duration);
    if (!touch)
        return;
    // The time comes from the relative motion, but the point is in the world, so the mover's own
    // velocity applies. From x = 0 at speed 4 with radius 1, a touch at time 2 with normal -X puts
    // the centre at 8 and the point at 9.
    const Vec3 point =
        mover.sphere.center + mover.velocity * touch->time - touch->normal * mover.sphere.radius;
    Notify({mover.object, other.object, touch->time, point, -touch->normal, touch->normal});
    Notify({other.object, mover.object, touch->time, point, touch->normal, -touch->normal});
}

void AddOnce(std::vector<Ref<SceneObject>>& members, SceneObject* object)
{
    // Null and objects already in the list are ignored, so one removal is enough to take a member
    // out.
    if (object && std::ranges::find(members, object, &Ref<SceneObject>::Get) == members.end())
        members.emplace_back(object);
}

void Remove(std::vector<Ref<SceneObject>>& members, const SceneObject* object)
{
    std::erase_if(members, [object](const Ref<SceneObject>& member) { return member.Get() == object; });
}

} // namespace

void CollisionGroup::AddCollider(SceneObject* object)
{
    AddOnce(m_colliders, object);
}
void CollisionGroup::RemoveCollider(SceneObject* object)
{
    Remove(m_colliders, object);
}
void CollisionGroup::AddCollidee(SceneObject* object)
{
    AddOnce(m_collidees, object);
}
void CollisionGroup::RemoveCollidee(SceneObject* object)
{
    Remove(m_collidees, object);
}

void CollisionGroup::FindCollisions(float duration)
{
    // The callbacks may change the group, so the test runs on a snapshot.
    const std::vector<Body> colliders(m_colliders.begin(), m_colliders.end());
    // Volumes and velocities are read once here, so what a callback moves does not affect the
    // remaining pairs of this call.
    const std::vector<Body> collidees(m_collidees.begin(), m_collidees.end());
    for (auto mover = colliders.begin(); mover != colliders.end(); ++mover)
    {
        // Starting behind the mover tests each pair of colliders once and none against itself.
        for (auto other = mover + 1; other != colliders.end(); ++other)
            TestPair(*mover, *other, BoundingVolume::MakeSphere(other->sphere.center, other->sphere.radius),
                     duration);
        for (const Body& other : collidees)
        {
            // An object may be both collider and collidee, and must not hit itself.
            if (other.object != mover->object)
                TestPair(*mover, other, other.volume, duration);
        }
    }
}

} // namespace engine
