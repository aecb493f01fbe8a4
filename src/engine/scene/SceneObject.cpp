/*
 * Keeps an object's place in the scene tree and derives its world transform and bound from it. An
 * update lets the controllers run before the world transform is built on the parent's, and then
 * grows the bounds of the ancestors. World values stand still between updates, so a new local
 * transform shows in them only after the next one. Cloning copies the whole subtree first and
 * mends the references between its objects afterwards.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Controller.h"
#include "engine/scene/Node.h"

namespace engine
{

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

// The parent is left out, so a copy starts outside any tree. Controllers are cloned and not
// shared, because each has a single target, which AddController points at the copy.
SceneObject::SceneObject(const SceneObject& other)
    : RefCounted(other), m_worldBound(other.m_worldBound), m_name(other.m_name), m_local(other.m_local),
      m_world(other.m_world), m_stretch(other.m_stretch), m_hidden(other.m_hidden),
      m_extraData(other.m_extraData)
{
    for (const Ref<Controller>& controller : other.m_controllers)
        AddController(controller->Clone());
    if (other.m_collision)
        SetCollisionVolume(other.m_collision->volume);
}

SceneObject::~SceneObject()
{
    // Controllers are reference counted and can outlive the object, so their plain pointers back
    // to it are cleared.
    for (const Ref<Controller>& controller : m_controllers)
        controller->m_target = nullptr;
}

void SceneObject::Detach()
{
    if (m_parent)
        m_parent->DetachChild(this);
}

// (2, 2, 2) becomes scale 2 with stretch 1, while (1, 2, 1) becomes scale 1 with that stretch.
// Both fields are written either way, so nothing of an earlier call multiplies into the result.
void SceneObject::SetAxisScales(const Vec3& scales)
{
    constexpr float SAME_SCALE = 1e-5f;
    const bool uniform =
        std::abs(scales.x - scales.y) < SAME_SCALE && std::abs(scales.x - scales.z) < SAME_SCALE;
    m_local.scale = uniform ? scales.x : 1.0f;
    m_stretch = uniform ? Vec3(1.0f) : scales;
}

void SceneObject::Update(float time)
{
    UpdateSubtree(time);
    GrowBoundsAbove();
}

void SceneObject::UpdateTransforms()
{
    UpdateSubtree(std::nullopt);
    GrowBoundsAbove();
}

void SceneObject::UpdateSubtree(std::optional<float> time)
{
    if (time)
    {
        for (const Ref<Controller>& controller : m_controllers)
            controller->Update(*time);
    }
    // The parent's world transform is taken as it stands, so a parent must be renewed before its
    // children.
    m_world = m_parent ? m_parent->m_world * m_local : m_local;
    // Each column of the rotation is where a local axis ends up, so scaling columns stretches
    // along the local axes.
    for (int axis = 0; axis < 3; ++axis)
        m_world.rotate[axis] *= m_stretch[axis];
    m_worldBound = {m_world.translate, 0.0f};
}

void SceneObject::GrowBoundsAbove()
{
    for (Node* above = m_parent; above; above = above->m_parent)
        above->m_worldBound.Merge(m_worldBound);
}

void SceneObject::AddController(Ref<Controller> controller)
{
    controller->m_target = this;
    m_controllers.push_back(std::move(controller));
}

void SceneObject::StartAnimations(float /*time*/)
{
    Visit(
        [](SceneObject& object)
        {
            for (const Ref<Controller>& controller : object.m_controllers)
                controller->Start();
        });
}

void SceneObject::StopAnimations()
{
    Visit(
        [](SceneObject& object)
        {
            for (const Ref<Controller>& controller : object.m_controllers)
                controller->Stop();
        });
}

CollisionData& SceneObject::SetCollisionVolume(BoundingVolume volume)
{
    // Existing data is kept when the volume is replaced, and with it the local velocity and
    // pointers that callers hold.
    if (!m_collision)
        m_collision = std::make_unique<CollisionData>();
    m_collision->volume = std::move(volume);
    return *m_collision;
}

BoundingVolume SceneObject::GetWorldVolume() const
{
    if (m_collision)
        return m_collision->volume.Transformed(m_world);
    return BoundingVolume::MakeSphere(m_worldBound.center, m_worldBound.radius);
}

Vec3 SceneObject::GetWorldVelocity() const
{
    Vec3 velocity = ZERO;
    for (const SceneObject* object = this; object; object = object->m_parent)
    {
        if (!object->m_collision)
            continue;
        const Vec3& local = object->m_collision->localVelocity;
        // A local velocity is given in the parent's space, so the parent's world rotation turns
        // it, not the object's own.
        velocity += object->m_parent ? object->m_parent->GetWorldRotate() * local : local;
    }
    return velocity;
}

void SceneObject::Visit(const std::function<void(SceneObject&)>& visitor)
{
    visitor(*this);
    if (const Node* node = AsNode())
    {
        for (int index = 0; index < node->GetChildCount(); ++index)
            node->GetChild(index)->Visit(visitor);
    }
}

SceneObject* SceneObject::FindByName(std::string_view name)
{
    if (m_name == name)
        return this;
    if (const Node* node = AsNode())
    {
        for (const Ref<SceneObject>& child : node->GetChildren())
        {
            if (SceneObject* found = child->FindByName(name))
                return found;
        }
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::CloneObject() const
{
    CloneMap copies;
    Ref<SceneObject> clone = CopySubtree(copies);
    // Relinking waits until every copy exists, since an object may refer to one that is copied
    // after it.
    clone->Visit([&copies](SceneObject& object) { object.RelinkCopy(copies); });
    return clone;
}

Ref<SceneObject> SceneObject::CopySubtree(CloneMap& copies) const
{
    Ref<SceneObject> copy = Copy();
    copies[this] = copy;
    if (const Node* node = AsNode())
    {
        // This relies on Copy giving a node for a node, and giving it without children.
        for (const Ref<SceneObject>& child : node->GetChildren())
            copy->AsNode()->AttachChild(child->CopySubtree(copies));
    }
    return copy;
}

} // namespace engine
