// One step over the field: along the velocity, out of whatever was touched, and down onto the ground.
#include "characters/Character.h"

#include "behaviors/BehaviorMath.h"
#include "characters/CharacterTuning.h"
#include "core/config/UI_OutputData.h"
#include "engine/scene/Node.h"
#include "match/PlayManager.h"
#include "world/Ball.h"
#include "world/Shadow.h"
#include "world/ShadowManager.h"
#include "world/WorldManager.h"
#include "world/collision/UniquePlayerTag.h"
#include "world/field/FieldManager.h"

#include <algorithm>

namespace
{
// Multiplied by the contact normal and the frame time: a unit normal moves the character out at 30
// units a second.
constexpr float PUSH_OUT_SPEED = 30.0f;
/// The ground is picked anew only after a move of more than the root of this.
constexpr float REPICK_DISTANCE_SQ = 10.0f;
constexpr float SINK_SPEED = 300.0f;

constexpr float MAX_DEFLECTION = engine::ToRadians(60.0f);
// Narrows a turn of 60 degrees to steps of 3.75: if every try finds ground, the turns tested are
// 30, 15, 7.5 and 3.75.
constexpr int DEFLECTION_BISECTIONS = 4;

constexpr float NORMAL_SNAP_DIFFERENCE = 0.02f;
constexpr float NORMAL_EASING = 0.2f;

/// Ground that drops faster than this, for each unit run, is a ledge.
constexpr float MAX_DESCENT_SLOPE = 2.5f;
// Keeps the allowed drop from vanishing at low speed: a slow walker may still follow the ground
// down at 2.5 * 100 = 250 units a second.
constexpr float MIN_DESCENT_PACE = 100.0f;

/// On the space field, whatever is below this is drawn through the glass floor.
constexpr float HADES_CEILING = -1.0f;
/// The ball counts as over the goal line only when its carrier is this close to it.
constexpr float GOAL_LINE_REACH_YARDS = 2.0f;

const FieldManager& GetField()
{
    return *WorldManager::GetInstance()->GetFieldManager();
}

// Differences that add up to 0.02 or less are taken over at once, which ends the easing. Otherwise
// each call goes a fifth of the way, whatever the frame time.
Vec3 SmoothNormal(const Vec3& kSmoothed, const Vec3& kNew)
{
    const Vec3 kDifference = glm::abs(kNew - kSmoothed);
    if (kDifference.x + kDifference.y + kDifference.z <= NORMAL_SNAP_DIFFERENCE)
        return kNew;
    return engine::Normalize(engine::Lerp(kSmoothed, kNew, NORMAL_EASING));
}
} // namespace

// The order matters: contacts come before the step they deflect, the recorded velocity before
// ComputeStep reads it, and the ground pick before the height that follows it.
void Character::UpdateMovement(float fTime, float fDeltaTime)
{
    m_kMotion.kVelocity = GetRotation() * m_kMotion.kLocalVelocity;
    // Cleared before the collisions are processed. A block left over from the last step would keep
    // the character from settling on the ground below.
    m_kHit.bBlocked = m_kHit.bStopped = false;
    const ContactResult kContacts =
        UniquePlayerTag::IsPlayer(m_iUniqueID) ? ProcessCollisions(fTime, fDeltaTime) : ContactResult{};
    RecordVelocity();

    const Vec3 kStart = GetPosition();
    Vec3 kPosition = kStart + ComputeStep(kContacts, fDeltaTime);
    std::optional<TerrainPickRecord> kPick = FindGround(kPosition, fDeltaTime);
    // May also change kPosition, to the deflected spot that it found ground for.
    if (!kPick)
        kPick = SlideAlongEdge(kStart, kPosition);
    if (!kPick)
    {
        // No ground even after turning: the character stays where it stood on the plane, and the
        // last ground pick remains in force.
        kPosition = {kStart.x, kPosition.y, kStart.z};
        m_kHit.bBlocked = true;
    }
    else if (!m_kHit.bBlocked)
    {
        SettleOnGround(kPosition, *kPick);
    }

    // Replaces the height of the step, which has so far come from the velocity. It must follow
    // SettleOnGround, whose pick it reads.
    if (!m_kJump.bJumping)
        kPosition.y = FollowGround(kStart.y, fDeltaTime);
    UpdateSpaceLayers(kPosition.y);
    if (IsBallCarrier())
        CheckBallCarrierBounds(kPosition);

    m_spSceneRoot->SetTranslate(kPosition);
    m_spSceneRoot->SetRotate(GetRotation() * engine::RotationY(m_kTurn.fYawStep));
}

