// A character's frame: what it decides before the collision test, and what it shows after it.
#include "characters/Character.h"

#include "behaviors/BehaviorMath.h"
#include "behaviors/DynamicBehavior.h"
#include "characters/CharacterTuning.h"
#include "characters/animation/AnimationStateMachine.h"
#include "characters/npc/NPCManager.h"
#include "core/config/UI_OutputData.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmMath.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Actor.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "match/TeamManager.h"
#include "world/Ball.h"
#include "world/Shadow.h"
#include "world/WorldManager.h"
#include "world/camera/CameraManager.h"
#include "world/collision/CollisionManager.h"
#include "world/effects/ParticleManager.h"
#include "world/field/FieldManager.h"

#include <algorithm>
#include <cfloat>
#include <utility>

namespace
{
// Runs a character's frame in two halves around the collision test. PreUpdate takes in messages,
// input, terrain and timers, lets the behaviours and the animation machine act on them, and leaves
// the resulting velocity on the pivot node for the test to sweep. Update then moves the character,
// or sets it on its ride, and clears that velocity. Shadow, ripples and lean follow from the new
// ground data, and the scene graph is updated last, before the axes and the screen and field
// positions are read from it.
constexpr float SNAP_CATCH_RADIUS = 25.0f;
constexpr float SNAP_LOOK_AHEAD_FRAMES = 1.1f;
constexpr float HITTER_MEMORY_SECONDS = 5.0f;

constexpr float RIPPLE_LEAD = 30.0f;
constexpr int FRAMES_PER_STILL_RIPPLE = 4;
constexpr int FRAMES_PER_MOVING_RIPPLE = 2;

constexpr float LEAN_SNAP_ANGLE = engine::ToRadians(2.0f);
constexpr float LEAN_EASING = 0.15f;

// Appends in the order of kAll, so kEngaged must be cleared beforehand.
void CopyEngaged(const ProximityList& kAll, ProximityList& kEngaged)
{
    std::ranges::copy_if(kAll, std::back_inserter(kEngaged),
                         [](const ProximityEntry& kEntry)
                         { return kEntry.pkCharacter->HasOverride(OVERRIDE_ACTIVE); });
}

// Covers 15 percent of the gap per call, whatever the frame time: from 0 toward 10 degrees the
// first step gives 1.5. Within 2 degrees it lands on the target, which easing alone would only
// approach.
float EaseLean(float fLean, float fTarget)
{
    return std::abs(fTarget - fLean) > LEAN_SNAP_ANGLE ? engine::Lerp(fLean, fTarget, LEAN_EASING) : fTarget;
}
} // namespace

void Character::ClearTargeting()
{
    m_pkTargetedBy = m_pkBlockChoice = nullptr;
}

// The order matters: the terrain and the timers are fresh before the speed and the behaviours are
// worked out, and the velocity is final before it is handed to the collision data.
void Character::PreUpdate(float fTime, float fDeltaTime)
{
    MessageDispatcher::GetMessages(*this);
    PreUpdateMsgHandling();
    UpdateUserInput(fDeltaTime);
    UpdateTerrainKind();
    UpdateLooseBall();
    UpdateTimers(fDeltaTime);

    if (PlayManager::GetInstance()->HasStateChanged())
        OnPlayStateChanged();
    if (!m_spIntStack->HasChildren())
        UpdateObstacleUse();
    CheckMsgTriggeredBehs();
    UpdateSpeed(fDeltaTime);
    UpdateBehaviors(fDeltaTime);
    m_spAnimMachine->Update(fDeltaTime);

    CatchSnap(fDeltaTime);
    UpdateProximityLists();
    UpdateCarrierGeometry();
    ScanContacts(fTime);
    UpdateVelocity(fDeltaTime);
    if (m_kJump.bJumping)
        UpdateJump(fDeltaTime);

    // The collision test that follows sweeps the character along this velocity.
    m_spPivotNode->GetCollisionData()->localVelocity = m_kMotion.kLocalVelocity;
    ClearContactList(CollisionManager::GetNextGroup());
    DropStaleTargeting();
    UpdateHitterMemory(fDeltaTime);
}

// On a ride the terrain under the pick does not count, so the kind depends on the field alone.
void Character::UpdateTerrainKind()
{
    if (m_kGroundPick.bOnRide)
    {
        const bool bSpace = UI_OutputData::GetInstance().m_iFieldID == FieldIDs::SPACE;
        m_eTerrainKind = bSpace ? TERRAIN_WOOD : TERRAIN_PROP;
    }
    else
    {
        m_eTerrainKind = GetKindOf(m_kGroundPick.kTerrain);
    }
    m_pkTerrainData = GetTerrainTuning(m_eTerrainKind);
}

