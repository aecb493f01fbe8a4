/*
 * Builds the tree of behaviour entries that takes a character up to, onto and off an obstacle. The
 * free functions make single entries, a code with its filled-in data, and ObstacleEntryList
 * strings them together in order under the character's own kRootEntry. Nothing runs while the list
 * is being built. The list therefore tracks in m_bAirborne where he will be at that point of the
 * sequence, not where he is now, and later aiming depends on it.
 */
#include "Obstacle/ObstacleEntries.h"

#include "Obstacle/ObstacleMessages.h"
#include "behaviors/BehaviorData.h"
#include "characters/Character.h"
#include "core/config/TuningData.h"

namespace
{
template <class Data>
Ref<Data> MakeData(std::uint32_t uiFlags)
{
    auto spData = MakeRef<Data>();
    spData->m_uiStartFlags = uiFlags;
    return spData;
}

// Takes over the payload and writes the obstacle into it, so callers fill in only what is special
// to their message.
NamedBehaviorData MakePost(const char* pcMessage, Obstacle* pkObstacle,
                           std::unique_ptr<ObsAlertMsgData> spPayload, std::uint32_t uiFlags)
{
    spPayload->m_pkObstacle = pkObstacle;
    const auto spData = MakeData<PostMsgBehaviorData>(uiFlags);
    spData->m_kMessage = pcMessage;
    spData->m_spPayload = std::move(spPayload);
    return {OBC_POST_MESSAGE, spData};
}

NamedBehaviorData MakeTurn(ObstacleBehaviorCode eCode, const Vec3& kPoint, float fTime, std::uint32_t uiFlags)
{
    const auto spData = MakeData<TurnToPointData>(uiFlags);
    spData->m_kPoint = kPoint;
    spData->m_fTurnTime = fTime;
    spData->m_bResetSpeed = true;
    return {eCode, spData};
}
} // namespace

NamedBehaviorData ObsEntry_Watchers(bool bDecisions, bool bDeviations)
{
    NamedBehaviorData kEntry{OBC_PARALLEL};
    if (bDecisions)
        kEntry.kChildren.push_back({OBC_DECISION_WATCHER});
    if (bDeviations)
        kEntry.kChildren.push_back({OBC_DEVIATION_WATCHER});
    return kEntry;
}

NamedBehaviorData ObsEntry_PostObsEnt(Obstacle* pkObstacle, float fRate, std::uint32_t uiFlags)
{
    auto spPayload = std::make_unique<ObsEntryMsgData>();
    spPayload->m_fRate = fRate;
    // START_ENTER_OBSTACLE goes in whatever the caller passes; his flags only add to it.
    return MakePost(MSG_OBSTACLE_ENTERED, pkObstacle, std::move(spPayload), uiFlags | START_ENTER_OBSTACLE);
}

NamedBehaviorData ObsEntry_PostArfAccum(Obstacle* pkObstacle, int iPoints, float fRate)
{
    auto spPayload = std::make_unique<ObsArfAccumData>();
    spPayload->m_iPoints = iPoints;
    spPayload->m_fRate = fRate;
    return MakePost(MSG_ARF_EARNED, pkObstacle, std::move(spPayload), 0);
}

NamedBehaviorData ObsEntry_PostObsXit(Obstacle* pkObstacle)
{
    return MakePost(MSG_OBSTACLE_LEFT, pkObstacle, std::make_unique<ObsExitMsgData>(), START_LEAVE_OBSTACLE);
}

NamedBehaviorData ObsEntry_TurnToPoint(std::uint32_t uiFlags, const Vec3& kPoint, float fTime)
{
    return MakeTurn(OBC_TURN_TO_POINT, kPoint, fTime, uiFlags | START_TURNING);
}

NamedBehaviorData ObsEntry_TurnWhileMoving(bool bAirborne, const Vec3& kPoint, float fRate,
                                           std::uint32_t uiFlags)
{
    // Only the turn in the air adds START_TURNING; the one on the ground starts with the caller's
    // flags alone.
    return bAirborne ? MakeTurn(OBC_TURN_IN_AIR, kPoint, fRate, uiFlags | START_TURNING)
                     : MakeTurn(OBC_TURN_WHILE_MOVING, kPoint, fRate, uiFlags);
}

NamedBehaviorData ObsEntry_Jump(int iBlock, bool bOnto, const std::optional<Vec3>& kLandingPoint,
                                std::uint32_t uiFlags)
{
    const auto spData = MakeData<TriggerJumpTrajectoryData>(uiFlags);
    spData->m_iJumpType = iBlock;
    // Without a landing point the data still gets engine::ZERO, so this flag is what tells a real
    // target at the origin from none.
    spData->m_bHasLandingPoint = kLandingPoint.has_value();
    spData->m_kLandingPoint = kLandingPoint.value_or(engine::ZERO);

    // The short jump shares the small one's animation; any block that is not one of ours, the large one's.
    const bool bSmall = iBlock == JUMP_SHORT || iBlock == JUMP_SMALL;
    const int iSize = bSmall ? 0 : (iBlock == JUMP_MEDIUM ? 1 : 2);
    // Counts up from the small jump's code, so the onto and the over codes must each stay
    // consecutive in the order small, medium, large. JUMP_MEDIUM onto a prop gives
    // OBC_JUMP_ONTO_SMALL + 1; JUMP_SHORT over one gives OBC_JUMP_OVER_SMALL + 0.
    return {static_cast<ObstacleBehaviorCode>((bOnto ? OBC_JUMP_ONTO_SMALL : OBC_JUMP_OVER_SMALL) + iSize),
            spData};
}

