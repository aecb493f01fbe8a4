/*
 * Puts characters onto one chain and takes them off it. A run from an end goes through
 * EnterThroughEndpoint; one from the side is located by FindSideHit, settled by TestJoin and
 * carried out by Join or Cross; a character who lands from another obstacle goes through
 * EnterFromAssociate without an entry test. The moves themselves are built by an ObsPathSequence.
 * Segments are stored in one direction only, so there are two kinds of index: list order in hits
 * and in the traversal state, travel order for FollowChain. A chain needs at least one segment
 * before its ends are asked for.
 */
#include "Obstacle/path/ObsPathNDS.h"

#include "Obstacle/path/ObsPathEntryPoint.h"
#include "Obstacle/path/ObsPathSequence.h"
#include "Obstacle/path/ObstaclePath.h"
#include "behaviors/BehaviorMath.h"
#include "characters/Character.h"
#include "core/config/TuningData.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmMath.h"

#include <algorithm>

namespace
{
/// How far ahead a runner looks for a path to join.
constexpr float SIDE_REACH = 500.0f;

std::uint32_t SwapBits(std::uint32_t uiFlags, std::uint32_t uiFirst, std::uint32_t uiSecond)
{
    // Equal bits need no swap; when they differ, flipping both swaps them. With the pair 0x2 and
    // 0x4, flags of 0x2 become 0x4.
    return ((uiFlags & uiFirst) != 0) == ((uiFlags & uiSecond) != 0) ? uiFlags
                                                                     : uiFlags ^ (uiFirst | uiSecond);
}

/// The segment's line, which at an entry point reaches out to the point's rim.
QmMath::Line2d GetJoinLine(const ObsPathSegment& kSegment)
{
    // A 300 long segment whose start is an entry point of radius 50 gives a line of 350. The line
    // is passed end first, like the ray in FindSideHit; the order matters because the side test
    // depends on the line's direction.
    const auto Extend = [&](const ObsPathPoint& kPoint, float fSign)
    {
        return kPoint.kPosition +
               kSegment.GetDirection() * (kPoint.Has(OPP_ENTRY) ? fSign * kPoint.fRadius : 0.0f);
    };
    return {Extend(*kSegment.pkEnd, 1.0f), Extend(*kSegment.pkStart, -1.0f)};
}

const ObsPathPoint& GetNearerPoint(const ObsPathSegment& kSegment, const ObsSideHit& kHit)
{
    return kHit.eNearerEnd == ObsSideHit::END_START ? *kSegment.pkStart : *kSegment.pkEnd;
}

bool IsWithinRadius(const Vec3& kPosition, const ObsPathPoint& kPoint)
{
    return Util_DistanceXZ(kPosition, kPoint.kPosition) <= kPoint.fRadius;
}

void LandOn(ObsSideHit& kHit, const ObsPathPoint& kPoint, bool bAtEnd)
{
    kHit.kLandingPoint = kPoint.kPosition;
    kHit.bJumpTerrain = kPoint.Has(OPP_JUMP_TERRAIN);
    kHit.bAtEnd = bAtEnd;
}
} // namespace

ObsPathSegment ObsPathSegment::Reversed() const
{
    ObsPathSegment kReversed = *this;
    std::swap(kReversed.pkStart, kReversed.pkEnd);
    // Left and right trade places for somebody coming the other way. The jump flags and the size
    // masks hold for both directions.
    kReversed.uiFlags =
        SwapBits(SwapBits(uiFlags, OPS_EXIT_LEFT, OPS_EXIT_RIGHT), OPS_JOIN_LEFT, OPS_JOIN_RIGHT);
    return kReversed;
}

Vec3 ObsPathSegment::GetDirection() const
{
    return Util_DirectionXZ(pkStart->kPosition, pkEnd->kPosition);
}

float ObsPathSegment::GetLength() const
{
    return Util_DistanceXZ(pkStart->kPosition, pkEnd->kPosition);
}

bool ObsPathNDS::Link(const ObsPathEntryPoint& kEntry)
{
    if (!EndsAt(kEntry.GetPoint()))
        return false;
    (&kEntry.GetPoint() == &GetFarPoint(false) ? m_pkStartEntry : m_pkEndEntry) = &kEntry;
    return true;
}

