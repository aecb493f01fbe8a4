// Getting onto a mesa, off it, and across a gap.
#include "Obstacle/ObstacleEntries.h"
#include "Obstacle/ObstacleMesa.h"
#include "behaviors/BehaviorMath.h"
#include "characters/Character.h"
#include "characters/CharacterTuning.h"

namespace
{
constexpr float FAR_AHEAD = 1500.0f;
constexpr float EDGE_MARGIN = 20.0f;
/// A top narrower than this cannot be landed on.
constexpr float MIN_TOP_WIDTH = 70.0f;
/// How far across a narrow top a dog lands.
constexpr float NARROW_TOP_LANDING = 0.33f;
/// A dog this close to the top's height is standing on it.
constexpr float STANDING_TOLERANCE = 20.0f;

constexpr float MAX_GAP_WIDTH = 250.0f;
constexpr float GAP_REACH_MARGIN = 1.1f;
constexpr float GAP_EDGE_MARGIN = 10.0f;
/// A jump comes down within this many times its distance to the peak.
constexpr float JUMP_LENGTH_FACTOR = 1.5f;
/// A jump across a gap must reach this far past its far edge.
constexpr float GAP_LANDING_ROOM = 30.0f;
/// Room a dog that was sent onto a top needs beyond his reach to stay on it.
constexpr float ARRIVAL_ROOM = 50.0f;

/// How far ahead of a dog his next jump leaves the ground.
float GetReach(const Character& kDog)
{
    return ObsUtil_GetJump(kDog, JUMP_SMALL).fObsIntoAnimTime * kDog.m_fBaseSpeed +
           OBS_RUN_UP_TIME * kDog.m_fCurrentSpeed;
}

/// The shortest top on which he has time to land and run before he jumps off again.
float GetRunningRoom(const Character& kDog)
{
    return GetReach(kDog) + OBS_FOOTING + EDGE_MARGIN + OBS_RECOVERY_TIME * kDog.m_fBaseSpeed;
}

/// Whether a dog sent onto a top that leaves him this much clear ground can stay on it.
bool HasRoomOnArrival(const Character& kDog, float fClearLength)
{
    return fClearLength >= GetReach(kDog) + ARRIVAL_ROOM + OBS_RECOVERY_TIME * kDog.m_fBaseSpeed;
}

bool IsTooNarrow(const MesaIntersection& kTop)
{
    return kTop.bHasExit && kTop.fChordLength < MIN_TOP_WIDTH;
}
} // namespace

Vec3 ObstacleMesa::DropOntoTop(const Vec3& kPoint) const
{
    return {kPoint.x, ObsUtil_GetGroundHeight(kPoint, m_kPosition.y), kPoint.z};
}

bool ObstacleMesa::CanEnter(Character* pkCharacter, const Vec3& kStart, const Vec3& kDirection,
                            ObstacleHitInfo& kHit)
{
    if (m_bNegativeSpace || !IsEligible(pkCharacter))
        return false;
    const std::optional kTop = m_spShape->FindIntersection(kStart, kDirection, GetRunningRoom(*pkCharacter));
    if (!kTop || IsTooNarrow(*kTop))
        return false;

    const Vec3 kLanding = DropOntoTop(kTop->kEntryPoint + kDirection * OBS_FOOTING);
    const int iBlock = ObsUtil_ChooseJumpBetween(kLanding, kStart, *pkCharacter);
    if (iBlock == NO_JUMP_BLOCK)
        return false;
    kHit = {this, kLanding, Util_DistanceXZ(kStart, kLanding), iBlock,
            kTop->bHasExit ? kTop->fChordLength : FLT_MAX};
    return true;
}

bool ObstacleMesa::TryEnter(Character* pkCharacter)
{
    if (!IsCharacterInRange(pkCharacter))
        return false;

    // From inside, the edge ahead is found by looking back at it from beyond.
    Character& kDog = *pkCharacter;
    const bool bInside = m_spShape->IsInside(kDog.GetPosition());
    const Vec3 kBeyond = kDog.GetPosition() + kDog.GetForward() * (2.0f * (m_fRadius - APPROACH_MARGIN));
    const std::optional kCrossing = m_spShape->FindIntersection(
        bInside ? kBeyond : kDog.GetPosition(), bInside ? -kDog.GetForward() : kDog.GetForward(),
        m_bNegativeSpace ? MAX_GAP_WIDTH : GetRunningRoom(kDog));
    if (!kCrossing)
        return false;

    if (m_bNegativeSpace)
    {
        if (!bInside)
            JumpAcross(kDog, *kCrossing);
    }
    else if (bInside)
    {
        JumpOffEdge(kDog, kCrossing->kEntryPoint);
    }
    else if (ObsUtil_IsBeyondLooseBall(kCrossing->kEntryPoint, kDog) || !JumpOn(kDog, *kCrossing))
    {
        return false;
    }
    CopyCollisionExcludes(pkCharacter);
    return true;
}

void ObstacleMesa::JumpOffEdge(Character& kDog, const Vec3& kEdge)
{
    const Vec3& kPosition = kDog.GetPosition();
    const Vec3& kFacing = kDog.GetForward();
    if (std::abs(DropOntoTop(kPosition).y - kPosition.y) >= STANDING_TOLERANCE ||
        engine::Dot(engine::Flatten(kEdge - kPosition), kFacing) <= 0.0f ||
        Util_DistanceXZ(kEdge, kPosition) > GetReach(kDog) + EDGE_MARGIN)
        return;

    const Vec3 kFarPoint = kEdge + kFacing * FAR_AHEAD;
    const ExitJump kExit = AimExitJump(&kDog, kPosition + kFacing * GetReach(kDog), kFacing,
                                       {kFarPoint, ObsUtil_GetExitBlock(m_bUseShortExitJump)});
    ObstacleEntryList kList(*this, kDog);
    kList.JumpOff(kExit, START_ENTER_OBSTACLE);
    kList.Enter();
    kList.Award(m_iArfPoints);
    kList.FinishJumpOff(kExit, kFarPoint);
    kDog.m_kTraversal.pkMesa = nullptr;
}