// Unitize turns its argument into a unit vector and returns the former length, so each direction
// and its speed come from one call.
void Character::RecordVelocity()
{
    MotionState& kMotion = m_kMotion;
    if (!IsAirborne() && !IsOnObstacle())
        ProjectOntoGround(kMotion.kVelocity);

    kMotion.kDirection = kMotion.kVelocity;
    kMotion.fSpeed = engine::Unitize(kMotion.kDirection);
    kMotion.kPlanarDirection = engine::Flatten(kMotion.kVelocity);
    kMotion.fPlanarSpeed = engine::Unitize(kMotion.kPlanarDirection);
    // Without speed there is no direction of travel, so the facing stands in for it.
    if (kMotion.fSpeed == 0.0f)
        kMotion.kDirection = kMotion.kPlanarDirection = GetRotation() * engine::UNIT_Z;
}

// On a slope, part of the speed goes into the climb or the descent.
void Character::ProjectOntoGround(Vec3& kVelocity) const
{
    // The dot product is the cosine between velocity and normal, and the root below is its sine,
    // the share that runs along the ground. A cosine of 0.6 leaves 0.8 of the speed; the direction
    // is unchanged.
    const float fAlongNormal = engine::Dot(m_kGroundPick.kSmoothedNormal, engine::Normalize(kVelocity));
    // Rounding can push the square to 1 or beyond, where the root would be zero or not a number.
    // The velocity is then left as it is.
    if (const float fSquare = fAlongNormal * fAlongNormal; fSquare < 1.0f)
        kVelocity *= std::sqrt(1.0f - fSquare);
}

// After a collision the step goes halfway between the old direction and the way out. Head on, the
// two cancel and the character stops; at a right angle about 0.71 of the speed remains.
Vec3 Character::ComputeStep(const ContactResult& kContacts, float fDeltaTime) const
{
    Vec3 kVelocity = m_kMotion.kVelocity;
    if (kContacts.bCollided)
    {
        const Vec3 kAway = engine::Normalize(engine::Flatten(kContacts.kSummedNormal));
        kVelocity = (m_kMotion.kPlanarDirection + kAway) * 0.5f * m_kMotion.fPlanarSpeed;
        kVelocity.y = m_kMotion.kVelocity.y;
    }
    // An obstacle's push takes precedence over a character's, and the two are not added. With
    // neither, the normal is zero and so is the push.
    const Vec3& kPushOut =
        kContacts.kObstacleNormal != engine::ZERO ? kContacts.kObstacleNormal : kContacts.kCharacterNormal;
    return (kVelocity + kPushOut * PUSH_OUT_SPEED) * fDeltaTime;
}

bool Character::AcceptsFlaggedTerrain() const
{
    return IsOnObstacle() && (m_kTraversal.uiPathFlags & PF_SWITCHABLE_TERRAIN);
}

// The ground is then sought beneath the pivot and not the root, while the position being moved
// remains the root's.
Vec3 Character::GetPickOffset() const
{
    if (!GetActiveCharacterTuning().kMisc.bResolveHeightWithRNode)
        return engine::ZERO;
    return engine::Flatten(m_spPivotNode->GetWorldTranslate() - m_spSceneRoot->GetWorldTranslate());
}

std::optional<TerrainPickRecord> Character::PickGround(const Vec3& kPosition) const
{
    TerrainPickRecord kPick;
    if (!GetField().PickTerrain(nullptr, kPosition + GetPickOffset(), m_fPickHeight, kPick.fHeight,
                                &kPick.kNormal, &kPick.kTerrain, AcceptsFlaggedTerrain()))
        return std::nullopt;
    return kPick;
}

std::optional<TerrainPickRecord> Character::FindGround(const Vec3& kPosition, float fDeltaTime)
{
    // Measured from the last pick and not the last step, so short steps add up. In steps of 1 unit
    // along a line the fourth picks again, since 16 exceeds 10 and 9 does not.
    if (!m_kLastPickPosition || Util_DistanceSquaredXZ(*m_kLastPickPosition, kPosition) > REPICK_DISTANCE_SQ)
    {
        // Cleared first, so that after a failed pick the next call tries again and does not reuse
        // old ground.
        m_kLastPickPosition.reset();
        const std::optional<TerrainPickRecord> kFresh = PickGround(kPosition);
        if (!kFresh)
            return std::nullopt;
        m_kLastPick = *kFresh;
        m_kLastPickPosition = kPosition;
    }

    // A copy: sinking must lower this step's height only, not the stored surface, or the depth
    // would be taken off again at each step.
    TerrainPickRecord kPick = m_kLastPick;
    if (!m_kJump.bJumping && GetKindOf(kPick.kTerrain) == TERRAIN_DEEP_WATER)
        kPick.fHeight -= GetSinkDepth(kPick.fHeight, fDeltaTime);
    return kPick;
}

