// The outline of a mesa, a circle or a convex polygon, and where a run crosses it.
#pragma once

#include "core/framework/QmMath.h"

#include <optional>
#include <vector>

/// Where a run meets an outline, at the mesa's height.
struct MesaIntersection
{
    Vec3 kEntryPoint{0.0f};
    Vec3 kExitPoint{0.0f};
    /// Across the chord, in the ground plane, toward the side the centre lies on; only set with a usable
    /// exit.
    Vec3 kSideDirection{0.0f};
    /// From the entry to the exit; only set with a usable exit.
    float fChordLength = 0.0f;
    /// The far edge is near enough to matter.
    bool bHasExit = false;
};

class MesaShapeData
{
public:
    /// Runs are followed for the probe length.
    MesaShapeData(const Vec3& kCenter, float fProbeLength) : m_kCenter(kCenter), m_fProbeLength(fProbeLength)
    {
    }
    virtual ~MesaShapeData() = default;

    virtual bool IsInside(const Vec3& kPoint) const = 0;
    /// Where a run from outside enters. Its exit is usable when the chord is shorter than the limit.
    virtual std::optional<MesaIntersection> FindIntersection(const Vec3& kStart, const Vec3& kDirection,
                                                             float fLimit) const = 0;

protected:
    MesaIntersection MakeIntersection(Vec3 kEntry, Vec3 kExit, float fLimit) const;

    Vec3 m_kCenter;
    float m_fProbeLength;
};

class MesaCircularData : public MesaShapeData
{
public:
    MesaCircularData(const Vec3& kCenter, float fProbeLength, const Vec3& kRimPoint);

    bool IsInside(const Vec3& kPoint) const override;
    std::optional<MesaIntersection> FindIntersection(const Vec3& kStart, const Vec3& kDirection,
                                                     float fLimit) const override;

private:
    float m_fRadius;
};

class MesaArbitraryData : public MesaShapeData
{
public:
    using MesaShapeData::MesaShapeData;

    /// The edges may be given either way round.
    void AddEdge(const Vec3& kFrom, const Vec3& kTo);

    bool IsInside(const Vec3& kPoint) const override;
    std::optional<MesaIntersection> FindIntersection(const Vec3& kStart, const Vec3& kDirection,
                                                     float fLimit) const override;

private:
    /// Each has the centre on its positive side.
    std::vector<QmMath::Line2d> m_kEdges;
};
