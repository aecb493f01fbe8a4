/*
 * Runs the ball through each frame and moves it between being held, flying and lying still. Update
 * fetches messages, lets the subclass move the ball through Integrate and passes the velocity to
 * the collision node; PostUpdate then answers contacts and ground and stores the field position.
 * Throw and Launch both go through StartFlight and then ComputeTrajectory, while AttachTo and
 * Reset end a flight. m_kPosition is the simulated place and the scene root the displayed one, so
 * a change to one has to be carried over to the other.
 */
#include "world/Ball.h"

#include "core/app/PCVarnelApp.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Actor.h"
#include "engine/scene/Node.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "world/BallHolds.h"
#include "world/Shadow.h"
#include "world/ShadowManager.h"
#include "world/WorldManager.h"
#include "world/WorldMath.h"
#include "world/collision/CollisionManager.h"
#include "world/field/FieldManager.h"

namespace
{
constexpr float SHADOW_SIZE = 50.0f;
constexpr float BOUNCE_GRACE_SECONDS = 0.3f;
constexpr float SHORTEST_FALL_SECONDS = 0.1f;

WorldManager& World()
{
    return *WorldManager::GetInstance();
}

FieldManager& Field()
{
    return *World().GetFieldManager();
}
} // namespace

Ball::Ball(int iKind, std::string kModelFile) : m_iKind(iKind), m_kModelFile(std::move(kModelFile)) {}

Ball::~Ball()
{
    // The ball lets go of its collision record with its model, so that none outlives the match.
    if (m_pkCollisionNode)
        CollisionManager::RemoveCollisionInfo(m_pkCollisionNode);
}

bool Ball::Initialize(const engine::Transform& kPlacement)
{
    // Without its model the ball is invisible, but the match can still be played.
    m_spActor = QmFileLoader::LoadActor(m_kModelFile);
    m_spSceneRoot = m_spActor ? m_spActor->GetModel() : nullptr;
    if (!QM_ASSERT(m_spSceneRoot))
        m_spSceneRoot = MakeRef<engine::Node>();

    m_kPlacementPoint = kPlacement.translate;
    m_kPlacementRotation = kPlacement.rotate;
    m_spSceneRoot->SetTranslate(m_kPlacementPoint);
    m_spSceneRoot->SetRotate(m_kPlacementRotation);
    World().AddObjectToWorld(m_spSceneRoot, true);

    // The pointer stays null for a model without this node; Update and the destructor both check
    // it.
    m_pkCollisionNode = m_spSceneRoot->FindByName("ball:r");
    if (m_pkCollisionNode)
        CollisionManager::AddCollisionInfo(UniquePlayerTag::BALL, m_pkCollisionNode);
    m_spShadow = World().GetShadowManager()->CreateShadow(SHADOW_SIZE, false);
    SetAnimation(SEQ_IDLE);
    return true;
}

void Ball::PlaceForPlay()
{
    const GameStateManager& kMatch = *GameStateManager::GetInstance();
    m_kPlacementPoint = Raised(kMatch.GetLineOfScrimmagePoint(), REST_HEIGHT);
    m_kPlacementRotation =
        engine::RotationY(Field().GetFieldHeading(kMatch.GetLineOfScrimmage(), kMatch.GetAttackDirection()));
    // Reset moves the ball to the stored placement, so point and rotation are written before it.
    // It also takes the ball out of the world and the collision manager, so both registrations
    // have to follow it.
    Reset();
    World().AddObjectToWorld(m_spSceneRoot);
    World().GetCollisionManager()->AddCollider(this);
    // Reset empties neither the contact lists nor the pending damage, and a new play must not
    // inherit them.
    ClearContacts(ALL_GROUPS);
    m_fPendingDamage = 0.0f;
}

void Ball::Reset()
{
    World().RemoveObjectFromWorld(m_spSceneRoot);
    World().GetCollisionManager()->RemoveCollider(this);
    SetAnimation(SEQ_IDLE);
    StopMoving();
    m_kPosition = m_kPreviousPosition = m_kPlacementPoint;
    m_spSceneRoot->SetTranslate(m_kPlacementPoint);
    m_spSceneRoot->SetRotate(m_kPlacementRotation);
    // PlaceShadow uses the normal that this pick stores, so the pick comes first.
    Field().PickBallGround(m_kPosition, m_kGround.fHeight, &m_kGround.kInfo, &m_kGround.kNormal);
    PlaceShadow(m_kGround.fHeight, false, World().GetGameClock());

    m_kOutOfBoundsPoint.reset();
    m_fRollTimer.reset();
    m_pkCarrier = nullptr;
    m_bHeld = m_bQuarterbackContact = m_bTouchedDown = false;
    m_iKickDirection = DIRECTION_NONE;
    m_eFlightKind = FLIGHT_PASS;
}

