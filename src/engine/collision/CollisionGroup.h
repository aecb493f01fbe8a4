// Swept collision tests among scene objects.
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine
{

/// Colliders move, and are tested as the spheres that enclose their volumes: against each other, and against
/// the true volumes of the collidees. The group holds a reference to its members.
class CollisionGroup
{
public:
    void AddCollider(SceneObject* object);
    void RemoveCollider(SceneObject* object);
    void AddCollidee(SceneObject* object);
    void RemoveCollidee(SceneObject* object);

    /// Moves every member along its world velocity for this many seconds, in thought, and calls both sides'
    /// CollisionData::onContact for the first touch of each pair: the collider first.
    void FindCollisions(float duration);

private:
    std::vector<Ref<SceneObject>> m_colliders;
    std::vector<Ref<SceneObject>> m_collidees;
};

} // namespace engine
