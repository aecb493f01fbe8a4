// Vectors, rotations and transforms. Right-handed, y up, column vectors: matrix[i] is column i, the
// local axis i. Vectors start as zero and matrices as the identity.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <optional>

namespace engine
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
using Point = glm::ivec2; ///< pixels, y down
using Color = glm::vec3;  ///< r, g, b in 0..1, as displayed
using ColorA = glm::vec4; ///< r, g, b, a

constexpr float PI = 3.14159265358979f;
constexpr float HALF_PI = PI / 2.0f;
constexpr float TWO_PI = PI * 2.0f;

constexpr Vec3 ZERO{0.0f, 0.0f, 0.0f};
constexpr Vec3 UNIT_X{1.0f, 0.0f, 0.0f};
constexpr Vec3 UNIT_Y{0.0f, 1.0f, 0.0f};
constexpr Vec3 UNIT_Z{0.0f, 0.0f, 1.0f};
constexpr Mat3 IDENTITY{1.0f};
constexpr Color BLACK{0.0f, 0.0f, 0.0f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f};

constexpr float ToRadians(float degrees)
{
    return degrees * (PI / 180.0f);
}
constexpr float ToDegrees(float radians)
{
    return radians * (180.0f / PI);
}

inline float Dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float Dot(const Vec2& a, const Vec2& b)
{
    return a.x * b.x + a.y * b.y;
}
inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return glm::cross(a, b);
}
inline float LengthSquared(const Vec3& v)
{
    return Dot(v, v);
}
inline float LengthSquared(const Vec2& v)
{
    return Dot(v, v);
}
inline float Length(const Vec3& v)
{
    return std::sqrt(Dot(v, v));
}
inline float Length(const Vec2& v)
{
    return std::sqrt(Dot(v, v));
}
inline float Distance(const Vec3& a, const Vec3& b)
{
    return Length(a - b);
}
inline float DistanceSquared(const Vec3& a, const Vec3& b)
{
    return LengthSquared(a - b);
}
/// The vector with its height removed.
inline Vec3 Flatten(const Vec3& v)
{
    return {v.x, 0.0f, v.z};
}

template <typename T>
T Lerp(const T& from, const T& to, float fraction)
{
    return from + (to - from) * fraction;
}

/// Makes the vector one unit long and returns its old length. A length of 1e-6 or less gives zero for both.
float Unitize(Vec3& v);
float Unitize(Vec2& v);
/// The unit vector along v, or zero.
Vec3 Normalize(Vec3 v);
Vec2 Normalize(Vec2 v);
inline Vec3 UnitCross(const Vec3& a, const Vec3& b)
{
    return Normalize(Cross(a, b));
}
/// The arc cosine of a value that rounding may have pushed outside -1..1.
float SafeAcos(float cosine);

/// The axis rotations turn clockwise seen from the axis' tip. RotationY has the rows (c, 0, -s), (0, 1, 0),
/// (s, 0, c), so that a positive yaw turns +Z toward -X, a character's right.
Mat3 RotationX(float radians);
Mat3 RotationY(float radians);
Mat3 RotationZ(float radians);
/// The same sense of rotation about any unit axis.
Mat3 RotationAbout(const Vec3& axis, float radians);
Mat3 FromRows(const Vec3& row0, const Vec3& row1, const Vec3& row2);
Mat3 Transpose(const Mat3& matrix);
/// Nothing for a singular matrix.
std::optional<Mat3> Inverse(const Mat3& matrix);

/// p' = rotate * p * scale + translate.
struct Transform
{
    Mat3 rotate = IDENTITY;
    Vec3 translate = ZERO;
    float scale = 1.0f;

    Vec3 operator*(const Vec3& point) const { return rotate * point * scale + translate; }
    Transform operator*(const Transform& inner) const
    {
        return {rotate * inner.rotate, *this * inner.translate, scale * inner.scale};
    }
    Transform Inverted() const;
    Mat4 ToMatrix() const;
};

/// A bounding sphere. One of radius zero is empty.
struct Sphere
{
    Vec3 center = ZERO;
    float radius = 0.0f;

    /// Grows to enclose the other sphere too.
    void Merge(const Sphere& other);
};

/// The points p with Dot(normal, p) == constant.
struct Plane
{
    Vec3 normal = UNIT_Y;
    float constant = 0.0f;

    static Plane FromPoint(const Vec3& normal, const Vec3& point) { return {normal, Dot(normal, point)}; }
    /// Positive on the normal's side.
    float Distance(const Vec3& point) const { return Dot(normal, point) - constant; }
};

struct Ray
{
    Vec3 origin = ZERO;
    Vec3 direction = UNIT_Z;
};

/// A rectangle with y down: on the screen and in textures, 0..1 spans the whole.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

} // namespace engine
