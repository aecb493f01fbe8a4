/*
 * Finds where a run enters and leaves a mesa's outline, working in the ground plane. The circle
 * and the polygon each find their own crossing points, and MakeIntersection turns these into the
 * shared result, deciding whether the exit is usable and which way the centre lies.
 */
#include "Obstacle/MesaShapeData.h"

#include "behaviors/BehaviorMath.h"

#include <algorithm>

namespace
{
/// Positive on an edge's inner side, 0 on its line.
float GetSide(const QmMath::Line2d& kEdge, const Vec3& kPoint)
{
    // A 2D cross product in which the line's y holds the world's z. For a start of (0, 0) and a
    // delta of (0, 1), a point at x = 2 gives 2.
    return kEdge.m_kDelta.y * (kPoint.x - kEdge.m_kStart.x) -
           kEdge.m_kDelta.x * (kPoint.z - kEdge.m_kStart.y);
}
} // namespace

MesaIntersection MesaShapeData::MakeIntersection(Vec3 kEntry, Vec3 kExit, float fLimit) const
{
    kEntry.y = kExit.y = m_kCenter.y;
    const float fChord = Util_DistanceXZ(kEntry, kExit);
    // A chord of 0 has no direction and would be divided by below.
    if (fChord <= 0.0f || fChord >= fLimit)
        return {.kEntryPoint = kEntry, .kExitPoint = kExit};

    const Vec3 kChord = engine::Flatten(kExit - kEntry);
    const Vec3 kToCenter = engine::Flatten(m_kCenter - kEntry);
    // The sign picks the perpendicular that points to the centre. Entry (0, 0), exit (4, 0) and
    // centre (1, 2) in x and z give 1 * 0 - 2 * 4 = -8, so the side is (0, 4) / 4, toward positive
    // z.
    const float fCenterSide = kToCenter.x * kChord.z - kToCenter.z * kChord.x;
    const Vec3 kSide = fCenterSide < 0.0f ? Vec3(-kChord.z, 0.0f, kChord.x) : Vec3(kChord.z, 0.0f, -kChord.x);
    return {.kEntryPoint = kEntry,
            .kExitPoint = kExit,
            .kSideDirection = kSide / fChord,
            .fChordLength = fChord,
            .bHasExit = true};
}

MesaCircularData::MesaCircularData(const Vec3& kCenter, float fProbeLength, const Vec3& kRimPoint)
    : MesaShapeData(kCenter, fProbeLength), m_fRadius(engine::Distance(kCenter, kRimPoint))
{
}

bool MesaCircularData::IsInside(const Vec3& kPoint) const
{
    return engine::Distance(kPoint, m_kCenter) <= m_fRadius;
}

std::optional<MesaIntersection> MesaCircularData::FindIntersection(const Vec3& kStart, const Vec3& kDirection,
                                                                   float fLimit) const
{
    Vec3 kEntry(0.0f);
    Vec3 kExit(0.0f);
    if (!QmMath::HorizCircularBound::Find2dIntersection(kDirection, kStart, {m_kCenter, m_fRadius},
                                                        m_fProbeLength, &kEntry, &kExit))
        return std::nullopt;
    return MakeIntersection(kEntry, kExit, fLimit);
}

void MesaArbitraryData::AddEdge(const Vec3& kFrom, const Vec3& kTo)
{
    const QmMath::Line2d kEdge(kTo, kFrom);
    m_kEdges.push_back(GetSide(kEdge, m_kCenter) < 0.0f ? QmMath::Line2d(kFrom, kTo) : kEdge);
}

bool MesaArbitraryData::IsInside(const Vec3& kPoint) const
{
    // Points on an edge count as inside, and with no edges every point does.
    return std::ranges::none_of(m_kEdges,
                                [&](const QmMath::Line2d& kEdge) { return GetSide(kEdge, kPoint) < 0.0f; });
}

std::optional<MesaIntersection>
MesaArbitraryData::FindIntersection(const Vec3& kStart, const Vec3& kDirection, float fLimit) const
{
    struct Crossing
    {
        Vec3 kPoint;
        bool bFromInside;
    };
    std::vector<Crossing> kCrossings;
    const QmMath::Line2d kProbe(kStart + kDirection * m_fProbeLength, kStart);
    for (const QmMath::Line2d& kEdge : m_kEdges)
    {
        if (Vec2 kPoint(0.0f); QmMath::Line2d::FindIntersectionPoint(kEdge, kProbe, kPoint))
            kCrossings.push_back({{kPoint.x, 0.0f, kPoint.y}, GetSide(kEdge, kStart) > 0.0f});
    }
    std::ranges::stable_sort(kCrossings, {},
                             [&](const Crossing& kCrossing)
                             { return Util_DistanceSquaredXZ(kStart, kCrossing.kPoint); });

    // If the start is on the inner side of the nearest crossed edge, the run is leaving, not
    // entering.
    if (kCrossings.empty() || kCrossings.front().bFromInside)
        return std::nullopt;
    // A probe that ends inside crosses once; that point then serves as entry and exit, and the
    // zero chord leaves bHasExit false.
    return MakeIntersection(kCrossings[0].kPoint, kCrossings[kCrossings.size() > 1 ? 1 : 0].kPoint, fLimit);
}