NamedBehaviorData ObsEntry_GoToPoint(const Vec3& kPoint, float fCompletionDistance, float fTurnRate,
                                     std::uint32_t uiFlags)
{
    const auto spData = MakeData<GoToPointData>(uiFlags);
    spData->kPoint = kPoint;
    spData->m_fCompletionDistance = fCompletionDistance;
    spData->m_bShapeTurn = true;
    if (fTurnRate > 0.0f)
        spData->m_fMinTurnRate = fTurnRate;
    return {OBC_GO_TO_POINT, spData};
}

NamedBehaviorData ObsEntry_WaitTillNear(const Vec3& kPoint, float fTime)
{
    const auto spData = MakeData<WaitTillNearPointData>(0);
    spData->m_kPoint = kPoint;
    spData->m_fTime = fTime;
    return {OBC_WAIT_TILL_NEAR, spData};
}

NamedBehaviorData ObsEntry_Code5()
{
    return {OBC_TRAVERSAL};
}

NamedBehaviorData ObsEntry_Code9()
{
    return {OBC_SPEED_RUN};
}

// Writes straight into the character, replacing his former request and entry tree. A second list
// made for the same character discards the entries of the first, which must not be used any more.
ObstacleEntryList::ObstacleEntryList(Obstacle& kObstacle, Character& kCharacter, ObstacleRequest eRequest,
                                     bool bWatchDecisions, bool bWatchDeviations)
    : m_kObstacle(kObstacle), m_kCharacter(kCharacter)
{
    kCharacter.m_kTraversal.eRequest = eRequest;
    NamedBehaviorData& kRoot = kCharacter.m_kTraversal.kRootEntry;
    if (bWatchDecisions || bWatchDeviations)
    {
        kRoot = ObsEntry_Watchers(bWatchDecisions, bWatchDeviations);
        // The sequence goes in after the watchers, and the pointer is taken only once it is in
        // place: another push to the root's children could move it and leave m_pkEntries dangling.
        // With both watchers on, the root holds decision watcher, deviation watcher and sequence,
        // and Add fills just the last.
        kRoot.kChildren.push_back({.eCode = OBC_SEQUENCE, .bCompletionNeeded = true});
        m_pkEntries = &kRoot.kChildren.back().kChildren;
    }
    else
    {
        kRoot = {OBC_SEQUENCE};
        m_pkEntries = &kRoot.kChildren;
    }
}

void ObstacleEntryList::Enter(float fRate)
{
    Add(ObsEntry_PostObsEnt(&m_kObstacle, fRate,
                            m_kObstacle.UsesSwitchableTerrain() ? START_OBSTACLE_TERRAIN : 0u));
}

// On the ground the turn gets a time that fits the jump block, in the air a turn rate. It goes by
// m_bAirborne as the earlier entries left it, so it has to be called before the jump it aims for
// sets the flag.
void ObstacleEntryList::AimJump(const Vec3& kPoint, int iBlock, std::uint32_t uiFlags)
{
    Add(m_bAirborne ? ObsEntry_TurnWhileMoving(true, kPoint, ObsUtil_AimTurnRate(m_kCharacter, true), uiFlags)
                    : ObsEntry_TurnToPoint(uiFlags, kPoint, ObsUtil_JumpTurnTime(m_kCharacter, iBlock)));
}

void ObstacleEntryList::RunAndJump(const Vec3& kPoint, const ObsTakeOff& kTakeOff, bool bOnto,
                                   float fTurnRate, std::uint32_t uiRunFlags)
{
    // The run ends where the jump test says he must leave the ground; run any closer and he would take off
    // from inside the prop.
    Add(ObsEntry_GoToPoint(kPoint, kTakeOff.fDistance, fTurnRate, uiRunFlags));
    AimJump(kPoint, kTakeOff.iBlock);
    // Only a jump onto the prop is tied to the point. One that goes over carries no landing point,
    // as the point then serves just for the run and the aim.
    Add(ObsEntry_Jump(kTakeOff.iBlock, bOnto, bOnto ? std::optional(kPoint) : std::nullopt));
    m_bAirborne = true;
}

// Straight after another jump this aims with the turn in the air; after Land it aims with the
// timed turn on the ground.
void ObstacleEntryList::JumpOff(const ExitJump& kJump, std::uint32_t uiAimFlags, std::uint32_t uiJumpFlags)
{
    AimJump(kJump.kTarget, kJump.iBlock, uiAimFlags);
    Add(ObsEntry_Jump(kJump.iBlock, false, kJump.bLandOnTarget ? std::optional(kJump.kTarget) : std::nullopt,
                      uiJumpFlags));
    m_bAirborne = true;
}

void ObstacleEntryList::Land(const Vec3& kPoint)
{
    // Asks for the moving turn outright, because m_bAirborne is still set from the jump, and
    // clears the flag afterwards for whatever is added next.
    Add(ObsEntry_TurnWhileMoving(false, kPoint, ObsUtil_AimTurnRate(m_kCharacter, false)));
    m_bAirborne = false;
}

void ObstacleEntryList::LandAndRun(const Vec3& kPoint)
{
    Land(kPoint);
    // Short legs need a few more strides to get clear.
    if (m_kCharacter.GetSize() == SIZE_SMALL)
        Add(ObsEntry_Code5());
    Add(ObsEntry_Code9());
}

// Toward an associate no landing is queued, so the list still counts him as airborne at its end.
// The message that he has left comes last either way.
void ObstacleEntryList::FinishJumpOff(const ExitJump& kJump, const Vec3& kFarPoint)
{
    if (kJump.bOntoAssociate)
        Add(ObsEntry_WaitTillNear(kJump.kTarget, ObsUtil_GetTuning().m_fDecisionLeadTime));
    else
        LandAndRun(kFarPoint);
    Leave();
}
