// The graph of a path, built from its point nodes and the integer array "SegmentData" of its first node:
//
//     1 (the version), the number of segments, then eight values for each segment:
//     first point id x 65536 + second point id; ObsPathSegmentFlag bits; four size masks, low byte first
//     (jump on, its override, jump over, its override); five spare values.
#pragma once

#include "Obstacle/path/ObsPathDeciders.h"
#include "Obstacle/path/ObsPathEntryPoint.h"
#include "Obstacle/path/ObsPathNDS.h"

#include <deque>

/// Whether the array is large enough for the segments that it declares; reports what is wrong with it.
bool OUSD_TestSegmentData(const std::string& kNodeName, std::span<const int> kArray);
/// The node's valid "SegmentData", or none after a report.
const std::vector<int>* OUSD_GetData(const engine::SceneObject& kNode);

class ObsPathData
{
public:
    explicit ObsPathData(ObstaclePath& kPath) : m_kPath(kPath) {}

    bool Initialize(const ObstacleInitList& kInitList);

    const std::deque<ObsPathNDS>& GetChains() const { return m_kChains; }
    std::deque<ObsPathEntryPoint>& GetEntryPoints() { return m_kEntryPoints; }
    const std::deque<ObsPathEntryPoint>& GetEntryPoints() const { return m_kEntryPoints; }
    const ObsPathNDS* FindChain(int iID) const;
    /// The share of the path's length that is run rather than jumped.
    float GetRunFraction() const;

    /// Puts a character on the path through an entry point or from the side, or sends him across it.
    bool Enter(Character& kCharacter) const;
    /// Where a jump from another obstacle lands on the path: the farthest place in reach.
    std::optional<ObstacleHitInfo> FindAssociateEntry(const Character& kCharacter, const Vec3& kOrigin,
                                                      const Vec3& kDirection) const;
    void EnterFromAssociate(Character& kCharacter) const;
    /// One frame on the path; true when the character has been given his next chain, or a jump off.
    bool Continue(Character& kCharacter) const;

private:
    void InitPointList(const ObstacleInitList& kInitList);
    std::vector<ObsPathSegment> ReadSegments(std::span<const int> kArray);
    ObsPathPoint* FindPoint(int iID);
    void InitExtractSegmentData(std::vector<ObsPathSegment> kUnused);
    void InitLinkEntryPointToNDSs();
    void BuildDeciders();
    bool EnterThroughSide(Character& kCharacter) const;

    ObstaclePath& m_kPath;
    // Deques, because their elements point at one another.
    std::deque<ObsPathPoint> m_kPoints;
    std::deque<ObsPathEntryPoint> m_kEntryPoints;
    std::deque<ObsPathNDS> m_kChains;
    ObsDPDecisionDataSet m_kDecisions;
};