TerrainType Character::GetKindOf(const TerrainInfo& kTerrain)
{
    const FieldManager& kField = *WorldManager::GetInstance()->GetFieldManager();
    return static_cast<TerrainType>(kField.GetTerrainTranslation(kTerrain.fieldCode));
}

// Null for a kind outside the table, so users of m_pkTerrainData must allow for it.
const TerrainTuning* Character::GetTerrainTuning(TerrainType eKind) const
{
    return eKind >= 0 && eKind < NUM_TERRAIN_TYPES ? &GetActiveCharacterTuning().m_kTerrainData[eKind]
                                                   : nullptr;
}

void Character::UpdateLooseBall()
{
    // Zero stands for no loose ball. The point keeps its old value then, so the distance must be
    // checked before the point is used.
    m_kTraversal.fLooseBallDistSq = 0.0f;
    const PlayState eState = PlayManager::GetInstance()->GetState();
    if (eState != PlayState::LooseBall && eState != PlayState::PuntedBall)
        return;
    m_kTraversal.kLooseBallPoint = WorldManager::GetInstance()->GetFootball()->GetWorldPosition();
    m_kTraversal.fLooseBallDistSq =
        Util_DistanceSquaredXZ(m_spPivotNode->GetWorldTranslate(), m_kTraversal.kLooseBallPoint);
}

void Character::UpdateTimers(float fDeltaTime)
{
    PlayManager::CountDownTimer(m_fMoveCooldown, fDeltaTime);
    PlayManager::CountDownTimer(m_fJukeCooldown, fDeltaTime);
    UpdateFakeoutTimers(fDeltaTime);
}

// After the behaviours, so that the frame in which a dog gets up counts toward forgetting his hitter.
void Character::UpdateHitterMemory(float fDeltaTime)
{
    // FLT_MAX means that there is no hitter to forget. Any other value counts up to 5 seconds, and
    // the first frame that starts at or past that forgets him.
    if (m_kHit.fSinceKnockback < HITTER_MEMORY_SECONDS)
        m_kHit.fSinceKnockback += fDeltaTime;
    else if (m_kHit.fSinceKnockback != FLT_MAX)
        m_kHit.ForgetHitter();
}

// Needs m_pkTeam, which UpdateProximityLists tests before it calls this.
TeamManager* Character::GetOpposingTeam() const
{
    return WorldManager::GetInstance()->GetTeam(OtherSide(m_pkTeam->GetSide()));
}

void Character::UpdateFakeoutTimers(float fDeltaTime)
{
    for (int iOpponent = 0; iOpponent < ROSTER_SIZE; ++iOpponent)
    {
        // Above zero it is the time that this character stays fooled by that opponent, below zero
        // the cooldown still to run, and at zero neither. With a fakeout of 1 second and a
        // cooldown of 3, it runs from 1 down to 0, jumps to -2 and climbs back to 0, 3 seconds
        // after the start.
        float& fTimer = m_afFakeoutTimers[iOpponent];
        if (fTimer <= 0.0f)
        {
            // Capped at zero, as a step beyond it would read as being fooled again.
            fTimer = std::min(fTimer + fDeltaTime, 0.0f);
        }
        else if ((fTimer -= fDeltaTime) <= 0.0f)
        {
            // The time spent fooled counts toward the cooldown.
            const Character& kFaker = *GetOpposingTeam()->GetRosterCharacter(iOpponent);
            fTimer = kFaker.GetActiveCharacterTuning().kWalk_Fakeout.fFakeout -
                     GetActiveCharacterTuning().kWalk_Fakeout.fCooldown;
        }
    }
}

