// Finds the meshes of a scene that a camera can see.
#pragma once

#include "engine/scene/Camera.h"

namespace engine
{

/// Meshes in the order of the scene. It holds no references: draw it before the scene changes.
using VisibleSet = std::vector<Mesh*>;

class Culler : public RefCounted
{
public:
    /// Appends the visible meshes of a subtree. Hidden objects are skipped with all below them.
    void Cull(const Camera& camera, SceneObject& scene, VisibleSet& visible);

protected:
    /// Tests an object's world bound, and goes on into it when it may be seen.
    virtual void ProcessObject(SceneObject& object);
    /// False when the bound lies outside the frustum. Drops the planes that it lies wholly inside from the
    /// mask.
    bool TestBound(const Sphere& bound);
    /// A mesh joins the visible set; a node hands its shown children to ProcessObject.
    void Accept(SceneObject& object);

    /// Bit i is set while plane i must still be tested. ProcessObject restores it before it returns.
    unsigned m_planeMask = 0;

private:
    const Camera* m_camera = nullptr;
    VisibleSet* m_visible = nullptr;
    std::array<Plane, Camera::PLANE_COUNT> m_planes;
};

} // namespace engine
