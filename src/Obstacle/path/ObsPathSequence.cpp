/*
 * Turns a chain of path segments into a list of runs, jumps, landings and waits for one character.
 * To follow a chain, GetOn or PassDecisionPoint comes first and then FollowChain, which works
 * through the segments and closes with a way off or, at a branch, leaves the list open for the
 * next chain. The airborne state links the steps: a run that finds it set lands first. What
 * remains of it at the end of a chain goes into the character's path flags, from which
 * PassDecisionPoint restores it.
 */
#include "Obstacle/path/ObsPathSequence.h"

#include "Obstacle/path/ObsPathEntryPoint.h"
#include "Obstacle/path/ObstaclePath.h"
#include "characters/Character.h"
#include "core/config/TuningData.h"

namespace
{
/// A run to a point is over this close to it.
constexpr float ARRIVAL_DISTANCE = 40.0f;
constexpr float RUN_OFF_DISTANCE = 100.0f;
constexpr float RUN_OFF_DISTANCE_AFTER_JUMP = 200.0f;

float GetJumpLeadTime(const Character& kCharacter)
{
    return ObsUtil_GetJump(kCharacter, JUMP_SMALL).fObsIntoAnimTime;
}
} // namespace

float ObsPathSequence::GetSprintRunUp(const Character& kCharacter)
{
    // The sprint ratio stretches only the run-up time, not the lead time of the jump. With a lead
    // of 0.2 s, a run-up of 0.3 s, a ratio of 1.5 and a base speed of 400, this gives (0.2 + 0.45)
    // * 400 = 260.
    return (GetJumpLeadTime(kCharacter) + OBS_RUN_UP_TIME * kCharacter.m_kRatings.fSprintRatio) *
           kCharacter.m_fBaseSpeed;
}

ObsPathSequence::ObsPathSequence(ObstaclePath& kPath, const ObsPathNDS& kChain, Character& kCharacter,
                                 bool bForward, ObstacleRequest eRequest)
    : ObstacleEntryList(kPath, kCharacter, eRequest, kChain.GetFarPoint(bForward).Has(OPP_DECISION),
                        kChain.HasExit()),
      m_kPath(kPath), m_kChain(kChain), m_bForward(bForward), m_kSegments(kChain.GetSegments(bForward))
{
    // Set on construction, before any entry has run, so build a list only for a character who is
    // really to take this chain.
    kCharacter.m_kTraversal.iChainID = kChain.GetID();
}

// Leaves m_kSegments empty. PassDecisionPoint and FollowChain read its first or last segment and
// must not be called on such a list.
ObsPathSequence::ObsPathSequence(ObstaclePath& kPath, const ObsPathNDS& kChain, Character& kCharacter)
    : ObstacleEntryList(kPath, kCharacter), m_kPath(kPath), m_kChain(kChain)
{
    kCharacter.m_kTraversal.iChainID = kChain.GetID();
}

void ObsPathSequence::GetOn(const Vec3& kPoint, ObsEntryTest eEntry, const ObsTakeOff& kTakeOff,
                            bool bJumpFollows)
{
    // Counted at base speed without the sprint ratio, unlike GetSprintRunUp. Where a jump follows,
    // the run ends this far short of the point to leave room for it.
    const float fRunUp = (GetJumpLeadTime(m_kCharacter) + OBS_RUN_UP_TIME) * m_kCharacter.m_fBaseSpeed;
    if (eEntry == OET_JUMP_IN)
        RunAndJump(kPoint, kTakeOff, true, m_kPath.GetMinTurnRate(), START_ENTER_OBSTACLE);
    else
        Add(ObsEntry_GoToPoint(kPoint, bJumpFollows ? fRunUp : ARRIVAL_DISTANCE, m_kPath.GetMinTurnRate(),
                               START_ENTER_OBSTACLE));
    Enter(m_kPath.GetArfScale(&m_kCharacter));
}

