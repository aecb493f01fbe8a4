/*
 * Walks a scene depth first and appends the meshes whose world bound may lie inside the camera's
 * planes; a rejected bound drops its whole subtree.
 */
#include "engine/scene/Culler.h"

#include "engine/scene/Node.h"

namespace engine
{

void Culler::Cull(const Camera& camera, SceneObject& scene, VisibleSet& visible)
{
    if (scene.IsHidden())
        return;
    m_camera = &camera;
    m_visible = &visible;
    m_planes = camera.GetWorldPlanes();
    m_planeMask = (1u << Camera::PLANE_COUNT) - 1;
    ProcessObject(scene);
    m_camera = nullptr;
    m_visible = nullptr;
}

void Culler::ProcessObject(SceneObject& object)
{
    // A plane cleared here holds for the objects below, whose bounds lie within this one, but not
    // for its siblings.
    const unsigned maskOnEntry = m_planeMask;
    if (TestBound(object.GetWorldBound()))
        Accept(object);
    m_planeMask = maskOnEntry;
}

bool Culler::TestBound(const Sphere& bound)
{
    for (int plane = 0; plane < Camera::PLANE_COUNT; ++plane)
    {
        if (!(m_planeMask & 1u << plane))
            continue;
        const float distance = m_planes[plane].Distance(bound.center);
        if (distance < -bound.radius)
            return false;
        // Radius 2 at distance 3 is wholly inside, so the plane is dropped; at distance 1 it must
        // stay.
        if (distance >= bound.radius)
            m_planeMask &= ~(1u << plane);
    }
    return true;
}

void Culler::Accept(SceneObject& object)
{
    if (Mesh* mesh = object.AsMesh())
        m_visible->push_back(mesh);
    Node* node = object.AsNode();
    if (!node)
        return;
    // This comes before the children, because it moves their transforms and bounds.
    if (node->GetBillboard() != Billboard::Off)
        node->FaceCamera(m_camera->GetWorldRotate());
    for (const Ref<SceneObject>& child : node->GetChildren())
    {
        if (!child->IsHidden())
            ProcessObject(*child);
    }
}

} // namespace engine