// A swimmer sinks until its pivot lies at the surface.
float Character::GetSinkDepth(float fSurfaceHeight, float fDeltaTime) const
{
    const float fFullDepth = m_spPivotNode->GetWorldTranslate().y - m_spSceneRoot->GetWorldTranslate().y;
    const float fDepth = fSurfaceHeight - GetPosition().y;
    // Within one unit of full depth it snaps there, which ends the sinking.
    if (fDepth > fFullDepth - 1.0f)
        return fFullDepth;
    const float fFallSpeed = -m_kMotion.kVelocity.y;
    // At rest or in a slow fall the depth grows by 300 units a second: from 10, a step of 0.02
    // seconds gives 16. While rising or falling faster, the velocity alone sets the depth, up to
    // the full one.
    const bool bSinking = fFallSpeed >= 0.0f && fFallSpeed < SINK_SPEED;
    return std::min(bSinking ? fDepth + SINK_SPEED * fDeltaTime : fDepth, fFullDepth);
}

// Where the ground ends, finds the smallest turn of the step that stays on it.
std::optional<TerrainPickRecord> Character::SlideAlongEdge(const Vec3& kStart, Vec3& kPosition)
{
    const Vec3 kStep = kPosition - kStart;
    const auto Deflect = [&](float fAngle) { return kStart + engine::RotationY(fAngle) * kStep; };

    // The negative side is tried first and wins when both sides have ground at the full 60
    // degrees.
    float fFullTurn = -MAX_DEFLECTION;
    std::optional<TerrainPickRecord> kBest = PickGround(Deflect(fFullTurn));
    if (!kBest)
        kBest = PickGround(Deflect(fFullTurn = MAX_DEFLECTION));
    if (!kBest)
        return std::nullopt;

    float fBestTurn = fFullTurn;
    float fTurn = fFullTurn / 2.0f;
    float fChange = fFullTurn / 4.0f;
    for (int i = 0; i < DEFLECTION_BISECTIONS; ++i, fChange /= 2.0f)
    {
        const std::optional<TerrainPickRecord> kPick = PickGround(Deflect(fTurn));
        if (kPick)
        {
            // A later success is a smaller turn than the one before, so the last one kept is the
            // best.
            kBest = kPick;
            fBestTurn = fTurn;
        }
        // Ground found means trying a smaller turn, none found a larger one. The change carries
        // the sign of the full turn, so this holds on both sides.
        fTurn += kPick ? -fChange : fChange;
    }

    kPosition = Deflect(fBestTurn);
    // The character is turned by the same angle, so that it faces the way it slides.
    ForceFacing(engine::RotationY(fBestTurn) * GetForward(), UNTIL_TURNED);
    return kBest;
}

// True only with a platform present, which lets SettleOnGround use the pointer without a test of
// its own.
bool Character::IsOverPlatform(const Vec3& kPosition) const
{
    const engine::Node* pkPlatform = m_kTraversal.pkArtificialTerrainObject;
    return IsOnObstacle() && (m_kTraversal.uiPathFlags & PF_ON_ARTIFICIAL_TERRAIN) && pkPlatform &&
           Util_DistanceXZ(kPosition, pkPlatform->GetWorldTranslate()) <=
               m_kTraversal.fArtificialTerrainRadius;
}

void Character::SettleOnGround(const Vec3& kPosition, TerrainPickRecord kPick)
{
    const engine::Node* pkPlatform = m_kTraversal.pkArtificialTerrainObject;
    if (IsOverPlatform(kPosition) && kPick.fHeight < pkPlatform->GetWorldTranslate().y)
    {
        kPick.fHeight = pkPlatform->GetWorldTranslate().y;
        kPick.kNormal = pkPlatform->GetWorldRotate() * engine::UNIT_Y;
    }
    // Tested after the platform, so the highest of ground, platform and floor wins, with its own
    // normal.
    if (m_fFloorHeight > kPick.fHeight)
    {
        kPick.fHeight = m_fFloorHeight;
        kPick.kNormal = engine::UNIT_Y;
    }
    // Must come before the assignment below, which overwrites the previous smoothed normal that
    // this eases from.
    kPick.kSmoothedNormal = SmoothNormal(m_kGroundPick.kSmoothedNormal, kPick.kNormal);
    m_kGroundPick = kPick;
    m_kGroundPoint = {kPosition.x, kPick.fHeight, kPosition.z};
}

