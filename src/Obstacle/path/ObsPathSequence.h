// Writes the list of runs and jumps that takes one character along, across or off a chain of a path.
#pragma once

#include "Obstacle/ObstacleEntries.h"
#include "Obstacle/path/ObsPathNDS.h"

class ObsPathSequence : public ObstacleEntryList
{
public:
    /// How far before a point a sprinting dog must begin a jump from it.
    static float GetSprintRunUp(const Character& kCharacter);

    /// For following the chain, with an eye on the user wherever it branches or may be left.
    ObsPathSequence(ObstaclePath& kPath, const ObsPathNDS& kChain, Character& kCharacter, bool bForward,
                    ObstacleRequest eRequest);
    /// For crossing or leaving it.
    ObsPathSequence(ObstaclePath& kPath, const ObsPathNDS& kChain, Character& kCharacter);

    /// Runs or jumps to the point at which he gets on, and starts his points ticking.
    void GetOn(const Vec3& kPoint, ObsEntryTest eEntry, const ObsTakeOff& kTakeOff, bool bJumpFollows);
    /// Comes from another chain.
    void PassDecisionPoint();
    /// From a segment, counted in his direction, to the chain's end; and off the path unless it branches
    /// there. Whoever came in through an end frees it once he is on his first segment.
    void FollowChain(size_t uiFirstSegment, bool bThroughEnd);

    /// The rest of a jump clean over the path.
    void FlyOver();
    /// Touches down across the path and jumps straight off again.
    void BounceOff(const Vec3& kPoint, const ObsPathSegment& kSegment);
    void JumpOffPath(const Vec3& kOrigin, const Vec3& kDirection, int iBlock, int iPoints,
                     const std::optional<Vec3>& kTarget = std::nullopt);

private:
    /// Returns the next segment: one jump takes as many as it can.
    size_t JumpSegments(size_t uiFirst, std::uint32_t uiFlags);
    void RunSegment(size_t uiIndex, std::uint32_t uiFlags);
    void WaitForDecision(const ObsPathPoint& kPoint);
    void LeaveAtEnd();

    ObstaclePath& m_kPath;
    const ObsPathNDS& m_kChain;
    bool m_bForward = true;
    std::vector<ObsPathSegment> m_kSegments;
};
