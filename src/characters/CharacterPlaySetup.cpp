// Getting a character ready for a play: a clean state, a place on the field, and the play's behaviours.
#include "characters/Character.h"

#include "Obstacle/ObstacleBehavior.h"
#include "behaviors/dog/BehaviorRoute.h"
#include "behaviors/flow/ConditionSwitches.h"
#include "behaviors/flow/ParallelBehavior.h"
#include "behaviors/flow/ResumePause.h"
#include "characters/animation/AnimationStateMachine.h"
#include "core/config/CharacterConfiguration.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/animation/Actor.h"
#include "match/GameStateManager.h"
#include "match/PlayerDescription.h"
#include "match/TeamManager.h"
#include "world/Football.h"
#include "world/WorldManager.h"
#include "world/field/FieldManager.h"

namespace
{
/// A placed character is posed this far ahead of the clock.
constexpr float POSE_LEAD_SECONDS = 0.033f;
/// The ground is looked for from this far above a placement.
constexpr float PLACEMENT_HEADROOM = 100.0f;

constexpr float END_LINE_MARGIN_YARDS = 1.0f;
constexpr float END_LINE_SIDESTEP_YARDS = 4.0f;

// As a play behaviour's name it leaves the state with no behaviour: BuildPlayStateBehavior returns
// null, and SetupPlay stores that over the default.
constexpr std::string_view REMOVE_DEFAULT = "RemoveDefault";

/// Routes, line play and drop-backs keep a dog too busy to catch.
bool ForbidsCatching(int iSlot)
{
    using enum BehaviorDataType;
    const auto eType = static_cast<BehaviorDataType>(iSlot);
    return eType == Route || eType == Line || eType == DropBackCoverage ||
           eType == DropBackCoverageUserSwitch;
}
} // namespace

void Character::ResetPlayData(bool bFull)
{
    // Whatever is not copied over here falls back to its default, so a new field of the state is
    // wiped by both kinds of reset unless it is added below. The root entry's code and data
    // survive even a full one, its children do not.
    ObstacleTraversalState kFresh;
    kFresh.kRootEntry.eCode = m_kTraversal.kRootEntry.eCode;
    kFresh.kRootEntry.spData = m_kTraversal.kRootEntry.spData;
    if (!bFull)
    {
        kFresh.eDecision = m_kTraversal.eDecision;
        kFresh.pkMesa = m_kTraversal.pkMesa;
        kFresh.kForcedEntry = m_kTraversal.kForcedEntry;
        kFresh.aiPendingExcludes = m_kTraversal.aiPendingExcludes;
        kFresh.aiActiveExcludes = m_kTraversal.aiActiveExcludes;
    }
    m_kTraversal = std::move(kFresh);
}

void Character::ResetToStart(bool bPlace)
{
    DetachHeldObjects();
    StopMainBehaviors();
    // Stopped before its traversal state is wiped, so that behaviours shutting down still find the
    // state they ran on.
    m_spObsBeh->Stop();
    ResetPlayData(true);
    m_spScrStack->Stop();
    m_spIntStack->Stop();
    m_bObsBehActive = m_bMainSuspended = m_bScriptSuspended = false;
    m_spHeldBackBehavior = nullptr;
    m_bThrowStarted = false;

    m_spActorManager->Reset();
    ForceBaseIdle();
    m_spAnimMachine->Update(0.0f);
    // The idle was forced and the machine stepped by zero seconds first, so this poses him from
    // the idle and not from the last play's animation.
    m_spActorManager->Update(WorldManager::GetInstance()->GetGameClock() + POSE_LEAD_SECONDS);

    // Reads forward and side from before the placement below; SetWorldTransform then sets the
    // directions anew.
    ResetMotion();
    m_uiOverrideFlags = 0;
    m_kControl = {};
    m_pkTarget = m_pkTargetedBy2 = m_pkLockOnTarget = nullptr;
    m_kFlock.aeSlots = {};
    ClearCollisionSlots(ALL_COLLISION_IDS);
    // Stopping the five-second timer would keep the last hitter for good, and he could never knock this one
    // down again: he is forgotten with it.
    m_kHit.ForgetHitter();
    m_afFakeoutTimers = {};
    m_iFakeoutCount = 0;

    if (bPlace)
        SetWorldTransform(m_kStartRotation, m_kStartPosition);
    m_bOnScreen = true;
    SetInHades(false);
    // Clearing the sky layer's byte alone would leave the dog drawn over the scenery for good.
    SetInHeaven(false);
}