void Character::CatchSnap(float fDeltaTime)
{
    PlayManager& kPlay = *PlayManager::GetInstance();
    const engine::Node* pkLocator = GetBallSnapLocator();
    if (kPlay.GetState() != PlayState::SnapBall || !pkLocator || IsBallCarrier())
        return;
    // A kickoff passes through the same state, but its ball waits on the tee for the kicker's foot.
    if (GameStateManager::GetInstance()->IsKickoffPending())
        return;

    WorldManager& kWorld = *WorldManager::GetInstance();
    const Ball& kBall = *kWorld.GetFootball();
    // The sweep covers a little more than one frame of travel, so that successive sweeps overlap
    // and a fast ball cannot slip between them. At 600 units a second and 60 frames a second it is
    // 11 units instead of 10.
    const Vec3 kTravel = kBall.GetVelocity() * fDeltaTime * SNAP_LOOK_AHEAD_FRAMES;
    const QmMath::HorizCircularBound kReach{pkLocator->GetWorldTranslate(), SNAP_CATCH_RADIUS};
    if (!QmMath::HorizCircularBound::Find2dIntersection(kTravel, kBall.GetPreviousPosition(), kReach, 0.0f))
        return;

    const bool bDog = GetPlayerPosition() != PlayerPosition::QB;
    HoldBall(bDog);
    if (bDog)
        m_bReceiver = false;
    // The state is only requested here, so the test for the ball carrier at the top is what
    // prevents a second catch if SnapBall still stands in the next frame.
    kPlay.RequestState(PlayState::SnapToPossesion);
    kWorld.SetBallCarrier(this);
    SoundManager::GetInstance().PostEvent("Play_Snap_Catch");
}

void Character::UpdateProximityLists()
{
    // Cleared ahead of the early return, so that outside a play the lists are empty and do not
    // hold characters from the last one.
    for (ProximityList* pkList :
         {&m_kTeammatesNear, &m_kTeammatesEngaged, &m_kOpponentsNear, &m_kOpponentsEngaged, &m_kNPCsNear})
        pkList->clear();

    const PlayState eState = PlayManager::GetInstance()->GetState();
    // Relies on the order of PlayState: the states from SnapBall to DefenderPossession must stay
    // together in the enum.
    if (!m_pkTeam || eState < PlayState::SnapBall || eState > PlayState::DefenderPossession)
        return;

    m_pkTeam->GetPlayersByDistance(GetPosition(), m_kTeammatesNear, this);
    CopyEngaged(m_kTeammatesNear, m_kTeammatesEngaged);
    GetOpposingTeam()->GetPlayersByDistance(GetPosition(), m_kOpponentsNear);
    CopyEngaged(m_kOpponentsNear, m_kOpponentsEngaged);
    WorldManager::GetInstance()->GetNPCManager()->GetNPCsByDistance(GetPosition(), m_kNPCsNear, true);
}

void Character::UpdateCarrierGeometry()
{
    m_kCarrierGeometry = {};
    const Character* pkCarrier = WorldManager::GetInstance()->GetBallCarrier();
    if (!pkCarrier || pkCarrier == this)
        return;
    // Points from this character to the carrier, hence the minus sign on the carrier's own facing
    // below. If the two face each other squarely, both values are 1; if the carrier faces straight
    // away, the second is -1.
    const Vec3 kToCarrier = Util_DirectionXZ(GetPosition(), pkCarrier->GetPosition());
    m_kCarrierGeometry = {Util_DistanceXZ(GetPosition(), pkCarrier->GetPosition()),
                          engine::Dot(GetForward(), kToCarrier),
                          -engine::Dot(pkCarrier->GetForward(), kToCarrier)};
}

// The chaser's own m_pkTarget decides, and these back links only mirror it. The check comes after
// the behaviours, which may have picked other targets in this frame.
void Character::DropStaleTargeting()
{
    for (Character** ppkChaser : {&m_pkTargetedBy, &m_pkTargetedBy2})
    {
        if (*ppkChaser && (*ppkChaser)->m_pkTarget != this)
            *ppkChaser = nullptr;
    }
}

void Character::Update(float fTime, float fDeltaTime)
{
    m_spActorManager->Update(fTime);
    if (IsRiding())
        FollowRide();
    else
        UpdateMovement(fTime, fDeltaTime);
    // The sweep is spent once the character has moved; PreUpdate sets the velocity anew before the
    // next test.
    m_spPivotNode->GetCollisionData()->localVelocity = engine::ZERO;

    UpdateShadow(fTime);
    SpawnRipples();
    // Comes before the scene root's update, so that the model's new rotation shows in this frame.
    UpdateLean();
    m_spSceneRoot->Update(fTime);
    RefreshAxes(m_spSceneRoot->GetWorldRotate());

    Vec2 kScreenPoint;
    m_bOnScreen = CameraManager::GetInstance()->WorldToScreen(GetPosition(), kScreenPoint);
    m_kFieldPosition = WorldManager::GetInstance()->GetFieldManager()->WorldToFieldCoordCore(GetPosition());
}