void Ball::StopMoving()
{
    m_bInFlight = m_bLaunched = false;
    m_kLaunchVelocity = m_kVelocity = Vec3(0.0f);
    m_kGravity.Reset(false);
}

// The transpose of the parent's world rotation is its inverse, which turns the world velocity into
// the space of the collision node's parent.
void Ball::Update(float fClock, float fStep)
{
    MessageDispatcher::GetMessages(*this);
    // Kept from before Integrate, because an obstacle hit is worked out from here: previous
    // position plus velocity times the time of impact.
    m_kPreviousPosition = m_kPosition;
    Integrate(fClock, fStep);

    // A bounce turns the ball without turning its nose, so the sweep takes the true velocity, not the speed
    // ahead.
    if (engine::CollisionData* pkCollision =
            m_pkCollisionNode ? m_pkCollisionNode->GetCollisionData() : nullptr)
        pkCollision->localVelocity =
            glm::transpose(m_pkCollisionNode->GetParent()->GetWorldRotate()) * m_kVelocity;
    // The obstacle contacts go every frame, but of the character lists only the next group's is
    // emptied; the others keep their contacts.
    ClearContacts(CollisionManager::GetNextGroup());
}

void Ball::PostUpdate(float fClock, float fStep)
{
    if (m_bInFlight)
        UpdateFlight(fClock, fStep);
    else if (m_bHeld)
        m_spShadow->SetVisible(false);
    else
        PlaceShadow(m_kGround.fHeight, true, fClock);

    if (m_spActor)
        m_spActor->Update(fClock);
    // While the ball is held its holder moves it, so the simulated position follows the scene. A
    // free ball's root is updated here, before its world position is read below.
    if (m_bHeld)
        m_kPosition = GetWorldPosition();
    else
        m_spSceneRoot->Update(fClock);

    m_kFieldPosition = Field().WorldToFieldCoordCore(GetWorldPosition());
    if (m_bInFlight && m_bTargetOutOfBounds && GameStateManager::IsOutOfBounds(m_kFieldPosition))
        RecordOutOfBoundsPoint();
}

void Ball::UpdateFlight(float fClock, float fStep)
{
    // Obstacles come before the ground, because a bounce changes the position and velocity that
    // the landing test reads.
    HandleObstacleCollision(fClock, fStep);
    m_fElapsedFlightTime += fStep;
    if (m_fBounceGrace > 0.0f)
        m_fBounceGrace -= fStep;

    // Look for the ground from the previous height, so that a fast ball cannot fall through a surface.
    float fSurface = m_kGround.fHeight;
    // Falling at 600 with a step of 1/60 second, the pick starts 10 units above the ball.
    Field().PickBallGround(Raised(m_kPosition, -m_kVelocity.y * fStep), fSurface, &m_kGround.kInfo,
                           &m_kGround.kNormal);
    m_kGround.iTerrainType = Field().GetTerrainTranslation(m_kGround.kInfo.fieldCode);
    // In shallow water the ball lands at the water's height, while the shadow stays on the picked
    // surface.
    m_kGround.fHeight =
        m_kGround.iTerrainType == TERRAIN_SHALLOW_WATER ? Field().GetWaterHeight(m_kPosition) : fSurface;
    PlaceShadow(fSurface, !m_kGround.IsOutOfBounds(), fClock);

    // With the ground at 20 the ball lands below 25. It must also be falling, or a ball that has
    // just bounced and is still that low would land again.
    if (m_kPosition.y < m_kGround.fHeight + REST_HEIGHT && m_kVelocity.y < 0.0f && m_fBounceGrace <= 0.0f)
        Land(fStep);
    if (m_eFlightKind == FLIGHT_PLACE_KICK &&
        Field().IsBallThroughUprights(m_kPosition, m_iKickDirection == DIRECTION_SOUTH))
        PlayManager::GetInstance()->SetEndOfPlayFlags(EOP_FIELD_GOAL);
}

void Ball::PlaceShadow(float fGroundHeight, bool bVisible, float fClock)
{
    m_spShadow->SetVisible(bVisible);
    m_spShadow->Update(WithHeight(m_kPosition, fGroundHeight), m_kGround.kNormal, fClock);
}

bool Ball::Throw(const Vec3& kTarget, float fFlightTime, bool bThrowFlag, bool bGrace)
{
    // Under a holder the root's translate is only an offset from the holder's node. The world
    // position is therefore read first and written back as the translate of the free ball.
    m_kPosition = m_kPreviousPosition = GetWorldPosition();
    m_spSceneRoot->SetTranslate(m_kPosition);
    World().AddObjectToWorld(m_spSceneRoot);
    StartFlight(kTarget, fFlightTime, bThrowFlag);
    m_bHeld = m_bTouchedDown = false;
    m_fBounceGrace = bGrace ? BOUNCE_GRACE_SECONDS : 0.0f;
    SetAnimation(SEQ_SPIRAL);
    ComputeTrajectory(m_eFlightKind == FLIGHT_PASS);

    m_bTargetOutOfBounds = !Field().WorldToFieldCoordCore(kTarget).IsInBounds();
    return m_bTargetOutOfBounds;
}