void Character::ResetMotion()
{
    m_kJump.Reset();
    SetSpeed(0.0f);
    m_kMotion = {.kForward = GetForward(), .kSide = GetSide()};
    m_kRequest = {};
    m_kTurn.fRate = m_kTurn.fDesiredRate = m_kTurn.fBaseRate;
    m_kTurn.kSteeringDirection = m_kTurn.kFacingDirection = engine::ZERO;
    m_kTurn.fAngle = 0.0f;
    m_kTurnLock = {};
    m_kForcedFacing = {};
    m_kAvoid = {};
    m_fLockOnTimer = m_fMoveCooldown = m_fJukeCooldown = 0.0f;
    m_iRippleCountdown = 0;
}

// Puts the character on the ground below a position and makes that spot the start to which
// ResetToStart returns. The ground has to be picked before the root is moved, as the pick supplies
// the height, and the axes refreshed before the forward direction is read.
void Character::SetWorldTransform(const Mat3& kRotation, const Vec3& kPosition)
{
    const WorldManager& kWorld = *WorldManager::GetInstance();
    const FieldManager& kField = *kWorld.GetFieldManager();
    m_kStartRotation = kRotation;
    // ResetToStart passes m_kStartPosition itself, so kPosition may change with this line and must
    // not be read after it. A start at height 12 is looked for from 112, then takes the picked
    // height.
    m_kStartPosition = kPosition + engine::UNIT_Y * PLACEMENT_HEADROOM;
    m_spSceneRoot->SetRotate(kRotation);
    m_spActorManager->GetModel()->SetRotate(engine::IDENTITY);
    m_spSceneRoot->UpdateTransforms();

    TerrainPickRecord kPick{.fHeight = m_kStartPosition.y};
    if (!kField.PickTerrain(nullptr, m_kStartPosition + GetPickOffset(), 0.0f, kPick.fHeight, &kPick.kNormal,
                            &kPick.kTerrain))
        kPick.kTerrain = {};
    // Starts out equal to the raw normal; the slope of the former place would otherwise go into
    // UpdateSpeed.
    kPick.kSmoothedNormal = kPick.kNormal;
    m_kGroundPick = kPick;
    m_kLastPickPosition.reset();
    m_kStartPosition.y = kPick.fHeight;
    m_kGroundPoint = m_kStartPosition;

    RefreshAxes(GetRotation());
    m_kMotion.kDirection = m_kMotion.kPlanarDirection = GetForward();
    m_kLean = GetLeanAngles();
    UpdateShadow(kWorld.GetGameClock());
    m_spSceneRoot->SetTranslate(m_kStartPosition);
    m_spSceneRoot->Update(kWorld.GetGameClock() + POSE_LEAD_SECONDS);
}

void Character::SetupPlay(const PlayerDescription& kDescription)
{
    ResetPlayData(false);
    ClearContactList(ALL_CONTACT_LISTS);
    m_iLineState = LINE_NOT_IN_PLAY;
    m_kFlock.pkNext = nullptr;
    m_kFlock.bVisited = m_kFlock.bLeader = false;
    m_kHit.bBlocked = m_kHit.bStopped = false;
    m_spHeldBackBehavior = nullptr;
    m_pkTarget = m_pkTargetedBy2 = nullptr;
    // Set before the overrides are built, since BuildPlayStateBehavior reads it to tell a route
    // from other behaviour.
    m_bReceiver = kDescription.bReceiver;

    InitializePlayStateBehaviorTransitions();
    m_kRoute = {};
    // Applied in list order on top of the defaults. An override for ReceiverPossession listed
    // before SnapBall ends up inside a receiver's route switch; listed after it, it fills the slot
    // the route has emptied.
    for (const PlayStateOverride& kOverride : kDescription.kOverrides)
        m_aspPlayStateBehaviors.at(static_cast<int>(kOverride.eState)) =
            BuildPlayStateBehavior(kOverride, kDescription.fBarkTime);

    // Only the offence is tuned by the ball in play; the others get slot 0 and an intact ball, and
    // a character without a team is left as he is.
    if (m_pkTeam && OnOffense())
        ApplyTuningModifiers(m_pkTeam->GetCurrentBallSlot(), m_pkTeam->GetCurrentBall()->GetSpecialState());
    else if (m_pkTeam)
        ApplyTuningModifiers(0, Ball::STATE_INTACT);

    // Naming his own candidate passes the ID test, so it is marked visited; without one, the call
    // still clears the target point.
    ExitObstacle(m_kSearch.kCandidate.pkObstacle, true);
    m_iSpecialAssignmentRegion = 0;
    m_eShuffleDirection = SHUFFLE_STILL;
    m_bLungeDecided = m_bCatchUp = m_bDecideNow = false;
    SetInHeaven(false);
    SetInHades(false);
    // As at a reset: a hitter kept past the stopped timer could never knock this one down again.
    m_kHit.ForgetHitter();
}