std::vector<ObsPathSegment> ObsPathNDS::GetSegments(bool bForward) const
{
    if (bForward)
        return m_kSegmentList;
    std::vector<ObsPathSegment> kBackward;
    // Both the order and each segment are turned: A to B, B to C becomes C to B, B to A. The
    // result is a copy, but its segments still point at the same points.
    std::transform(m_kSegmentList.rbegin(), m_kSegmentList.rend(), std::back_inserter(kBackward),
                   std::mem_fn(&ObsPathSegment::Reversed));
    return kBackward;
}

int ObsPathNDS::ToTravelIndex(int iIndex, bool bForward) const
{
    // The mapping is its own inverse, so it also turns a travel index into a list index: backward
    // through five segments, 1 becomes 3 and 3 becomes 1.
    return bForward ? iIndex : static_cast<int>(m_kSegmentList.size()) - 1 - iIndex;
}

ObsPathSegment ObsPathNDS::GetEndSegment(const ObsPathPoint& kEnd) const
{
    // Only the start is checked, and any other point is taken for the far end, so callers must
    // pass a point at which the chain ends.
    return m_kSegmentList.front().pkStart == &kEnd ? m_kSegmentList.front()
                                                   : m_kSegmentList.back().Reversed();
}

const ObsPathPoint& ObsPathNDS::GetFarPoint(bool bForward) const
{
    return bForward ? *m_kSegmentList.back().pkEnd : *m_kSegmentList.front().pkStart;
}

bool ObsPathNDS::EndsAt(const ObsPathPoint& kPoint) const
{
    // Points are compared by address, so a different point at the same position does not count.
    return &kPoint == &GetFarPoint(true) || &kPoint == &GetFarPoint(false);
}

bool ObsPathNDS::HasExit() const
{
    return std::ranges::any_of(m_kSegmentList, [](const ObsPathSegment& kSegment)
                               { return kSegment.Has(OPS_EXIT_LEFT | OPS_EXIT_RIGHT); });
}

bool ObsPathNDS::EnterThroughEndpoint(const ObsPathPoint& kPoint, Character& kCharacter) const
{
    if (!EndsAt(kPoint))
        QM_REPORT("Triggered EnterThroughPoint with non entry point for NDS.\n");
    // A point that is not an end has been reported above and is then treated as the start.
    const bool bForward = &kPoint == &GetFarPoint(false) || !EndsAt(kPoint);

    // At a decision point he is already on the path, so the new moves are appended to his current
    // ones and no entry test is made.
    if (kPoint.Has(OPP_DECISION))
    {
        ObsPathSequence kSequence(m_kPath, *this, kCharacter, bForward, ObstacleRequest::Append);
        kSequence.PassDecisionPoint();
        kSequence.FollowChain(0, true);
        return true;
    }

    ObsTakeOff kTakeOff;
    const ObsEntryTest eEntry = ObsUtil_TestPointEntry(kPoint, kCharacter, kTakeOff, false);
    // Only OET_CANNOT turns him away. The other failing results just return false, which leaves
    // him free to try again.
    if (eEntry == OET_CANNOT)
        m_kPath.TurnAway(&kCharacter);
    if (eEntry != OET_RUN_IN && eEntry != OET_JUMP_IN)
        return false;

    ObsPathSequence kSequence(m_kPath, *this, kCharacter, bForward, ObstacleRequest::Push);
    kSequence.GetOn(kPoint.kPosition, eEntry, kTakeOff, GetEndSegment(kPoint).Has(OPS_JUMP));
    kSequence.FollowChain(0, true);
    kCharacter.m_kTraversal.iEnteredPointID = kPoint.iID;
    return true;
}

