/*
 * Turns a camera's world rotation, position and frustum into what drawing, picking and culling
 * need. The world axes are read from the last updated transform, so a moved camera must be updated
 * before its matrix, rays or planes are asked for. Perspective sides are slopes, while
 * orthographic sides are plain distances, hence the two branches in most calculations.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Node.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine
{

void Camera::FitFrustum(float aspect)
{
    // The middle stays put, so an off-centre view keeps its shift: height 0.75 and aspect 2 give a
    // half width of 0.75 around it.
    const float middle = (m_frustum.left + m_frustum.right) / 2.0f;
    const float halfWidth = (m_frustum.top - m_frustum.bottom) / 2.0f * aspect;
    m_frustum.left = middle - halfWidth;
    m_frustum.right = middle + halfWidth;
}

bool Camera::LookAt(const Vec3& target, const Vec3& up)
{
    UpdateTransforms();
    const Vec3 direction = Normalize(target - GetWorldTranslate());
    const Vec3 right = UnitCross(direction, up);
    if (right == ZERO)
        return false;

    const Mat3 world(direction, Cross(right, direction), right);
    // The stored rotation is relative to the parent. The transpose undoes the parent's rotation
    // only while that matrix is orthonormal.
    SetRotate(GetParent() ? Transpose(GetParent()->GetWorldRotate()) * world : world);
    UpdateTransforms();
    return true;
}

Mat4 Camera::GetWorldToClip() const
{
    const Mat3 toView = FromRows(GetWorldRight(), GetWorldUp(), -GetWorldDirection());
    const Mat4 view = Transform{toView, toView * -GetWorldTranslate()}.ToMatrix();

    const auto& [left, right, top, bottom, nearPlane, farPlane, orthographic] = m_frustum;
    if (orthographic)
        return glm::ortho(left, right, bottom, top, nearPlane, farPlane) * view;
    // glm::frustum wants the edges on the near plane, so slopes are scaled by its distance: 0.5 at
    // 10 becomes 5.
    const Vec4 sides = Vec4(left, right, bottom, top) * nearPlane;
    return glm::frustum(sides[0], sides[1], sides[2], sides[3], nearPlane, farPlane) * view;
}

Ray Camera::ViewPointToRay(const Vec2& viewPoint) const
{
    const Vec3 offset = GetWorldRight() * viewPoint.x + GetWorldUp() * viewPoint.y;
    if (m_frustum.orthographic)
        return {GetWorldTranslate() + offset, GetWorldDirection()};
    return {GetWorldTranslate(), Normalize(GetWorldDirection() + offset)};
}

std::array<Plane, Camera::PLANE_COUNT> Camera::GetWorldPlanes() const
{
    const Vec3& eye = GetWorldTranslate();
    const Vec3& ahead = GetWorldDirection();
    const auto side = [&](const Vec3& inward, float edge)
    {
        if (m_frustum.orthographic)
            return Plane::FromPoint(inward, eye + inward * edge);
        // The tilted normal is perpendicular to the edge's ray: for left -0.5 it is right + 0.5
        // ahead, and its dot product with ahead - 0.5 right is 0.
        return Plane::FromPoint(Normalize(inward - ahead * edge), eye);
    };
    return {Plane::FromPoint(ahead, eye + ahead * m_frustum.nearPlane),
            Plane::FromPoint(-ahead, eye + ahead * m_frustum.farPlane),
            side(GetWorldRight(), m_frustum.left),
            side(-GetWorldRight(), -m_frustum.right),
            side(GetWorldUp(), m_frustum.bottom),
            side(-GetWorldUp(), -m_frustum.top)};
}

float Camera::GetPixelSize(const Vec3& point, float viewPixels) const
{
    // An orthographic view has the same pixel size at any depth, so 1 stands in for it.
    const float depth = m_frustum.orthographic ? 1.0f : Dot(point - GetWorldTranslate(), GetWorldDirection());
    return viewPixels > 0.0f ? std::max(depth, 0.0f) * (m_frustum.top - m_frustum.bottom) / viewPixels : 0.0f;
}

Ref<SceneObject> Camera::Copy() const
{
    return new Camera(*this);
}

} // namespace engine