void ObsPathSequence::PassDecisionPoint()
{
    // Picks up what FollowChain stored at the end of the chain before, so this must run before
    // FollowChain writes the flags anew.
    SetAirborne(m_kCharacter.m_kTraversal.uiPathFlags & PF_AIRBORNE);
    const ObsPathSegment& kFirst = m_kSegments.front();
    // A runner's last entry stopped a run-up short of the branch, so he still has to cover the
    // rest. Before a jump that gap is kept as the run-up, and in the air RunSegment does the
    // landing.
    if (!IsAirborne() && !kFirst.Has(OPS_JUMP))
        Add(ObsEntry_GoToPoint(kFirst.pkStart->kPosition, ARRIVAL_DISTANCE, m_kPath.GetMinTurnRate(), 0));
}

void ObsPathSequence::FollowChain(size_t uiFirstSegment, bool bThroughEnd)
{
    // Once he is under way the next dog may use the entry point.
    std::uint32_t uiFlags = START_LEAVE_OBSTACLE | (bThroughEnd ? START_RELEASE_OBSTACLE : 0u);
    // Only the first entry can carry START_RELEASE_OBSTACLE; the loop step drops it for the later
    // ones. JumpSegments returns at least one past its argument, so the loop always moves on.
    for (size_t i = uiFirstSegment; i < m_kSegments.size(); uiFlags = START_LEAVE_OBSTACLE)
    {
        if (m_kSegments[i].Has(OPS_JUMP))
            i = JumpSegments(i, uiFlags);
        else
            RunSegment(i++, uiFlags);
    }

    const ObsPathPoint& kEnd = m_kChain.GetFarPoint(m_bForward);
    // A runner bound for a branch gets nothing more, as RunSegment has already stopped him short
    // of it.
    if (!kEnd.Has(OPP_DECISION))
        LeaveAtEnd();
    else if (IsAirborne())
        WaitForDecision(kEnd);

    std::uint32_t& uiPathFlags = m_kCharacter.m_kTraversal.uiPathFlags;
    // Both flags describe a single chain and are cleared before being set again; the other path
    // flags survive.
    uiPathFlags &= ~(PF_FORWARD | PF_AIRBORNE);
    uiPathFlags |= PF_ON_PATH | (m_bForward ? PF_FORWARD : 0u) | (IsAirborne() ? PF_AIRBORNE : 0u);
}

size_t ObsPathSequence::JumpSegments(size_t uiFirst, std::uint32_t uiFlags)
{
    const Vec3& kFrom = m_kSegments[uiFirst].pkStart->kPosition;
    // Stays in force when not even the first segment is within reach: he then makes the large jump
    // to the end of that one.
    int iBlock = JUMP_LARGE;
    size_t uiLast = uiFirst;
    for (size_t i = uiFirst; i < m_kSegments.size() && m_kSegments[i].Has(OPS_JUMP); ++i)
    {
        const int iReaching = ObsUtil_ChooseJumpBetween(m_kSegments[i].pkEnd->kPosition, kFrom, m_kCharacter);
        // Every reach is measured from the same take-off point. If the ends of segments 0 and 1
        // can be reached but that of 2 cannot, one jump covers 0 and 1 and the method returns 2.
        if (iReaching == NO_JUMP_BLOCK)
            break;
        iBlock = iReaching;
        uiLast = i;
    }

    const Vec3& kLanding = m_kSegments[uiLast].pkEnd->kPosition;
    AimJump(kLanding, iBlock);
    Add(ObsEntry_Jump(iBlock, true, kLanding, uiFlags));
    SetAirborne(true);
    return uiLast + 1;
}

void ObsPathSequence::RunSegment(size_t uiIndex, std::uint32_t uiFlags)
{
    const ObsPathPoint& kFrom = *m_kSegments[uiIndex].pkStart;
    const ObsPathPoint& kTo = *m_kSegments[uiIndex].pkEnd;
    if (IsAirborne())
        Land(kTo.kPosition);

    // The chain after a branch may begin with a jump, so a decision point needs the same run-up as
    // a known jump.
    const bool bJumpMayFollow = kTo.IsLeftByJump() || kTo.Has(OPP_DECISION) ||
                                (uiIndex + 1 < m_kSegments.size() && m_kSegments[uiIndex + 1].Has(OPS_JUMP));
    Add(ObsEntry_GoToPoint(kTo.kPosition, bJumpMayFollow ? GetSprintRunUp(m_kCharacter) : ARRIVAL_DISTANCE,
                           kFrom.fMinTurnRate > 0.0f ? kFrom.fMinTurnRate : m_kPath.GetMinTurnRate(),
                           uiFlags));
}