void ObstacleMesa::JumpAcross(Character& kDog, const MesaIntersection& kGap)
{
    if (GAP_REACH_MARGIN * GetReach(kDog) <=
        Util_DistanceXZ(kGap.kEntryPoint, kDog.GetPosition()) - GAP_EDGE_MARGIN)
        return;

    int iBlock = JUMP_SMALL;
    std::optional<Vec3> kLanding;
    if (kGap.bHasExit)
    {
        const float fSpan = kGap.fChordLength + GAP_LANDING_ROOM;
        const int iReaching = ObsUtil_ChooseJumpBlock(kDog, kGap.kExitPoint.y - kGap.kEntryPoint.y, fSpan);
        iBlock = iReaching == NO_JUMP_BLOCK ? JUMP_SMALL : iReaching;
        if (m_bMustClear && JUMP_LENGTH_FACTOR * ObsUtil_GetJump(kDog, iBlock).fMaxDistanceAtPeak < fSpan)
            kLanding = kGap.kExitPoint + kDog.GetForward() * EDGE_MARGIN;
    }

    const Vec3 kFarPoint = kGap.kEntryPoint + kDog.GetForward() * FAR_AHEAD;
    ObstacleEntryList kList(*this, kDog);
    kList.AimJump(kFarPoint, iBlock);
    kList.Add(ObsEntry_Jump(iBlock, false, kLanding));
    kList.Enter();
    kList.Award(m_iArfPoints);
    kList.LandAndRun(kFarPoint);
    kList.Leave();
}

bool ObstacleMesa::JumpOn(Character& kDog, const MesaIntersection& kTop)
{
    const Vec3& kFacing = kDog.GetForward();
    const bool bOver = IsTooNarrow(kTop);
    const float fInset = kTop.bHasExit ? NARROW_TOP_LANDING * kTop.fChordLength : OBS_FOOTING;
    const Vec3 kLanding = DropOntoTop(bOver ? kTop.kExitPoint : kTop.kEntryPoint + kFacing * fInset);
    const auto Test = bOver ? ObsUtil_JumpOverTest : ObsUtil_TestPointEntry;
    ObsTakeOff kTakeOff;
    if (!AdmitsSizeOf(m_uiCanJumpOn, kDog) ||
        Test(ObsPathPoint::MakeEntrySpot(kLanding, true), kDog, kTakeOff,
             AdmitsSizeOf(m_uiJumpOnOverride, kDog)) != OET_JUMP_IN)
        return false;

    // From mesa to mesa the visit goes on, and the one he leaves pays now.
    ObstacleEntryList kList(*this, kDog);
    kList.RunAndJump(kLanding, kTakeOff, !bOver, ObstacleEntryList::RUN_UP_TURN_RATE, START_ENTER_OBSTACLE);
    const ObstacleMesa* pkLeft = std::exchange(kDog.m_kTraversal.pkMesa, kTop.bHasExit ? nullptr : this);
    if (!pkLeft)
        kList.Enter();
    else if (pkLeft->m_iArfPoints > 0)
        kList.Award(pkLeft->m_iArfPoints);

    ExitJump kExit{kLanding + kFacing * FAR_AHEAD, ObsUtil_GetExitBlock(m_bUseShortExitJump)};
    if (!kTop.bHasExit)
    {
        kList.Land(kExit.kTarget);
        kList.Add(ObsEntry_Code9());
        return true;
    }
    if (!bOver)
    {
        kExit = AimExitJump(&kDog, kLanding, kFacing, kExit);
        kList.JumpOff(kExit);
    }
    kList.Award(m_iArfPoints);
    if (kExit.bOntoAssociate)
    {
        kList.FinishJumpOff(kExit, kExit.kTarget);
        return true;
    }

    // Straight over, the visit ends as he lands, before he is back to his running speed.
    kList.Land(kExit.kTarget);
    if (kDog.GetSize() == SIZE_SMALL)
        kList.Add(ObsEntry_Code5());
    kList.Leave();
    kList.Add(ObsEntry_Code9());
    return true;
}

void ObstacleMesa::ForceEnter(Character* pkCharacter)
{
    Character& kDog = *pkCharacter;
    const ObstacleHitInfo kArrival = kDog.m_kTraversal.kForcedEntry;
    const Vec3 kFarPoint = kArrival.kLandingPoint + kDog.GetForward() * OBS_FAR_AHEAD;
    ObstacleEntryList kList(*this, kDog);
    if (HasRoomOnArrival(kDog, kArrival.fClearLength))
    {
        kList.Land(kFarPoint);
        kList.Add(ObsEntry_Code9());
        kDog.m_kTraversal.pkMesa = this;
        return;
    }

    const ExitJump kExit = AimExitJump(pkCharacter, kArrival.kLandingPoint, kDog.GetForward(),
                                       {kFarPoint, ObsUtil_GetExitBlock(m_bUseShortExitJump)});
    kList.SetAirborne(true);
    kList.Enter();
    kList.JumpOff(kExit);
    kList.Award(m_iArfPoints);
    kList.FinishJumpOff(kExit, kFarPoint);
}