std::optional<ObsSideHit> ObsPathNDS::FindSideHit(const Vec3& kOrigin, const Vec3& kDirection) const
{
    const QmMath::Line2d kRay(kOrigin + kDirection * SIDE_REACH, kOrigin);
    std::optional<ObsSideHit> kNearest;
    for (int i = 0; i < std::ssize(m_kSegmentList); ++i)
    {
        const ObsPathSegment& kSegment = m_kSegmentList[i];
        const QmMath::Line2d kLine = GetJoinLine(kSegment);
        float fAlongRay = 0.0f;
        // The side from which he comes decides which join flag is needed: the positive side of the
        // line is the segment's left.
        if (!kSegment.Has(kLine.IsPointOnPositiveSide(kOrigin) ? OPS_JOIN_LEFT : OPS_JOIN_RIGHT) ||
            !QmMath::Line2d::FindIntersection(kLine, kRay, fAlongRay))
            continue;

        const Vec2 kCrossing = kRay.m_kStart + kRay.m_kDelta * fAlongRay;
        const Vec3& kStart = kSegment.pkStart->kPosition;
        const Vec3& kEnd = kSegment.pkEnd->kPosition;
        // The y of the 2D crossing is the world's z. The height is provisionally that of the
        // higher end, until TestJoin settles the landing point. A crossing at 0.4 of the 500 long
        // ray lies 200 away.
        ObsSideHit kHit{
            &m_kPath, {kCrossing.x, std::max(kStart.y, kEnd.y), kCrossing.y}, fAlongRay * kRay.m_fLength};
        kHit.iChainID = m_iID;
        kHit.iSegmentIndex = i;
        const bool bNearerStart = Util_DistanceSquaredXZ(kHit.kLandingPoint, kStart) <=
                                  Util_DistanceSquaredXZ(kHit.kLandingPoint, kEnd);
        kHit.eNearerEnd = bNearerStart ? ObsSideHit::END_START : ObsSideHit::END_END;

        // There is nothing to land on between the ends of a jump.
        const bool bSolid =
            !kSegment.Has(OPS_JUMP) || IsWithinRadius(kHit.kLandingPoint, GetNearerPoint(kSegment, kHit));
        if (bSolid && (!kNearest || kHit.fDistance < kNearest->fDistance))
            kNearest = kHit;
    }
    return kNearest;
}

bool ObsPathNDS::TestJoin(ObsSideHit& kHit, const Character& kCharacter, bool bAlwaysJoin) const
{
    if (!QM_ASSERT_AS(kHit.iSegmentIndex >= 0 && kHit.iSegmentIndex < std::ssize(m_kSegmentList), "pkSeg"))
        return false;
    const ObsPathSegment& kSegment = m_kSegmentList[kHit.iSegmentIndex];
    // This is the cosine of the angle between heading and segment. If the join angles were 15 and
    // 60 degrees, a heading of 40 would join forward, 140 would join backward, 80 would cross, and
    // 5 would be refused unless bAlwaysJoin is set.
    const float fAlong = engine::Dot(kSegment.GetDirection(), kCharacter.GetForward());
    kHit.bJoin = std::abs(fAlong) >= std::cos(m_kPath.GetMaxJoinAngle());
    kHit.bForward = !kHit.bJoin || fAlong >= 0.0f;
    if (kHit.bJoin && !bAlwaysJoin && std::abs(fAlong) > std::cos(m_kPath.GetMinJoinAngle()))
        return false;

    const ObsPathPoint& kNearer = GetNearerPoint(kSegment, kHit);
    const ObsPathPoint& kAhead = kHit.bForward ? *kSegment.pkEnd : *kSegment.pkStart;
    const Vec3 kInward = &kNearer == kSegment.pkStart ? kSegment.GetDirection() : -kSegment.GetDirection();
    // GetJoinLine reaches past entry points, so a hit can lie outside the segment, where he has to
    // land on the point itself.
    const bool bBeyondEnd = kNearer.Has(OPP_ENTRY) && IsWithinRadius(kHit.kLandingPoint, kNearer) &&
                            engine::Dot(kHit.kLandingPoint - kNearer.kPosition, kInward) < 0.0f;
    // On a jump segment, too, only its points can be landed on. bAtEnd is set only if the nearer
    // point is the one he is heading for, because the segment is then already behind him.
    if (kSegment.Has(OPS_JUMP) || bBeyondEnd)
        LandOn(kHit, kNearer, kHit.bJoin && &kNearer == &kAhead);
    else if (kHit.bJoin && IsNearSegmentEnd(kHit, kCharacter))
        LandOn(kHit, kAhead, true);
    else
        kHit.bJumpTerrain = ObsUtil_DropOntoGround(kHit.kLandingPoint, m_kPath.UsesSwitchableTerrain());
    return true;
}

