// A chain of a path: the segments from one entry or decision point to the next, with no branch between. It
// puts characters onto itself, from an end or from the side, and lets them jump off.
#pragma once

#include "Obstacle/Obstacle.h"
#include "Obstacle/path/ObsPathPoint.h"

#include <optional>

class ObsPathEntryPoint;
class ObstaclePath;

/// Left and right are as seen in the chain's own direction.
enum ObsPathSegmentFlag : std::uint32_t
{
    OPS_JUMP = 0x1, ///< Crossed by a jump, not at a run.
    OPS_EXIT_LEFT = 0x2,
    OPS_EXIT_RIGHT = 0x4,
    OPS_JOIN_LEFT = 0x8,
    OPS_JOIN_RIGHT = 0x10,
    OPS_SHORT_EXIT_JUMP = 0x20
};

struct ObsPathSegment
{
    bool Has(std::uint32_t uiAnyOf) const { return (uiFlags & uiAnyOf) != 0; }
    /// The same stretch for somebody who runs it the other way.
    ObsPathSegment Reversed() const;
    /// Unit length, in the ground plane.
    Vec3 GetDirection() const;
    float GetLength() const;

    const ObsPathPoint* pkStart = nullptr;
    const ObsPathPoint* pkEnd = nullptr;
    std::uint32_t uiFlags = 0;
    /// Who may cross the path here, and for whom that jump's height is not tested.
    SizeClassMask uiCanJumpOn = 0;
    SizeClassMask uiJumpOnOverride = 0;
    SizeClassMask uiCanJumpOver = 0;
    SizeClassMask uiJumpOverOverride = 0;
};

/// Where a run meets a chain from the side; it is also what a jump from another obstacle needs to know.
using ObsSideHit = ObstacleHitInfo;

class ObsPathNDS
{
public:
    ObsPathNDS(ObstaclePath& kPath, int iID) : m_kPath(kPath), m_iID(iID) {}

    void Append(const ObsPathSegment& kSegment) { m_kSegmentList.push_back(kSegment); }
    /// Links an entry point that lies at one of the ends; false for any other.
    bool Link(const ObsPathEntryPoint& kEntry);

    int GetID() const { return m_iID; }
    const std::vector<ObsPathSegment>& GetSegments() const { return m_kSegmentList; }
    /// The segments as a character meets them, each turned his way.
    std::vector<ObsPathSegment> GetSegments(bool bForward) const;
    /// The segment by which a character leaves that end of the chain for its inside, turned his way.
    ObsPathSegment GetEndSegment(const ObsPathPoint& kEnd) const;
    /// Where a run in that direction ends, and the entry point there if it is linked to this chain.
    const ObsPathPoint& GetFarPoint(bool bForward) const;
    const ObsPathEntryPoint* GetFarEntry(bool bForward) const
    {
        return bForward ? m_pkEndEntry : m_pkStartEntry;
    }
    bool EndsAt(const ObsPathPoint& kPoint) const;
    bool HasExit() const;

    /// Sends the character along the chain from one of its ends; false when he cannot get on yet.
    bool EnterThroughEndpoint(const ObsPathPoint& kPoint, Character& kCharacter) const;
    /// The nearest place within reach at which a run meets a segment that may be joined from its side.
    std::optional<ObsSideHit> FindSideHit(const Vec3& kOrigin, const Vec3& kDirection) const;
    /// Decides between joining and crossing, and settles the landing point. False for a heading too nearly
    /// along the path to do either, unless he is to join anyway.
    bool TestJoin(ObsSideHit& kHit, const Character& kCharacter, bool bAlwaysJoin) const;
    bool EnterThroughSide(Character& kCharacter, ObsSideHit kHit) const;
    /// Takes over a character who is landing here from another obstacle.
    void EnterFromAssociate(Character& kCharacter) const;
    /// Lets the character jump off to the side that he asks for, where the path allows it.
    bool Deviate(Character& kCharacter) const;

private:
    /// Between the order of the list and that of a run.
    int ToTravelIndex(int iIndex, bool bForward) const;
    std::optional<int> FindSegmentUnder(const Character& kCharacter) const;
    bool IsNearSegmentEnd(const ObsSideHit& kHit, const Character& kCharacter) const;
    bool Join(Character& kCharacter, const ObsSideHit& kHit) const;
    bool Cross(Character& kCharacter, const ObsSideHit& kHit) const;

    ObstaclePath& m_kPath;
    int m_iID;
    std::vector<ObsPathSegment> m_kSegmentList;
    const ObsPathEntryPoint* m_pkStartEntry = nullptr;
    const ObsPathEntryPoint* m_pkEndEntry = nullptr;
};
