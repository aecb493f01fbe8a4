/*
 * Tests segments, circles and spheres against each other, dropping world points to (x, z) for the
 * 2D work. Sides and crossings both rest on the sign of one ground cross product. The circle test
 * builds a chord square to the heading, passes it to the segment intersection, and turns the
 * crossing back into world points at the height of the circle's centre.
 */
#include "core/framework/QmMath.h"

#include "core/framework/QmDebugSystem.h"

namespace QmMath
{
namespace
{
constexpr float PARALLEL_EPSILON = 1e-6f;
constexpr float COS_45_DEGREES = 0.707f;
constexpr float OWN_LENGTH_MARGIN = 1.01f;
/// A heading this close to unit length is taken as it is.
constexpr float UNIT_LENGTH_TOLERANCE = 0.0001f;

Vec2 OnGround(const Vec3& kPoint)
{
    return {kPoint.x, kPoint.z};
}

/// The y of the cross product of two ground vectors.
float CrossY(const Vec2& kU, const Vec2& kW)
{
    return kU.y * kW.x - kU.x * kW.y;
}
} // namespace

// The delta must stay declared ahead of the direction and the length in the struct: members are
// initialised in declaration order, and both are computed from it.
Line2d::Line2d(const Vec2& kEnd, const Vec2& kStart)
    : m_kStart(kStart), m_kEnd(kEnd), m_kDelta(kEnd - kStart), m_kDirection(engine::Normalize(m_kDelta)),
      m_fLength(engine::Length(m_kDelta))
{
}

Line2d::Line2d(const Vec3& kEnd, const Vec3& kStart) : Line2d(OnGround(kEnd), OnGround(kStart)) {}

bool Line2d::IsPointOnPositiveSide(const Vec3& kPoint) const
{
    // For a line heading along +x the positive side is towards -z. A point on the line itself is
    // not on it.
    return CrossY(m_kDirection, OnGround(kPoint) - m_kStart) > 0.0f;
}

bool Line2d::FindIntersection(const Line2d& kFirst, const Line2d& kSecond, float& fAlongSecond)
{
    // The ends of the first segment must lie on different sides of the second's line. An end
    // exactly on that line has sign 0, so touching counts as crossing, while collinear segments
    // give 0 twice and are refused.
    const float fStartSide = glm::sign(CrossY(kSecond.m_kDelta, kFirst.m_kStart - kSecond.m_kStart));
    const float fEndSide = glm::sign(CrossY(kSecond.m_kDelta, kFirst.m_kEnd - kSecond.m_kStart));
    const float fDeterminant = CrossY(kFirst.m_kDelta, kSecond.m_kDelta);
    if (fStartSide == fEndSide || std::abs(fDeterminant) <= PARALLEL_EPSILON)
        return false;

    // First from (0, -1) to (0, 1), second from (-1, 0) to (3, 0): 2 / 8 = 0.25, which is the
    // point (0, 0).
    const float fFraction = CrossY(kSecond.m_kStart - kFirst.m_kStart, kFirst.m_kDelta) / fDeterminant;
    if (fFraction < 0.0f || fFraction > 1.0f)
        return false;
    fAlongSecond = fFraction;
    return true;
}

bool Line2d::FindIntersectionPoint(const Line2d& kFirst, const Line2d& kSecond, Vec2& kPoint)
{
    // The segments are passed in swapped order because the fraction comes back along the second
    // argument, and the point is computed along kFirst.
    float fAlongFirst = 0.0f;
    if (!FindIntersection(kSecond, kFirst, fAlongFirst))
        return false;
    kPoint = kFirst.m_kStart + kFirst.m_kDelta * fAlongFirst;
    return true;
}

bool HorizCircularBound::Find2dIntersection(const Vec3& kHeading, const Vec3& kStart,
                                            const HorizCircularBound& kCircle, float fReach, Vec3* pkEntry,
                                            Vec3* pkExit)
{
    Vec3 kToCenter = engine::Flatten(kCircle.m_kCenter - kStart);
    const float fDistance = engine::Unitize(kToCenter);
    Vec3 kDirection = engine::Flatten(kHeading);
    if (fReach == 0.0f)
    {
        // A heading of (3, 0, 4) gives a reach of 5.05. The extra hundredth lets a path that ends
        // right on the chord still cross it despite rounding.
        fReach = engine::Unitize(kDirection) * OWN_LENGTH_MARGIN;
    }
    else
    {
        if (std::abs(engine::LengthSquared(kDirection) - 1.0f) > UNIT_LENGTH_TOLERANCE)
            engine::Unitize(kDirection);
        // The chord passes through the centre square to the heading, so it is never farther ahead
        // than the centre; twice that distance is enough to stand for no limit.
        if (fReach < 0.0f)
            fReach = 2.0f * fDistance;
    }

    if (engine::Dot(kDirection, kToCenter) < COS_45_DEGREES)
        return false;

    const Vec3 kAcross = engine::Cross(kDirection, engine::UNIT_Y) * kCircle.m_fRadius;
    const Line2d kChord(kCircle.m_kCenter + kAcross, kCircle.m_kCenter - kAcross);
    Vec2 kCrossing;
    if (!Line2d::FindIntersectionPoint(kChord, Line2d(kStart + kDirection * fReach, kStart), kCrossing))
        return false;
    if (!pkEntry && !pkExit)
        return true;

    // With radius 5 and a crossing 3 from the centre, 25 - 9 = 16, so entry and exit lie 4 before
    // and 4 after the crossing. The entry can therefore lie behind the start.
    const float fHalfChordSquared = kCircle.m_fRadius * kCircle.m_fRadius -
                                    engine::LengthSquared(kCrossing - OnGround(kCircle.m_kCenter));
    // A path grazing the circle can cross a hair outside it: the points meet there rather than at NaN.
    const bool bInside = QM_ASSERT_AS(fHalfChordSquared >= 0.0f, "fHalfChordLength >= 0.0f");
    const Vec3 kHalfChord = kDirection * (bInside ? std::sqrt(fHalfChordSquared) : 0.0f);
    const Vec3 kMiddle(kCrossing.x, kCircle.m_kCenter.y, kCrossing.y);
    if (pkEntry)
        *pkEntry = kMiddle - kHalfChord;
    if (pkExit)
        *pkExit = kMiddle + kHalfChord;
    return true;
}

bool SpheresIntersect(const Vec3& kCenterA, float fRadiusA, const Vec3& kCenterB, float fRadiusB)
{
    return engine::DistanceSquared(kCenterA, kCenterB) < (fRadiusA + fRadiusB) * (fRadiusA + fRadiusB);
}
} // namespace QmMath