bool ObsPathNDS::IsNearSegmentEnd(const ObsSideHit& kHit, const Character& kCharacter) const
{
    // What is left of the segment must be enough to line up for whatever follows it.
    const std::vector<ObsPathSegment> kSegments = GetSegments(kHit.bForward);
    const size_t uiIndex = ToTravelIndex(kHit.iSegmentIndex, kHit.bForward);
    const ObsPathPoint& kAhead = *kSegments[uiIndex].pkEnd;
    // After the last segment there is no next one to ask, so the point's own flag tells whether a
    // jump follows.
    const bool bJumpFollows =
        uiIndex + 1 < kSegments.size() ? kSegments[uiIndex + 1].Has(OPS_JUMP) : kAhead.Has(OPP_JUMP_TERRAIN);
    const float fNeeded = bJumpFollows ? ObsPathSequence::GetSprintRunUp(kCharacter) +
                                             OBS_RECOVERY_TIME * kCharacter.m_fBaseSpeed
                                       : OBS_RUN_UP_TIME * kCharacter.m_fBaseSpeed;
    return engine::Distance(kHit.kLandingPoint, kAhead.kPosition) < fNeeded;
}

bool ObsPathNDS::EnterThroughSide(Character& kCharacter, ObsSideHit kHit) const
{
    // TestJoin must run first, as it fills in bJoin and the final landing point. It works on this
    // method's own copy of the hit.
    return TestJoin(kHit, kCharacter, false) &&
           (kHit.bJoin ? Join(kCharacter, kHit) : Cross(kCharacter, kHit));
}

bool ObsPathNDS::Join(Character& kCharacter, const ObsSideHit& kHit) const
{
    ObsTakeOff kTakeOff;
    const ObsEntryTest eEntry = ObsUtil_TestPointEntry(
        ObsPathPoint::MakeEntrySpot(kHit.kLandingPoint, kHit.bJumpTerrain), kCharacter, kTakeOff, false);
    if (eEntry == OET_CANNOT)
        m_kPath.TurnAway(&kCharacter);
    if (eEntry != OET_RUN_IN && eEntry != OET_JUMP_IN)
        return false;

    ObsPathSequence kSequence(m_kPath, *this, kCharacter, kHit.bForward, ObstacleRequest::Push);
    kSequence.GetOn(kHit.kLandingPoint, eEntry, kTakeOff, false);
    // bAtEnd adds one to skip the segment whose end he lands on. Running backward through five
    // segments, list index 1 is travel index 3, and he goes on with 4. On the last segment the
    // result is one past the end.
    kSequence.FollowChain(ToTravelIndex(kHit.iSegmentIndex, kHit.bForward) + kHit.bAtEnd, false);
    return true;
}

bool ObsPathNDS::Cross(Character& kCharacter, const ObsSideHit& kHit) const
{
    const ObsPathSegment& kSegment = m_kSegmentList[kHit.iSegmentIndex];
    const ObsPathPoint kSpot = ObsPathPoint::MakeEntrySpot(kHit.kLandingPoint, kHit.bJumpTerrain);
    const auto Admits = [&](SizeClassMask uiMask) { return AdmitsSizeOf(uiMask, kCharacter); };
    ObsTakeOff kTakeOff;
    // Jumping over is preferred, and jumping on is tested only if that fails. The second test is
    // given the same kTakeOff, so RunAndJump uses the take-off of whichever test was made last.
    const bool bOver =
        Admits(kSegment.uiCanJumpOver) &&
        ObsUtil_JumpOverTest(kSpot, kCharacter, kTakeOff, Admits(kSegment.uiJumpOverOverride)) == OET_JUMP_IN;
    if (!bOver && (!Admits(kSegment.uiCanJumpOn) ||
                   ObsUtil_TestPointEntry(kSpot, kCharacter, kTakeOff, Admits(kSegment.uiJumpOnOverride)) !=
                       OET_JUMP_IN))
        return false;

    ObsPathSequence kSequence(m_kPath, *this, kCharacter);
    // To clear the path he aims along his own heading; to bounce off it he aims at the landing
    // spot itself.
    kSequence.RunAndJump(bOver ? ObsUtil_ProjectOnHeading(kSpot.kPosition, kCharacter) : kSpot.kPosition,
                         kTakeOff, !bOver);
    if (bOver)
        kSequence.FlyOver();
    else
        kSequence.BounceOff(kSpot.kPosition, kSegment);
    return true;
}

