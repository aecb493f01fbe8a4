/*
 * Flies the ball by adding the velocity that gravity has built up to a launch velocity, then moves
 * the position and pitches the model along the result. While a receiver is set, each step first
 * shifts the target toward his hand and solves the launch velocity anew, so that the arc still
 * ends there. Gravity has to be stepped before the flight, since both the solving and the move use
 * its latest step velocity.
 */
#include "world/Football.h"

#include "characters/Human.h"
#include "engine/scene/Node.h"
#include "match/PlayManager.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"
#include "world/WorldMath.h"
#include "world/field/FieldManager.h"

namespace
{
constexpr float HOMING_NEAREST = 100.0f;
constexpr float HOMING_FARTHEST = 1500.0f;
// The cosine of about 30 degrees, the widest angle between the heading and the target at which the
// pass still bends.
constexpr float HOMING_CONE_COSINE = 0.866f;
constexpr float HOMING_SHARE = 0.1f;       // of the gap to the receiver, a step
constexpr float HOMING_TOP_SPEED = 500.0f; // at which the target may move
constexpr float CATCH_PICK_RISE = 100.0f;
constexpr Vec3 DEAD_BALL_DRIFT(-28.0f, 8.0f, 0.0f); // a frame, as the quarterback sees it
} // namespace

bool Football::Initialize(const engine::Transform& kPlacement)
{
    // This puts gravity's velocity back to zero but leaves it switched on or off as it was.
    m_kGravity.SetAcceleration(-engine::UNIT_Y, GRAVITY);
    return Ball::Initialize(kPlacement);
}

void Football::Integrate(float /*fClock*/, float fStep)
{
    if (m_kGravity.IsActive())
        m_kGravity.Integrate(fStep);
    if (m_bInFlight)
        FlightStep(fStep);
    if (m_bQuarterbackContact && PlayManager::GetInstance()->GetState() == PlayState::PlayDead)
        DriftAwayFromQuarterback();
}

void Football::FlightStep(float fStep)
{
    if (m_pkCarrier)
        HomeInOnReceiver(*m_pkCarrier, fStep);
    m_kVelocity = m_kLaunchVelocity + m_kGravity.GetStepVelocity();
    m_kPosition += m_kVelocity * fStep;

    const float fPitch = std::atan2(m_kVelocity.y, glm::length(engine::Flatten(m_kVelocity)));
    m_spSceneRoot->SetTranslate(m_kPosition);
    m_spSceneRoot->SetRotate(m_kFlightYaw * engine::RotationX(fPitch));
}

void Football::HomeInOnReceiver(const Character& kReceiver, float fStep)
{
    // Distance, heading and speed are all taken on the level, so height plays no part in the time
    // left.
    Vec3 kToTarget = engine::Flatten(m_kTarget - m_kPosition);
    Vec3 kHeading = engine::Flatten(m_kVelocity);
    const float fDistance = engine::Unitize(kToTarget);
    const float fSpeed = engine::Unitize(kHeading);
    if (fDistance < HOMING_NEAREST || fDistance > HOMING_FARTHEST ||
        glm::dot(kToTarget, kHeading) < HOMING_CONE_COSINE)
        return;

    const float fTimeLeft = fDistance / fSpeed;
    // Aims where the hand will be if the receiver keeps his course: with 600 to go at a speed of
    // 300, that is 2 seconds ahead of him.
    const Vec3 kHand =
        kReceiver.GetBallAttachPosition() + kReceiver.GetForward() * kReceiver.m_fCurrentSpeed * fTimeLeft;
    Vec3 kCorrection = engine::Flatten(kHand - m_kTarget);
    const float fGap = engine::Unitize(kCorrection);
    // The share counts per step and the cap per second: a gap of 400 asks for 40, but a step of
    // 0.02 allows only 10.
    m_kTarget += kCorrection * std::min(HOMING_SHARE * fGap, HOMING_TOP_SPEED * fStep);
    m_kTarget.y = FindCatchHeight(kReceiver);

    m_kLaunchVelocity = (m_kTarget - m_kPosition) / fTimeLeft;
    // Adds the climb that makes up for the coming fall. With a gravity of 980 and 2 seconds left
    // the ball drops 1960, so it needs 980 more upward speed. The velocity gravity has already
    // given is taken off, because FlightStep adds it again.
    m_kLaunchVelocity.y += GetGravity() * fTimeLeft / 2.0f - m_kGravity.GetStepVelocity().y;
}

float Football::FindCatchHeight(const Character& kReceiver) const
{
    const float fHandHeight = kReceiver.GetBallAttachPosition().y;
    if (kReceiver.IsOnObstacle() || kReceiver.IsAirborne())
        return fHandHeight;

    // Beyond the edge of the terrain the receiver's own footing stands in for the ground: the raised
    // point itself would lift the target again on every frame, and the pass would climb away.
    const FieldManager& kField = *WorldManager::GetInstance()->GetFieldManager();
    float fGround = kReceiver.GetPosition().y;
    kField.PickTerrain(nullptr, Raised(m_kTarget, CATCH_PICK_RISE), 0.0f, fGround);
    // Keeps the hand's height above the feet but sets it on the ground at the target: ground 20,
    // hand 150 and feet 10 give 160.
    return fGround + fHandHeight - kReceiver.GetPosition().y;
}

// Shifts only the model; m_kPosition stays as the flight left it.
void Football::DriftAwayFromQuarterback()
{
    if (const Human* pkQuarterback = WorldManager::GetInstance()->GetOffenseTeam()->GetQuarterback())
        m_spSceneRoot->SetTranslate(GetWorldPosition() + pkQuarterback->GetRotation() * DEAD_BALL_DRIFT);
}
