// Geometry on the ground plane. World points have y up; a ground point is their (x, z).
#pragma once

#include "core/framework/Types.h"

namespace QmMath
{
/// A line segment on the ground.
struct Line2d
{
    Line2d() = default;
    /// Mind the order: the end comes first.
    Line2d(const Vec2& kEnd, const Vec2& kStart);
    Line2d(const Vec3& kEnd, const Vec3& kStart);

    bool IsPointOnPositiveSide(const Vec3& kPoint) const;

    /// Whether the segments cross, and how far along the second (0 at its start, 1 at its end).
    static bool FindIntersection(const Line2d& kFirst, const Line2d& kSecond, float& fAlongSecond);
    static bool FindIntersectionPoint(const Line2d& kFirst, const Line2d& kSecond, Vec2& kPoint);

    Vec2 m_kStart{0.0f};
    Vec2 m_kEnd{0.0f};
    Vec2 m_kDelta{0.0f};
    Vec2 m_kDirection{0.0f}; ///< unit length, or zero for a segment of no length
    float m_fLength = 0.0f;
};

/// A horizontal circle.
struct HorizCircularBound
{
    /// Whether a path from the start reaches the chord through the circle's centre; the centre must lie
    /// within 45 degrees of the heading. A reach of 0 takes the heading's own length, a negative one has no
    /// limit.
    static bool Find2dIntersection(const Vec3& kHeading, const Vec3& kStart,
                                   const HorizCircularBound& kCircle, float fReach, Vec3* pkEntry = nullptr,
                                   Vec3* pkExit = nullptr);

    Vec3 m_kCenter{0.0f};
    float m_fRadius = 0.0f;
};

/// Spheres that only touch do not intersect.
bool SpheresIntersect(const Vec3& kCenterA, float fRadiusA, const Vec3& kCenterB, float fRadiusB);
} // namespace QmMath