void ObsPathNDS::EnterFromAssociate(Character& kCharacter) const
{
    // A copy, so that the steps below keep to the same hit even if the new sequence changes the
    // traversal state.
    const ObstacleHitInfo kHit = kCharacter.m_kTraversal.kForcedEntry;
    if (!QM_ASSERT_AS(kHit.iSegmentIndex >= 0 && kHit.iSegmentIndex < std::ssize(m_kSegmentList), "pkSeg"))
        return;
    if (!kHit.bJoin)
        return ObsPathSequence(m_kPath, *this, kCharacter)
            .BounceOff(kHit.kLandingPoint, m_kSegmentList[kHit.iSegmentIndex]);

    ObsPathSequence kSequence(m_kPath, *this, kCharacter, kHit.bForward, ObstacleRequest::Push);
    // He arrives in mid-jump, so there is no run-up and no take-off to plan; the sequence is told
    // so before he enters.
    kSequence.SetAirborne(true);
    kSequence.Enter(m_kPath.GetArfScale(&kCharacter));
    kSequence.FollowChain(ToTravelIndex(kHit.iSegmentIndex, kHit.bForward) + kHit.bAtEnd, false);
}

std::optional<int> ObsPathNDS::FindSegmentUnder(const Character& kCharacter) const
{
    const bool bForward = kCharacter.m_kTraversal.uiPathFlags & PF_FORWARD;
    const std::vector<ObsPathSegment> kSegments = GetSegments(bForward);
    const Vec3& kPosition = kCharacter.GetPosition();
    for (int i = 0; i < std::ssize(kSegments); ++i)
    {
        const ObsPathSegment& kSegment = kSegments[i];
        // Sideways distance is not looked at, so the first match in his order of travel wins. The
        // start's radius covers gaps at corners: 30 before a start of radius 50 gives -30 here,
        // yet the segment still matches.
        const float fPastStart =
            engine::Dot(kSegment.GetDirection(), kPosition - kSegment.pkStart->kPosition);
        if ((fPastStart >= 0.0f && fPastStart <= kSegment.GetLength()) ||
            Util_DistanceXZ(kPosition, kSegment.pkStart->kPosition) < kSegment.pkStart->fRadius)
            return ToTravelIndex(i, bForward);
    }
    return std::nullopt;
}

bool ObsPathNDS::Deviate(Character& kCharacter) const
{
    ObstacleTraversalState& kTraversal = kCharacter.m_kTraversal;
    const bool bLeft = kTraversal.eDeviation == PathChoice::Left;
    const std::optional<int> kIndex = FindSegmentUnder(kCharacter);
    if (!kIndex || (!bLeft && kTraversal.eDeviation != PathChoice::Right))
        return false;

    // A wish that cannot be granted is kept until the next segment.
    const ObsPathSegment& kStored = m_kSegmentList[*kIndex];
    // Turned his way, the segment's exit flags match his own left and right. The stored index
    // stays in list order, so it compares correctly between frames.
    const ObsPathSegment kSegment = (kTraversal.uiPathFlags & PF_FORWARD) ? kStored : kStored.Reversed();
    // If the last index was 2 and he is still on 2, a wish without an exit is kept. On reaching 3
    // it is dropped, unless 3 has an exit to that side.
    const bool bNewSegment = std::exchange(kTraversal.iLastSegmentIndex, *kIndex) != *kIndex;
    if (!kSegment.Has(bLeft ? OPS_EXIT_LEFT : OPS_EXIT_RIGHT))
    {
        if (bNewSegment)
            kTraversal.eDeviation = PathChoice::None;
        return false;
    }
    if (kTraversal.uiPathFlags & PF_NO_DEVIATION_JUMP)
        return false;

    // In the air he jumps off from where he comes down.
    const bool bAirborne = kCharacter.IsAirborne();
    const float fAngle = ObsUtil_GetTuning().m_fDefDeviationAngle;
    const Vec3 kDirection = engine::RotationY(bLeft ? -fAngle : fAngle) *
                            (bAirborne ? kCharacter.GetForward() : kSegment.GetDirection());
    // On the ground the jump starts where he will be after the recovery time: at a speed of 400
    // and a time of 0.5, that is 200 ahead of him.
    const Vec3 kOrigin = bAirborne
                             ? kTraversal.kAnchorPoint
                             : kCharacter.GetPosition() +
                                   kCharacter.GetForward() * (kCharacter.m_fCurrentSpeed * OBS_RECOVERY_TIME);
    ObsPathSequence kSequence(m_kPath, *this, kCharacter);
    kSequence.SetAirborne(bAirborne);
    kSequence.JumpOffPath(kOrigin, kDirection, JUMP_SMALL, 0);
    // He no longer counts as on the path, and clearing the wish makes one request give one jump.
    kTraversal.uiPathFlags = (kTraversal.uiPathFlags & ~PF_ON_PATH) | PF_DEVIATED;
    kTraversal.eDeviation = PathChoice::None;
    return true;
}