// The height of a character that is not jumping; at a ledge it begins to fall.
float Character::FollowGround(float fStartHeight, float fDeltaTime)
{
    // Above zero only in the step that ends a jump: a landing comes down the rest of its fall, or a dog that
    // jumped on the spot would hang above the ground.
    const float fFallSpeed = std::max(-m_kMotion.kLocalVelocity.y, 0.0f);
    // A character at rest keeps its height, even if the ground pick says otherwise.
    if (m_kMotion.fPlanarSpeed == 0.0f && fFallSpeed == 0.0f)
        return fStartHeight;

    // At a speed of 200 and a step of 0.02 seconds the limit is 2.5 * 200 * 0.02 = 10 units. A
    // deeper drop is a ledge.
    const float fMaxDrop =
        (MAX_DESCENT_SLOPE * std::max(m_kMotion.fPlanarSpeed, MIN_DESCENT_PACE) + fFallSpeed) * fDeltaTime;
    // Rising ground gives a negative drop and passes, so a climb is followed at any height.
    if (fStartHeight - m_kGroundPick.fHeight <= fMaxDrop)
        return m_kGroundPick.fHeight;
    SetJumpTrajectory(JumpState::DEFAULT_GRAVITY, 0.0f);
    return fStartHeight;
}

void Character::UpdateSpaceLayers(float fHeight)
{
    if (UI_OutputData::GetInstance().m_iFieldID != FieldIDs::SPACE)
        return;
    SetInHeaven(m_iSpecialAssignmentRegion > 0);
    // Characters of SIZE_NPC and above belong to the lower layer at any height.
    SetInHades(fHeight < HADES_CEILING || GetSize() >= SIZE_NPC);
}

void Character::SetInHeaven(bool bInHeaven)
{
    // Stores the new state and compares it with the old, so the object and its shadow are moved
    // only when the state changes, not at each step.
    if (std::exchange(m_bInHeaven, bInHeaven) == bInHeaven)
        return;
    WorldManager& kWorld = *WorldManager::GetInstance();
    ShadowManager& kShadows = *kWorld.GetShadowManager();
    bInHeaven ? kWorld.MoveObjectToHeaven(m_spSceneRoot) : kWorld.MoveObjectFromHeaven(m_spSceneRoot);
    // Not every character has a shadow, nor every shadow a node.
    if (engine::Node* pkShadow = m_spShadow ? m_spShadow->GetNode() : nullptr)
        bInHeaven ? kShadows.MoveShadowToHeaven(pkShadow) : kShadows.MoveShadowFromHeaven(pkShadow);
}

void Character::SetInHades(bool bInHades)
{
    // The same guard as for heaven: one move for each change of state.
    if (std::exchange(m_bInHades, bInHades) == bInHades)
        return;
    WorldManager& kWorld = *WorldManager::GetInstance();
    ShadowManager& kShadows = *kWorld.GetShadowManager();
    bInHades ? kWorld.MoveObjectToHades(m_spSceneRoot) : kWorld.MoveObjectFromHades(m_spSceneRoot);
    if (engine::Node* pkShadow = m_spShadow ? m_spShadow->GetNode() : nullptr)
        bInHades ? kShadows.MoveShadowToHades(pkShadow) : kShadows.MoveShadowFromHades(pkShadow);
}

void Character::CheckBallCarrierBounds(const Vec3& kPosition) const
{
    const FieldCoord kSpot = GetField().WorldToFieldCoordCore(kPosition);
    const Vec3 kBall = WorldManager::GetInstance()->GetFootball()->GetWorldPosition();
    const float fBallYard = GetField().WorldToFieldCoordCore(kBall).fLongitudinal;
    // The ball must be past the goal line of the play's direction and its carrier within two yards
    // of it. A carrier one yard short scores if the ball is over.
    const bool bScored =
        GetPlayDirection() == DIRECTION_NORTH
            ? kSpot.fLongitudinal > NORTH_GOAL_LINE - GOAL_LINE_REACH_YARDS && fBallYard > NORTH_GOAL_LINE
            : kSpot.fLongitudinal < SOUTH_GOAL_LINE + GOAL_LINE_REACH_YARDS && fBallYard < SOUTH_GOAL_LINE;

    if (bScored)
        PlayManager::GetInstance()->SetEndOfPlayFlags(EOP_CARRIER_IN_END_ZONE);
    // Tested apart from the score, so one step can raise both flags.
    if (!kSpot.IsInBounds())
        PlayManager::GetInstance()->SetEndOfPlayFlags(EOP_CARRIER_OUT_OF_BOUNDS);
}
