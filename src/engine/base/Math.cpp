/*
 * These are the parts of the math that need a threshold, a clamp or a choice of convention.
 * Lengths near zero, singular matrices and a zero scale give a defined zero, identity or empty
 * result instead of infinities. The rotations all turn the same way round, whether built from rows
 * or from a quaternion.
 */
#include "engine/base/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace engine
{
namespace
{

constexpr float SHORTEST_DIRECTION = 1e-6f;
constexpr float SMALLEST_DETERMINANT = 1e-6f;

template <typename Vector>
float UnitizeVector(Vector& v)
{
    const float length = Length(v);
    if (length > SHORTEST_DIRECTION)
    {
        v *= 1.0f / length;
        return length;
    }
    v = Vector(0.0f);
    return 0.0f;
}

} // namespace

float Unitize(Vec3& v)
{
    return UnitizeVector(v);
}
float Unitize(Vec2& v)
{
    return UnitizeVector(v);
}

Vec3 Normalize(Vec3 v)
{
    Unitize(v);
    return v;
}

Vec2 Normalize(Vec2 v)
{
    Unitize(v);
    return v;
}

float SafeAcos(float cosine)
{
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

Mat3 RotationX(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return FromRows({1, 0, 0}, {0, c, s}, {0, -s, c});
}

Mat3 RotationY(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return FromRows({c, 0, -s}, {0, 1, 0}, {s, 0, c});
}

Mat3 RotationZ(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return FromRows({c, s, 0}, {-s, c, 0}, {0, 0, 1});
}

Mat3 RotationAbout(const Vec3& axis, float radians)
{
    // glm turns counterclockwise, hence the minus: about UNIT_Z, a quarter turn takes +X to -Y, as
    // RotationZ does.
    return glm::mat3_cast(glm::angleAxis(-radians, axis));
}
Mat3 FromRows(const Vec3& row0, const Vec3& row1, const Vec3& row2)
{
    return Transpose(Mat3(row0, row1, row2));
}
Mat3 Transpose(const Mat3& matrix)
{
    return glm::transpose(matrix);
}

std::optional<Mat3> Inverse(const Mat3& matrix)
{
    if (std::abs(glm::determinant(matrix)) <= SMALLEST_DETERMINANT)
        return std::nullopt;
    return glm::inverse(matrix);
}

Transform Transform::Inverted() const
{
    Transform inverse;
    inverse.rotate = Inverse(rotate).value_or(IDENTITY);
    inverse.scale = scale != 0.0f ? 1.0f / scale : 0.0f;
    // Solves p' = rotate * p * scale + translate for p. With no rotation, scale 2 and translate
    // (4, 0, 0), the inverse has 0.5 and (-2, 0, 0), and takes x = 6 back to 1.
    inverse.translate = inverse.rotate * -translate * inverse.scale;
    return inverse;
}

Mat4 Transform::ToMatrix() const
{
    Mat4 matrix(rotate * scale);
    matrix[3] = Vec4(translate, 1.0f);
    return matrix;
}

void Sphere::Merge(const Sphere& other)
{
    if (other.radius <= 0.0f)
        return;
    const float distance = engine::Distance(center, other.center);
    if (radius <= 0.0f || distance + radius <= other.radius)
    {
        *this = other;
    }
    else if (distance + other.radius > radius)
    {
        // Radii of 1 with centers 4 apart give 3, and the center moves by 2. The distance cannot
        // be zero here, as one sphere would then have enclosed the other.
        const float merged = (distance + radius + other.radius) / 2.0f;
        center += (other.center - center) * ((merged - radius) / distance);
        radius = merged;
    }
}

} // namespace engine
