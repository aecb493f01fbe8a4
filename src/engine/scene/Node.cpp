/*
 * Keeps a node's children and their parent pointers in step, and carries updates down the tree and
 * bounds back up. The node holds references to its children, while a child's pointer to its parent
 * is plain, so each change of the list must also set or clear that pointer.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Light.h"

#include <algorithm>

namespace engine
{

// The children are left out, since an object has one parent. The lights are still the original's
// until RelinkCopy.
Node::Node(const Node& other) : SceneObject(other), m_lights(other.m_lights), m_billboard(other.m_billboard)
{
}

Node::~Node()
{
    // A child that is referenced elsewhere outlives the node and must not keep a pointer to it.
    DetachAllChildren();
}

SceneObject* Node::GetChild(int index) const
{
    return index >= 0 && index < GetChildCount() ? m_children[index].Get() : nullptr;
}

void Node::AttachChild(Ref<SceneObject> child)
{
    if (!child || child->m_parent == this)
        return;
    // The by-value reference keeps the child alive while its old parent lets go.
    child->Detach();
    child->m_parent = this;
    m_children.push_back(std::move(child));
}

void Node::SetChild(int index, Ref<SceneObject> child)
{
    DetachChild(GetChild(index));
    if (!child)
        return;
    // The child may come from this same node and shorten the list, so the index is clamped
    // afterwards. With A, B, C, putting A at 2 removes C, then A, and inserts at 1: B, A.
    child->Detach();
    child->m_parent = this;
    m_children.insert(m_children.begin() + std::clamp(index, 0, GetChildCount()), std::move(child));
}

Ref<SceneObject> Node::DetachChild(SceneObject* child)
{
    const auto found = std::ranges::find(m_children, child, &Ref<SceneObject>::Get);
    if (found == m_children.end())
        return nullptr;
    // Taken before the erase, which might otherwise drop the last reference.
    Ref<SceneObject> detached = *found;
    m_children.erase(found);
    detached->m_parent = nullptr;
    return detached;
}

void Node::DetachAllChildren()
{
    for (const Ref<SceneObject>& child : m_children)
        child->m_parent = nullptr;
    m_children.clear();
}

void Node::AddLight(Light* light)
{
    if (light && std::ranges::find(m_lights, light, &Ref<Light>::Get) == m_lights.end())
        m_lights.emplace_back(light);
}

void Node::FaceCamera(const Mat3& cameraRotate)
{
    const bool upright = m_billboard == Billboard::AboutUp;
    const Vec3 up = upright ? UNIT_Y : cameraRotate[1];
    // Flattening the camera's right axis leaves a turn about y alone.
    const Vec3 right = upright ? Normalize(Flatten(cameraRotate[2])) : cameraRotate[2];
    // The rotation is replaced whole, so the stretch has to be applied again.
    m_world.rotate = Mat3(right * m_stretch.x, up * m_stretch.y, Cross(right, up) * m_stretch.z);
    // No time is passed, so particle systems below do not advance again.
    UpdateChildren(std::nullopt);
}

Ref<SceneObject> Node::Copy() const
{
    return new Node(*this);
}

void Node::RelinkCopy(const CloneMap& copies)
{
    for (Ref<Light>& light : m_lights)
    {
        // A light outside the copied subtree stays shared with the original.
        if (const auto copy = copies.find(light); copy != copies.end())
            light = static_cast<Light*>(copy->second);
    }
}

void Node::UpdateSubtree(std::optional<float> time)
{
    SceneObject::UpdateSubtree(time);
    UpdateChildren(time);
}

void Node::UpdateChildren(std::optional<float> time)
{
    // Starts as a point at the node's own place, which is the whole bound of a node without
    // children.
    m_worldBound = {m_world.translate, 0.0f};
    for (const Ref<SceneObject>& child : m_children)
    {
        child->UpdateSubtree(time);
        m_worldBound.Merge(child->m_worldBound);
    }
    // A billboard's bound must hold however it is turned.
    if (m_billboard != Billboard::Off)
        m_worldBound = {m_world.translate,
                        Distance(m_world.translate, m_worldBound.center) + m_worldBound.radius};
}

} // namespace engine