// Unlike Throw, this neither clears m_bHeld nor adds the ball to the world, so it needs a ball
// that is already free. The flight counts as touched down from its start.
void Ball::Launch(const Vec3& kTarget, float fFlightTime, bool bThrowFlag)
{
    StartFlight(kTarget, fFlightTime, bThrowFlag);
    m_bTouchedDown = m_bLaunched = true;
    m_fBounceGrace = 0.0f;
    ComputeTrajectory(false);
}

void Ball::StartFlight(const Vec3& kTarget, float fFlightTime, bool bThrowFlag)
{
    m_kReleasePoint = GetWorldPosition();
    m_kTarget = kTarget;
    m_fFlightTime = fFlightTime;
    m_fElapsedFlightTime = 0.0f;
    m_bThrowFlag = bThrowFlag;
    m_bInFlight = true;
    m_fRollTimer.reset();
    // A receiver set before the throw is lost here, so SetCarrier has to be called after it.
    m_pkCarrier = nullptr;
}

// The climb is half the flight time times gravity, plus the height difference over the time. With
// gravity 400, 2 seconds and a target 50 lower, it is 400 - 25 = 375. A flight time of 0 means no
// climb and the time of a free fall; its lower limit keeps the division below from dividing by
// zero when the target is level or higher.
void Ball::ComputeTrajectory(bool bImmediateStep)
{
    m_kGravity.Reset(true);
    const Vec3 kWay = m_kTarget - m_kReleasePoint;
    float fClimb = 0.0f;
    if (m_fFlightTime != 0.0f)
        fClimb = m_fFlightTime * GetGravity() / 2.0f + kWay.y / m_fFlightTime;
    else
        m_fFlightTime =
            std::max(std::sqrt(2.0f * std::max(-kWay.y, 0.0f) / GetGravity()), SHORTEST_FALL_SECONDS);

    m_kVelocity = engine::Flatten(kWay) / m_fFlightTime;
    m_kLaunchVelocity = WithHeight(m_kVelocity, fClimb);
    // The nose is +z, which the pitch about x raises: turning x onto the way ahead flew the ball broadside.
    m_kFlightYaw = engine::RotationY(std::atan2(-kWay.x, kWay.z));
    if (bImmediateStep)
        FlightStep(1.0f / GetApp()->GetFrameRate());
}

void Ball::AttachTo(engine::Node* pkHolder, int iHolderID, const Mat3* pkRotation, const Vec3* pkOffset)
{
    // A quarterback whose model has no ball node has no hand to take the treat: it stays where it is.
    if (!QM_ASSERT(pkHolder))
        return;
    // Taking up a kick or punt moves the line of scrimmage to the field position last stored by
    // PostUpdate, not to the holder's node.
    if (m_eFlightKind != FLIGHT_PASS)
        GameStateManager::GetInstance()->SetLineOfScrimmage(m_kFieldPosition);

    m_spSceneRoot->SetTranslate(pkOffset ? *pkOffset : engine::ZERO);
    m_spSceneRoot->SetRotate(pkRotation ? *pkRotation : engine::IDENTITY);
    pkHolder->AttachChild(m_spSceneRoot);
    m_fRollTimer.reset();
    m_pkCarrier = nullptr;
    m_bHeld = true;
    m_bInFlight = m_bLaunched = m_bThrowFlag = false;
    SetAnimation(GetHoldSequence(m_iKind, iHolderID));
    SoundManager::GetInstance().PostEvent("Stop_Kick_Off");
    SoundManager::GetInstance().PostEvent("Play_Catch");
}

void Ball::MarkKicked(int iKickDirection)
{
    m_iKickDirection = iKickDirection;
    m_eFlightKind = FLIGHT_PLACE_KICK;
    Field().StartGoalPostWatch(GetWorldPosition());
}

void Ball::SetAnimation(int iSequence)
{
    // The actor hears only of a change. The sequence is remembered even without an actor, because
    // Land decides by it.
    if (std::exchange(m_iSequence, iSequence) != iSequence && m_spActor)
        m_spActor->SetTarget(iSequence);
}

void Ball::ClearContacts(int iGroup)
{
    for (int iList = 0; iList < NUM_COLLISION_GROUPS; ++iList)
    {
        if (iGroup == ALL_GROUPS || iGroup == iList)
            m_akContacts[iList].clear();
    }
    m_kObstacleContacts.clear();
}

Vec3 Ball::GetWorldPosition() const
{
    return m_spSceneRoot->GetWorldTranslate();
}