Ref<Behavior> Character::BuildPlayStateBehavior(const PlayStateOverride& kOverride, float fBarkTime)
{
    const bool bRoute = kOverride.eState == PlayState::SnapBall && m_bReceiver && OnOffense();
    // Route points are gathered per override: they go to the overlay before the next build wipes
    // them.
    m_kRoute = {};
    // The route switch takes the possession behaviour over, so that a catch need not cut the route short.
    Ref<Behavior> spPossession;
    if (bRoute)
        spPossession =
            std::exchange(m_aspPlayStateBehaviors[static_cast<int>(PlayState::ReceiverPossession)], nullptr);

    const Ref<Behavior> spSequence =
        bRoute ? Ref<Behavior>(MakeRef<RouteWrapper>(this)) : Ref<Behavior>(MakeRef<ResumePause>(this));
    for (const PlayBehavior& kEntry : kOverride.kBehaviors)
    {
        // Reached anywhere in the list, the name throws away what was built so far, not just its
        // own entry.
        if (m_spConfig->GetPlayOverrideData(kEntry.iType).m_kBehavior == REMOVE_DEFAULT)
            return nullptr;
        if (!AddPlayBehavior(*spSequence, kEntry, bRoute))
            break;
    }
    if (!bRoute)
        return spSequence;

    // Closes the route, even one cut short at an end line, so the receiver has something to run
    // after the last leg. It is added as it is, not cloned.
    Behavior* pkStandReady = GetNamedBehavior("StandReady");
    spSequence->AddChild(pkStandReady ? pkStandReady : m_kRegistered.pkDefault);
    if (const std::optional<int> kRow = GetReceiverRow())
        m_pkTeam->SetPlayOverlayMeshPositions(*kRow, m_kRoute.kPoints, GetPosition(), GetForward(), fBarkTime,
                                              m_fBaseSpeed);
    return BuildRouteSwitch(spSequence, std::move(spPossession));
}

// False when the entry has taken the route to an end line, so that nothing may follow it.
bool Character::AddPlayBehavior(Behavior& kSequence, const PlayBehavior& kEntry, bool bRoute)
{
    const PlayOverrideData& kOverride = m_spConfig->GetPlayOverrideData(kEntry.iType);
    const Behavior* pkNamed = GetNamedBehavior(kOverride.m_kBehavior);
    Ref<Behavior> spBehavior = pkNamed ? pkNamed->Clone() : nullptr;
    if (!spBehavior)
    {
        QM_REPORT_IN("Character::SetupPlay", "No behavior with name '%s' for play config type %i.\n",
                     kOverride.m_kBehavior.c_str(), kEntry.iType);
        // An unknown name costs only its own entry; true lets the rest of the list go on.
        return true;
    }

    // A play may leave a behaviour's data out; the behaviour then runs on its own, where handing it
    // nothing would crash the set-up.
    if (kEntry.spData)
    {
        kEntry.spData->ApplyToCharacter(this);
        spBehavior->SetData(kEntry.spData);
    }
    if (ForbidsCatching(kEntry.iType))
    {
        const Ref<Behavior> spWrapper = MakeRef<Behavior>(this);
        spWrapper->SetActivateFlags(OVERRIDE_NO_CATCH);
        spWrapper->AddChild(spBehavior);
        spBehavior = spWrapper;
    }

    // The data is the play's own, so a leg bent by TurnLegInward stays bent in the entry. Casting
    // null gives null, which takes entries without a leg past the end-line steps.
    auto* pkLeg = bRoute ? dynamic_cast<AimToPointData*>(kEntry.spData.Get()) : nullptr;
    const bool bAtEndLine = dynamic_cast<AimToRelativePointData*>(pkLeg) && IsAtEndLine(pkLeg->kPoint);
    if (bAtEndLine && !TurnLegInward(*pkLeg))
        return false;
    if (pkLeg)
        AddRoutePoint(kOverride, *pkLeg);
    kSequence.AddChild(spBehavior);
    // An end-line leg is the last either way: bent inward it is added and then closes the route,
    // and one that was not bent has been dropped above.
    return !bAtEndLine;
}

