// The geometry of running around things: given a start, a goal and a volume in between, where to aim.
// Everything happens in the ground plane.
#pragma once

#include "core/framework/Types.h"
#include "engine/scene/BoundingVolume.h"

#include <array>
#include <cfloat>
#include <optional>

struct Detour
{
    Vec3 kPoint{0.0f};
    Vec3 kFromCenter{0.0f}; ///< Tells on which side of the volume the detour passes.
};

/// Four points in order around a convex outline.
using Footprint = std::array<Vec3, 4>;

bool IsPointInFootprint(const Vec3& kPoint, const Footprint& akFootprint);
/// The outline of a box's bottom, pushed outward by the margin.
Footprint GetFootprint(const engine::BoundingVolume& kBox, float fMargin);
/// A roomy box around a capsule.
engine::BoundingVolume CapsuleToBox(const engine::BoundingVolume& kCapsule);
/// Nothing when the way to the goal is clear.
std::optional<Detour> FindSphereDetour(const engine::BoundingVolume& kSphere, const Vec3& kStart,
                                       const Vec3& kGoal);

/// Finds the outermost corner of some boxes on each side of the line to the goal.
class CornerScan
{
public:
    /// Corners count as lying the margin farther out than they do.
    CornerScan(const Vec3& kStart, const Vec3& kGoal, float fMargin);

    void AddBox(const engine::BoundingVolume& kBox);
    /// The way round that needs the smaller turn, the clearance beyond its corner; nothing when the line
    /// passes the boxes by.
    std::optional<Detour> FindDetour(float fClearance) const;
    float GetNearestCornerDistance() const { return m_fNearest; }

private:
    struct Corner
    {
        float fCosine = 1.0f; ///< Of its angle from the line.
        Vec3 kPoint{0.0f};
        Vec3 kOutward{0.0f};
        Vec3 kFromCenter{0.0f};
    };

    void AddCorner(const engine::BoundingVolume& kBox, const Vec3& kSigns);

    Vec3 m_kStart;
    Vec3 m_kHeading;
    float m_fMargin;
    std::optional<Vec3> m_kFirstSide; ///< Points from the first corner seen to the line.
    std::array<Corner, 2> m_akOutermost;
    bool m_bAnythingAhead = false;
    float m_fNearest = FLT_MAX;
};
