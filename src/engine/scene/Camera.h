// A viewpoint. A camera looks along its local +X, with +Y up and +Z to the right.
#pragma once

#include "engine/scene/SceneObject.h"

#include <array>

namespace engine
{

/// The sides are slopes at distance 1, or distances when the view is orthographic.
struct Frustum
{
    float left = -0.5f;
    float right = 0.5f;
    float top = 0.375f;
    float bottom = -0.375f;
    float nearPlane = 10.0f;
    float farPlane = 90000.0f;
    bool orthographic = false;
};

/// The part of the render target that a camera draws into: 0..1, y up.
struct Viewport
{
    float left = 0.0f;
    float right = 1.0f;
    float top = 1.0f;
    float bottom = 0.0f;
};

/// What is derived from the camera's place uses its world transform, so update it after moving it.
class Camera : public SceneObject
{
public:
    static constexpr int PLANE_COUNT = 6;

    using SceneObject::SceneObject;

    const Frustum& GetFrustum() const { return m_frustum; }
    void SetFrustum(const Frustum& frustum) { m_frustum = frustum; }
    /// Keeps the frustum's height and gives it this ratio of width to height.
    void FitFrustum(float aspect);
    const Viewport& GetViewport() const { return m_viewport; }
    void SetViewport(const Viewport& viewport) { m_viewport = viewport; }

    const Vec3& GetWorldDirection() const { return GetWorldRotate()[0]; }
    const Vec3& GetWorldUp() const { return GetWorldRotate()[1]; }
    const Vec3& GetWorldRight() const { return GetWorldRotate()[2]; }
    /// Turns the camera toward a world point and updates it. False, and no change, when the point gives no
    /// direction or lies straight along up.
    bool LookAt(const Vec3& target, const Vec3& up = UNIT_Y);

    /// To clip space: x and y over w span -1..1 with y up, and w is positive in front of the camera.
    Mat4 GetWorldToClip() const;
    /// The world ray through a point of the view plane, given in the frustum's units.
    Ray ViewPointToRay(const Vec2& viewPoint) const;
    /// The frustum's planes in world space, facing inward.
    std::array<Plane, PLANE_COUNT> GetWorldPlanes() const;
    /// The world units that a pixel spans at a point, when the view is so many pixels high: 0 at the eye and
    /// behind it.
    float GetPixelSize(const Vec3& point, float viewPixels) const;

protected:
    Camera(const Camera&) = default;
    Ref<SceneObject> Copy() const override;

private:
    Frustum m_frustum;
    Viewport m_viewport;
};

} // namespace engine