bool Character::IsAtEndLine(const Vec3& kPoint)
{
    const float fYard =
        WorldManager::GetInstance()->GetFieldManager()->WorldToFieldCoordCore(kPoint).fLongitudinal;
    // Inclusive at both ends: yard 1 counts, and so does a point beyond the line.
    return fYard <= END_LINE_MARGIN_YARDS || fYard >= FIELD_LENGTH - END_LINE_MARGIN_YARDS;
}

// A leg that runs away from the ball into the end line is bent toward the middle of the field.
bool Character::TurnLegInward(AimToPointData& kLeg) const
{
    const Vec3& kBallSpot = GameStateManager::GetInstance()->GetLineOfScrimmagePoint();
    // On a straight line from 0 to a leg at 10, a ball at -5 gives 10 * -15 = -150 and the leg is
    // bent; a ball at 20 gives 10 * 10 = 100 and it is not. A product of exactly zero is refused
    // too.
    if (engine::Dot(kLeg.kPoint - GetPosition(), kBallSpot - kLeg.kPoint) >= 0.0f)
        return false;

    const FieldManager& kField = *WorldManager::GetInstance()->GetFieldManager();
    FieldCoord kSpot = kField.WorldToFieldCoordCore(kLeg.kPoint);
    // Only the lateral coordinate moves, so the leg still ends at the same yard; a point exactly
    // on the middle goes by -4.
    kSpot.fLateral +=
        kSpot.fLateral < FIELD_WIDTH / 2.0f ? END_LINE_SIDESTEP_YARDS : -END_LINE_SIDESTEP_YARDS;
    kLeg.kPoint = kField.FieldToWorld(kSpot);
    return true;
}

void Character::AddRoutePoint(const PlayOverrideData& kOverride, const AimToPointData& kLeg)
{
    // The point is read after any bending, so the overlay gets the bent one. Designated
    // initialisers must keep the struct's field order.
    m_kRoute.kPoints.push_back({.fDelay = kOverride.m_fDelay,
                                .fTurn = kOverride.m_fTurn,
                                .fMoveTime = kOverride.m_fMoveTime,
                                .fMoveForward = kOverride.m_fMoveForward,
                                .fMoveLeft = kOverride.m_fMoveLeft,
                                .kPoint = kLeg.kPoint,
                                .fSpeedMult = kLeg.fSpeedMult,
                                .bPastLine = GameStateManager::GetInstance()->IsWorldPointPastLine(
                                    kLeg.kPoint, GetPlayDirection())});
}

Ref<Behavior> Character::BuildRouteSwitch(Ref<Behavior> spRoute, Ref<Behavior> spPossession)
{
    const Ref<UserSwitch> spInput = MakeRef<UserSwitch>(this);
    spInput->AddSwitchBehavior(UserSwitch::USER_ENTRY, MakeRef<UserRouteInputDetect>(this));
    spInput->AddSwitchBehavior(UserSwitch::COMPUTER_ENTRY, MakeRef<AIRouteInputDetect>(this));

    const Ref<ParallelBehavior> spParallel = MakeRef<ParallelBehavior>(this);
    spParallel->AddParallelBehavior(std::move(spRoute), true);
    // Not needed for completion: the input watch must not hold the parallel open once the route is
    // done.
    spParallel->AddParallelBehavior(spInput, false);

    const Ref<Behavior> spSwitch = MakeRef<RunRouteSwitch>(this, spParallel, std::move(spPossession));
    spSwitch->SetActivateFlags(OVERRIDE_ACTIVE);
    return spSwitch;
}