// The test of the driver lets FollowRide use that pointer unchecked. The platform is not tested
// here, so whoever sets PF_RIDING must set it as well.
bool Character::IsRiding() const
{
    return IsOnObstacle() && m_kTraversal.pkRideDriver && (m_kTraversal.uiPathFlags & PF_RIDING);
}

// Takes the place of UpdateMovement, so it must also supply the ground data that the shadow and
// the lean read. The offset halves with each frame, 40 to 20 to 10, whatever the frame time.
void Character::FollowRide()
{
    const Character& kDriver = *m_kTraversal.pkRideDriver;
    const engine::Node& kPlatform = *m_kTraversal.pkArtificialTerrainObject;
    const bool bReversed = m_kTraversal.uiPathFlags & PF_RIDING_REVERSED;

    // The rider slides to the middle of the platform.
    m_kTraversal.kRideOffset *= 0.5f;
    m_spSceneRoot->SetRotate(kDriver.GetRotation() * engine::RotationY(bReversed ? engine::PI : 0.0f));
    m_spSceneRoot->SetTranslate(kPlatform.GetWorldTranslate() + m_kTraversal.kRideOffset);

    m_kGroundPoint = m_spPivotNode->GetWorldTranslate();
    // Both normals are set at once, so the lean takes the platform's tilt as its target without a
    // smoothing delay.
    m_kGroundPick.kNormal = m_kGroundPick.kSmoothedNormal = kPlatform.GetWorldRotate() * engine::UNIT_Y;
    m_kGroundPick.bOnRide = true;
    m_kGroundPick.fHeight = kDriver.GetPosition().y;
}

void Character::UpdateShadow(float fTime)
{
    if (m_spShadow)
        m_spShadow->Update(m_kGroundPoint, m_kGroundPick.kSmoothedNormal, fTime);
}

void Character::SpawnRipples()
{
    if (!IsWaterTerrain(m_eTerrainKind) || m_kJump.bJumping || !m_bOnScreen)
        return;
    // After a still ripple the count is 4: three frames bring it to 3, 2 and 1 and return, and the
    // fourth reaches 0 and spawns. A moving character spawns on every second frame. On dry ground,
    // in a jump or off screen the count stands still.
    if (m_iRippleCountdown > 0 && --m_iRippleCountdown > 0)
        return;

    const bool bStill = m_kMotion.fPlanarSpeed == 0.0f;
    m_iRippleCountdown = bStill ? FRAMES_PER_STILL_RIPPLE : FRAMES_PER_MOVING_RIPPLE;
    Vec3 kPoint = GetPosition() + m_kMotion.kPlanarDirection * (bStill ? 0.0f : RIPPLE_LEAD);
    kPoint.y = WorldManager::GetInstance()->GetFieldManager()->GetWaterHeight(kPoint);
    ParticleManager::PostStart(this, bStill ? "ripple_still" : "ripple", kPoint);
}

Character::Lean Character::GetLeanAngles() const
{
    const MiscTuning& kLimits = GetActiveCharacterTuning().kMisc;
    // The dot product of the unit normal and an axis is the sine of the slope along it, which
    // serves as the angle in radians. A 10 degree rise ahead gives about 0.174, and a limit of 0.1
    // cuts that to 0.1.
    const auto LeanAlong = [this](const Vec3& kAxis, float fLimit)
    {
        // A limit written negative in the tuning still bounds the lean both ways, not flips it.
        return std::clamp(-engine::Dot(m_kGroundPick.kSmoothedNormal, kAxis), -std::abs(fLimit),
                          std::abs(fLimit));
    };
    return {LeanAlong(GetForward(), kLimits.fMaxFrontRearGroundLean),
            LeanAlong(GetSide(), kLimits.fMaxLeftRightGroundLean)};
}

void Character::UpdateLean()
{
    // In the air and in deep water the ground says nothing about the stance, so the target is
    // upright, and the body eases back to it instead of snapping.
    const Lean kTarget = IsAirborne() || m_eTerrainKind == TERRAIN_DEEP_WATER ? Lean{} : GetLeanAngles();
    m_kLean = {EaseLean(m_kLean.fPitch, kTarget.fPitch), EaseLean(m_kLean.fRoll, kTarget.fRoll)};
    // Our models face +Z with their right at -X: the pitch tips the nose about X, the roll turns about Z.
    // About Y the pitch would swing the body round on a slope instead of tipping it.
    m_spActorManager->GetModel()->SetRotate(engine::RotationX(m_kLean.fPitch) *
                                            engine::RotationZ(m_kLean.fRoll));
}