void ObsPathSequence::WaitForDecision(const ObsPathPoint& kPoint)
{
    // The list must outlast the moment at which the next chain is chosen and appended.
    Add(ObsEntry_WaitTillNear(kPoint.kPosition, ObsUtil_GetTuning().m_fDecisionLeadTime / 2.0f));
}

void ObsPathSequence::LeaveAtEnd()
{
    const ObsPathPoint& kEnd = m_kChain.GetFarPoint(m_bForward);
    const ObsPathEntryPoint* pkEntry = m_kChain.GetFarEntry(m_bForward);
    const ObsPathEntryPoint::ExitTarget* pkTarget = pkEntry ? pkEntry->FindExitTarget(m_kCharacter) : nullptr;
    const Vec3 kDirection = pkTarget ? pkTarget->kDirection : m_kSegments.back().GetDirection();
    // A target that is only a direction still turns him, but gives no spot to aim for.
    const std::optional<Vec3> kTarget =
        pkTarget && !pkTarget->bDirectionOnly ? std::optional(pkTarget->kPosition) : std::nullopt;
    if (kEnd.IsLeftByJump())
        return JumpOffPath(kEnd.kPosition, kDirection, ObsUtil_GetExitBlock(kEnd.Has(OPP_SHORT_EXIT_JUMP)),
                           m_kPath.GetArfExitBonus(), kTarget);

    // With the end at x = 500 and the way off along +x, a runner heads for 600 and a dog still in
    // the air for 700.
    const Vec3 kClear = kTarget.value_or(
        kEnd.kPosition + kDirection * (IsAirborne() ? RUN_OFF_DISTANCE_AFTER_JUMP : RUN_OFF_DISTANCE));
    if (IsAirborne())
        Land(kClear);
    Award(m_kPath.GetArfExitBonus());
    Add(ObsEntry_GoToPoint(kClear, ARRIVAL_DISTANCE, m_kPath.GetMinTurnRate(), START_ENTER_OBSTACLE));
    Leave();
}

void ObsPathSequence::JumpOffPath(const Vec3& kOrigin, const Vec3& kDirection, int iBlock, int iPoints,
                                  const std::optional<Vec3>& kTarget)
{
    const Vec3 kFarPoint = kOrigin + kDirection * OBS_FAR_AHEAD;
    // Without a target the far point merely gives the direction, and the last value says so.
    // FinishJumpOff gets the far point in either case.
    const ExitJump kExit = m_kPath.AimExitJump(&m_kCharacter, kOrigin, kDirection,
                                               {kTarget.value_or(kFarPoint), iBlock, kTarget.has_value()});
    JumpOff(kExit, START_ENTER_OBSTACLE);
    Award(iPoints);
    FinishJumpOff(kExit, kFarPoint);
}

void ObsPathSequence::FlyOver()
{
    Enter();
    Award(m_kPath.GetArfCrossingValue());
    LandAndRun(m_kCharacter.GetPosition() + m_kCharacter.GetForward() * OBS_FAR_AHEAD);
    Leave();
    // Set while the list is being built, not when he lands.
    m_kCharacter.m_kTraversal.uiPathFlags |= PF_CROSSED;
}

void ObsPathSequence::BounceOff(const Vec3& kPoint, const ObsPathSegment& kSegment)
{
    // He arrives in the middle of a jump, so the state is set before the entries that depend on
    // it. The crossing value is his whole reward, hence the 0 points for jumping off.
    SetAirborne(true);
    Enter();
    Award(m_kPath.GetArfCrossingValue());
    JumpOffPath(kPoint, m_kCharacter.GetForward(), ObsUtil_GetExitBlock(kSegment.Has(OPS_SHORT_EXIT_JUMP)),
                0);
}
