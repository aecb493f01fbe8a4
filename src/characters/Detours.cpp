/*
 * Flattens a volume and the way to the goal onto the ground, then picks an aim point beside the
 * volume. A sphere is solved in one call. Boxes go through a CornerScan, which takes them one by
 * one, keeps the widest corner on each side of the line, and gives a detour once they are all in.
 * A capsule must become a box before it can be scanned. Box corners are named by triples of -1 and
 * 1, one sign per box axis.
 */
#include "characters/Detours.h"

using engine::BoundingVolume;
using engine::Dot;
using engine::Flatten;
using engine::Normalize;

namespace
{
constexpr float SPHERE_CLEARANCE = 60.0f;

Vec3 GetCorner(const BoundingVolume& kBox, const Vec3& kSigns)
{
    return kBox.center + kBox.axes * (kSigns * kBox.extents);
}

// Leaves out the extents, so an upright box gets the 45 degree diagonal at each corner, however
// long and thin it is.
Vec3 GetOutward(const BoundingVolume& kBox, const Vec3& kSigns)
{
    return Normalize(Flatten(kBox.axes * kSigns));
}
} // namespace

// The same side of every edge: unlike a slope test, this holds for edges that run straight along z.
bool IsPointInFootprint(const Vec3& kPoint, const Footprint& akFootprint)
{
    bool bLeftOfAny = false;
    bool bRightOfAny = false;
    for (size_t i = 0; i < akFootprint.size(); ++i)
    {
        const Vec3 kEdge = akFootprint[(i + 1) % akFootprint.size()] - akFootprint[i];
        const float fSide = engine::Cross(kEdge, kPoint - akFootprint[i]).y;
        bLeftOfAny |= fSide > 0.0f;
        bRightOfAny |= fSide < 0.0f;
    }
    // Exactly one flag means inside, whichever way round the outline runs. A point on an edge
    // scores 0 there and sets neither flag, so the other edges decide.
    return bLeftOfAny != bRightOfAny;
}

Footprint GetFootprint(const BoundingVolume& kBox, float fMargin)
{
    int iUp = 0;
    for (int iAxis = 1; iAxis < 3; ++iAxis)
    {
        if (std::abs(kBox.axes[iAxis].y) > std::abs(kBox.axes[iUp].y))
            iUp = iAxis;
    }

    // Round the outline: taken in corner order, the bottom corners would cross over and cut the box in two.
    constexpr Vec2 PERIMETER[] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
    Footprint akFootprint;
    for (size_t i = 0; i < akFootprint.size(); ++i)
    {
        Vec3 kSigns(-1.0f);
        kSigns[(iUp + 1) % 3] = PERIMETER[i].x;
        kSigns[(iUp + 2) % 3] = PERIMETER[i].y;
        akFootprint[i] = GetCorner(kBox, kSigns) + GetOutward(kBox, kSigns) * fMargin;
    }
    return akFootprint;
}

BoundingVolume CapsuleToBox(const BoundingVolume& kCapsule)
{
    const Vec3& kAxis = kCapsule.direction;
    // By size, not sign: a capsule that points down or back along z would otherwise get no second axis.
    const Vec3 kSecond =
        engine::UnitCross(kAxis, std::abs(kAxis.y) <= std::abs(kAxis.z) ? engine::UNIT_Y : engine::UNIT_Z);
    const float fWidth = 2.0f * kCapsule.radius;
    return BoundingVolume::MakeBox(kCapsule.center, {fWidth + kCapsule.halfLength, fWidth, fWidth},
                                   Mat3(kAxis, kSecond, engine::UnitCross(kAxis, kSecond)));
}

std::optional<Detour> FindSphereDetour(const BoundingVolume& kSphere, const Vec3& kStart, const Vec3& kGoal)
{
    const Vec3 kToCenter = Flatten(kSphere.center - kStart);
    const float fCenterDistance = engine::Length(kToCenter);
    Vec3 kHeading = Flatten(kGoal - kStart);
    const float fGoalDistance = engine::Unitize(kHeading);
    // With the center 500 away and a radius of 100, a goal up to 400 away lies before the sphere
    // and needs no detour.
    if (fGoalDistance == 0.0f || fCenterDistance == 0.0f || fGoalDistance <= fCenterDistance - kSphere.radius)
        return std::nullopt;

    // From the center to the nearest point of the line, so the aim point goes to the side on which
    // the line already passes.
    const Vec3 kToLine = kHeading * Dot(kToCenter, kHeading) - kToCenter;
    const float fReach = kSphere.radius + SPHERE_CLEARANCE;
    if (engine::Length(kToLine) > fReach)
        return std::nullopt;
    return Detour{kSphere.center + Normalize(kToLine) * fReach, kToLine};
}

CornerScan::CornerScan(const Vec3& kStart, const Vec3& kGoal, float fMargin)
    : m_kStart(kStart), m_kHeading(Normalize(Flatten(kGoal - kStart))), m_fMargin(fMargin)
{
}

void CornerScan::AddBox(const BoundingVolume& kBox)
{
    for (const float i : {-1.0f, 1.0f})
        for (const float j : {-1.0f, 1.0f})
            for (const float k : {-1.0f, 1.0f})
                AddCorner(kBox, {i, j, k});
}

void CornerScan::AddCorner(const BoundingVolume& kBox, const Vec3& kSigns)
{
    const Vec3 kPoint = GetCorner(kBox, kSigns);
    const Vec3 kOutward = GetOutward(kBox, kSigns);
    const Vec3 kToProbe = Flatten(kPoint + kOutward * m_fMargin - m_kStart);
    const float fDistance = engine::Length(kToProbe);
    m_fNearest = std::min(m_fNearest, fDistance);

    const float fAhead = Dot(kToProbe, m_kHeading);
    const Vec3 kToLine = m_kHeading * fAhead - kToProbe;
    // A corner on the line has no side. A probe on the start itself also leaves here, which keeps
    // a distance of 0 out of the division below.
    if (kToLine == engine::ZERO)
        return;
    if (!m_kFirstSide)
        m_kFirstSide = kToLine;
    m_bAnythingAhead |= fAhead > 0.0f;

    Corner& kOutermost = m_akOutermost[Dot(kToLine, *m_kFirstSide) > 0.0f ? 0 : 1];
    // A smaller cosine is a wider angle: a corner at 30 degrees (0.87) replaces one at 10 (0.98).
    // The margin widens only the angle; the stored point is the true corner.
    if (const float fCosine = fAhead / fDistance; fCosine < kOutermost.fCosine)
        kOutermost = {fCosine, kPoint, kOutward, kPoint - kBox.center};
}

std::optional<Detour> CornerScan::FindDetour(float fClearance) const
{
    const auto& [kFirst, kSecond] = m_akOutermost;
    if (!m_bAnythingAhead || kFirst.fCosine >= 1.0f || kSecond.fCosine >= 1.0f)
        return std::nullopt;
    const Corner& kCorner = kFirst.fCosine > kSecond.fCosine ? kFirst : kSecond;
    return Detour{kCorner.kPoint + kCorner.kOutward * fClearance, kCorner.kFromCenter};
}
