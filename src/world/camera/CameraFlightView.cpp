// While the ball is in the air or on the ground: passes, kicks, deflections and loose balls.
#include "world/camera/CameraManager.h"

#include "characters/Dog.h"
#include "characters/Human.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/scene/Node.h"
#include "world/camera/CameraViews.h"

#include <algorithm>
#include <cfloat>

using namespace CameraViews;

namespace
{
// Transition speeds are the share of the remaining way that EaseToTargets covers in a frame of
// 1/FRAMES_PER_SECOND: 0.4 closes 40 percent of the gap, 0.03 only 3 percent.
constexpr float KICKOFF_SPEED = 0.4f;
constexpr float LOOSE_BALL_SPEED = 0.03f;
constexpr float NEAR_TARGET_YARDS = 15.0f;

/// The unit vector from a point back toward the offense's own end.
Vec3 GetBackwardDirection(const Vec3& kPoint)
{
    // The probe's length drops out in the normalizing; only the direction of the step along the
    // field is kept.
    constexpr float PROBE_YARDS = 5.0f;
    return engine::Normalize(
        MoveAlongField(kPoint, -PROBE_YARDS, World().GetOffenseTeam()->GetPlayDirection()) - kPoint);
}

// In these two states no new flight is started, even on a reset, and FollowPass is not used.
bool IsPuntedOrDead()
{
    return CurrentPlayState() == PlayState::PuntedBall || CurrentPlayState() == PlayState::PlayDead;
}
} // namespace

// Each call sets m_kTarget first, then lifts it off the ground, then eases the pose toward it;
// easing before the clamp would let the camera sink into the terrain for a frame.
void CameraManager::UpdatePtrModeBallInAir(float fStep)
{
    Ball& kBall = *World().GetFootball();
    if (IsHoldingForExtraPoint(fStep, kBall))
        return UpdatePtrModeQbMode(fStep);
    // With the largest float as the last distance, the first comparison in FollowPass can't take
    // the ball for one that is drawing away.
    if (m_bReset)
        m_kFlight.fLastBallDistance = FLT_MAX;

    const Human* pkQuarterback = FindQuarterback();
    QM_ASSERT_AS(kBall.GetSceneRoot(), "pkBall->GetCharacterRoot()");
    if (pkQuarterback)
        Field().SetCameraPick(FieldManager::CAMERA_PICK_POINTER, pkQuarterback->GetPlayDirection());
    // Null when there is no quarterback or he has no target, so the code that follows tests it
    // before use.
    m_pkFocus = pkQuarterback ? pkQuarterback->GetTargetReceiver() : nullptr;
    // A flight that starts has set its own target, so following waits until the next frame. When
    // StartFlight declines, FollowFlight supplies the target in this same frame.
    if (!m_bReset || IsPuntedOrDead() || !StartFlight(kBall, pkQuarterback))
        FollowFlight(fStep, kBall);
    ClampTargetToGround();
    EaseToTargets(fStep);
    // Asked for after this frame's easing, so it is the next EaseToTargets that jumps straight to
    // its target.
    if (kBall.GetFlightKind() == Ball::FLIGHT_PLACE_KICK)
        RequestSnap();
}

// Runs the hold down for a place kick and returns true while time is left. With 0.05 left and
// steps of 0.02, two calls return true (0.03, 0.01) and the third ends the hold. A ball of another
// flight kind cancels it at once.
bool CameraManager::IsHoldingForExtraPoint(float fStep, const Ball& kBall)
{
    float& fHold = m_kQuarterbackView.fExtraPointHold;
    if (kBall.GetFlightKind() == Ball::FLIGHT_PLACE_KICK && fHold != 0.0f)
    {
        fHold -= fStep;
        if (fHold > 0.0f)
            return true;
        // The reset from the state change was cleared at the end of an earlier Update, while the
        // hold was still running. Without a new one StartPlaceKickFlight would be skipped and
        // FollowPlaceKick would work with old directions.
        m_bReset = true;
    }
    fHold = 0.0f;
    return false;
}

// Returns false when there is nothing to start, and the caller then follows the ball instead. The
// transition speed is set even then; kickoffs and place kicks replace it with their own.
bool CameraManager::StartFlight(const Ball& kBall, const Character* pkQuarterback,
                                const std::source_location& kView)
{
    m_fTransitionSpeed = Tuning().m_fThrowTransitionSpeedFactor;
    // In its other states a kickoff is only followed, so a later reset doesn't restart a blend
    // that is under way.
    if (IsKickoff() && CurrentPlayState() != PlayState::BallPassed)
        return false;

    if (IsKickoff())
        StartKickoffFlight(kBall, kView);
    else if (kBall.GetFlightKind() == Ball::FLIGHT_PLACE_KICK)
        StartPlaceKickFlight();
    // A throw is followed from where the quarterback stood; with nobody there it is followed as it flies.
    else if (pkQuarterback)
        StartPassFlight(kBall, *pkQuarterback);
    else
        return false;
    ClampToSidelines(m_kTarget.kLocation);
    return true;
}

void CameraManager::StartKickoffFlight(const Ball& kBall, const std::source_location& kView)
{
    const Character* pReceiver = m_pkFocus;
    // With nobody to receive the kick the ball stands in for him, facing the offense's own end.
    const Vec3 kReceiverPosition =
        QM_ASSERT_FOR(kView, pReceiver) ? pReceiver->GetPosition() : kBall.GetWorldPosition();
    // Only the distance across the field counts here. A landing point at 30 and a receiver at 20
    // are 10 apart, under the limit of 15, so AimAtKickoffLanding frames both.
    const float fYardsAside = Field().WorldToFieldCoordCore(kBall.GetTargetPoint()).fLateral -
                              Field().WorldToFieldCoordCore(kReceiverPosition).fLateral;

    m_kFlight.kVelocity = Vec3(0.0f);
    m_kFlight.kTarget = kBall.GetTargetPoint();
    ClampToSidelines(m_kFlight.kTarget);
    // Taken once and reused for the whole kick, so a receiver who turns while he waits doesn't
    // swing the camera round.
    m_kFlight.kReceiverFacing =
        pReceiver ? pReceiver->GetRotation()[2] : GetBackwardDirection(kReceiverPosition);
    m_kFlight.bReceiverNearTarget = std::abs(fYardsAside) < NEAR_TARGET_YARDS;
    // Only the viewpoint moves to the ball; the location stays where the previous view left it and
    // becomes the start of the blend below.
    m_kTarget.kViewpoint = kBall.GetWorldPosition();
    // Without its authored move a kickoff blends from where the camera stood, not from the world's origin.
    m_kFlight.kBlendStart = m_kTarget;
    m_kFlight.kBlendEnd = m_kTarget;
    m_kFlight.fBlendStartTime = 0.0f;
    m_fTransitionSpeed = KICKOFF_SPEED;
    RequestSnap();
}

// Puts the camera beyond the posts, looking back at the kick, and stores the two level axes that
// FollowPlaceKick splits its line of sight into.
void CameraManager::StartPlaceKickFlight()
{
    const int iDirection = World().GetOffenseTeam()->GetPlayDirection();
    const GoalPostData& kPosts = Field().GetGoalPosts(iDirection != DIRECTION_SOUTH);
    const Vec3 kGoal = (kPosts.leftUpright + kPosts.rightUpright) / 2.0f;
    const Vec3 kBehindPosts = MoveAlongField(kGoal, Tuning().m_fFieldGoalDistBack, iDirection);

    // Runs from the camera's spot to the goal, so it points back at the kicker, against the ball's
    // travel.
    m_kFlight.kKickForward = engine::Normalize(engine::Flatten(kGoal - kBehindPosts));
    m_kFlight.kKickSide = glm::cross(engine::UNIT_Y, m_kFlight.kKickForward);
    m_kTarget.kLocation = WithHeight(kBehindPosts, Tuning().m_fFieldGoalDistAbove * UNITS_PER_YARD);
    m_fTransitionSpeed = 1.0f;
}

// The camera starts above the quarterback and looks at the landing point. Its velocity is fixed
// here and FollowPass only adds it up. With a target 600 units away, a travel ratio of 0.5 and 2
// seconds in the air, it moves at 150 units a second.
void CameraManager::StartPassFlight(const Ball& kBall, const Character& kQuarterback)
{
    const CameraTuningData& kTuning = Tuning();
    const Vec3 kStart = kQuarterback.GetPosition();
    m_kFlight.kTarget = kBall.GetTargetPoint();
    m_kFlight.kVelocity = Vec3(0.0f);
    // A ball with no time in the air gives the camera no speed along its flight, not an endless one.
    if (kBall.GetFlightTime() != 0.0f)
        m_kFlight.kVelocity =
            (m_kFlight.kTarget - kStart) * kTuning.m_fInAirTravelRatio / kBall.GetFlightTime();
    // Camera data without a climb time leaves the camera at its starting height instead of flinging it up.
    if (kTuning.m_fInAirClimbTime != 0.0f)
        m_kFlight.kVelocity.y +=
            (kTuning.m_fInAirMaxHeight - kTuning.m_fInAirMinHeight) / kTuning.m_fInAirClimbTime;
    m_kTarget = {Raised(kStart, kTuning.m_fInAirMinHeight),
                 Raised(m_kFlight.kTarget, kTuning.m_fViewpointHeight)};
}

// The order of the tests decides: a place kick comes first, and a kickoff never reaches the cases
// for deflections or passes. Once FollowPass marks the ball as touched down, the next call falls
// through to FollowLooseBall, unless the ball is launched with a receiver in focus.
void CameraManager::FollowFlight(float fStep, Ball& kBall)
{
    if (kBall.GetFlightKind() == Ball::FLIGHT_PLACE_KICK)
        FollowPlaceKick(kBall);
    else if (IsKickoff())
        FollowKickoff(fStep, kBall);
    // A ball tipped up when nobody was thrown to is followed as any other ball, not from behind no one.
    else if (kBall.IsLaunched() && m_pkFocus)
        FollowDeflection(*m_pkFocus);
    else if (!IsPuntedOrDead() && !kBall.HasTouchedDown())
        FollowPass(fStep, kBall);
    else
        FollowLooseBall(kBall);
}

void CameraManager::FollowPlaceKick(const Ball& kBall)
{
    constexpr float SIDEWAYS_DAMPING = 0.75f;
    constexpr float NEAREST_SIGHT = 400.0f;

    Vec3 kSight = kBall.GetWorldPosition() - m_kTarget.kLocation;
    // Takes away three quarters of the sideways part, so a ball 40 units off the middle turns the
    // view by only 10.
    kSight -= SIDEWAYS_DAMPING * glm::dot(kSight, m_kFlight.kKickSide) * m_kFlight.kKickSide;
    // Keeps the point looked at at least 400 units ahead. A forward part of 100 gets 300 added,
    // and one of -50 gets 450, so the camera doesn't whip round when the ball flies over it.
    kSight +=
        std::max(0.0f, NEAREST_SIGHT - glm::dot(kSight, m_kFlight.kKickForward)) * m_kFlight.kKickForward;
    // Limits the downward look to the height the camera was given, so it doesn't aim below the
    // field.
    kSight.y = std::max(kSight.y, -Tuning().m_fFieldGoalDistAbove * UNITS_PER_YARD);
    m_kTarget.kViewpoint = m_kTarget.kLocation + kSight;

    // Refilled on every call until the result is in, so the hold is still full when the state
    // changes.
    if (CurrentPlayState() != PlayState::FGSuccess && CurrentPlayState() != PlayState::FGFail)
        m_kFlight.fFieldGoalHold = Tuning().m_fExtraInAirCameraTime;
}

// Runs in up to three stages: while an authored move plays, the blend's start is kept near the
// ball; after that the camera blends toward the landing view; once the ball is down or its time is
// up, it follows the carrier, or the ball if there is none.
void CameraManager::FollowKickoff(float fStep, const Ball& kBall)
{
    constexpr float TAKE_OVER_DISTANCE_SCALE = 1.5f;

    const Vec3 kBallPosition = kBall.GetWorldPosition();
    if (IsMayaCameraActive())
    {
        const Vec3 kBackward = engine::Normalize(engine::Flatten(GetBackwardDirection(kBallPosition)));
        const float fDistance = Tuning().m_fDogDistBehind * TAKE_OVER_DISTANCE_SCALE;
        // Subtracting the backward direction puts the camera downfield of the ball, looking back
        // at it. The start time grows along with the move, so the blend begins when the move ends.
        m_kFlight.kBlendStart = {kBallPosition - kBackward * fDistance, kBallPosition};
        m_kFlight.fBlendStartTime += fStep;
        RequestSnap();
    }

    if (kBall.GetFlightTime() < kBall.GetElapsedFlightTime() || kBall.HasTouchedDown())
    {
        const Character* pkCarrier = World().GetBallCarrier();
        const Vec3 kFocus = pkCarrier ? pkCarrier->GetPosition() : kBallPosition;
        m_fTransitionSpeed = Tuning().m_fThrowTransitionSpeedFactor;
        m_kTarget = {GetDogViewLocation(kFocus, m_kFlight.kReceiverFacing), kFocus};
    }
    else
    {
        // The blend ends the settling time before the landing. With a flight of 4 seconds, 1 to
        // settle and a start at 1, it lasts 2 seconds and is half done at 2.
        const float fSettled = kBall.GetFlightTime() - Tuning().m_fKickoffEndSettleInTime;
        const float fDuration = fSettled - m_kFlight.fBlendStartTime;
        // A blend with no time left to run has arrived, rather than being divided by nothing.
        const bool bArrived = kBall.GetElapsedFlightTime() > fSettled || fDuration == 0.0f;
        const float fBlend =
            bArrived ? 1.0f : (kBall.GetElapsedFlightTime() - m_kFlight.fBlendStartTime) / fDuration;
        // Worked out anew each frame because the receiver keeps running; it has to come before the
        // mix, which reads kBlendEnd.
        AimAtKickoffLanding(kBall);
        m_kTarget = {glm::mix(m_kFlight.kBlendStart.kLocation, m_kFlight.kBlendEnd.kLocation, fBlend),
                     glm::mix(m_kFlight.kBlendStart.kViewpoint, m_kFlight.kBlendEnd.kViewpoint, fBlend)};
    }
    ClampToSidelines(m_kTarget.kLocation);
}

void CameraManager::AimAtKickoffLanding(const Ball& kBall)
{
    FieldCoord kLanding = Field().WorldToFieldCoordCore(kBall.GetTargetPoint());
    float fHeight = kBall.GetTargetPoint().y;
    if (m_pkFocus && m_kFlight.bReceiverNearTarget)
    {
        // Show both the returner and the spot, from behind whichever is deeper.
        const FieldCoord kReceiver = Field().WorldToFieldCoordCore(m_pkFocus->GetPosition());
        // Someone returning south starts from the north, so the greater longitudinal value is the
        // deeper one: of 95 and 90, the camera takes 95.
        const bool bReturningSouth =
            World().GetTeam(World().GetSideWithBall())->GetPlayDirection() == DIRECTION_SOUTH;
        const auto [fSouth, fNorth] = std::minmax({kLanding.fLongitudinal, kReceiver.fLongitudinal});
        kLanding = {(kLanding.fLateral + kReceiver.fLateral) / 2.0f, bReturningSouth ? fNorth : fSouth};
        fHeight = std::max(fHeight, m_pkFocus->GetPosition().y);
    }
    const Vec3 kViewpoint = WithHeight(Field().FieldToWorld(kLanding), fHeight);
    m_kFlight.kBlendEnd = {GetDogViewLocation(kViewpoint, m_kFlight.kReceiverFacing), kViewpoint};
}

void CameraManager::FollowDeflection(const Character& kReceiver)
{
    constexpr float DISTANCE_SCALE = 0.7f;
    constexpr float UPWARD_SHARE = 0.35f;

    Vec3 kHeading = engine::Normalize(GetDownfieldDirection(kReceiver) * Tuning().m_fDogDownfieldDist);
    // On defense the level heading is turned round while its height is kept.
    if (kReceiver.GetTeam()->IsOnDefense())
        kHeading = WithHeight(-kHeading, kHeading.y);
    m_kTarget = {GetDogViewLocation(kReceiver.GetPosition(), kHeading, DISTANCE_SCALE),
                 kReceiver.GetPosition()};
    ClampToSidelines(m_kTarget.kLocation);
    // Softens an upward look: a camera at 200 with its subject at 300 aims at 235.
    if (m_kTarget.kViewpoint.y > m_kTarget.kLocation.y)
        m_kTarget.kViewpoint.y = glm::mix(m_kTarget.kLocation.y, m_kTarget.kViewpoint.y, UPWARD_SHARE);
}

// Looks at the landing point rather than the ball, and moves by the velocity that StartPassFlight
// set.
void CameraManager::FollowPass(float fStep, Ball& kBall)
{
    m_kTarget.kLocation += m_kFlight.kVelocity * fStep;
    m_kTarget.kLocation.y = std::min(m_kTarget.kLocation.y, m_kFlight.kTarget.y + Tuning().m_fInAirMaxHeight);
    ClampToSidelines(m_kTarget.kLocation);
    m_kTarget.kViewpoint = kBall.GetTargetPoint();

    // A ball that draws away from its target has sailed past it.
    const float fDistance = glm::distance(kBall.GetWorldPosition(), kBall.GetTargetPoint());
    // Stores the new distance and compares it with the one before. Distances of 120, 80 and 85
    // mark the ball as down on the third call.
    if (fDistance > std::exchange(m_kFlight.fLastBallDistance, fDistance))
        kBall.SetTouchedDown(true);
}

void CameraManager::FollowLooseBall(const Ball& kBall)
{
    const Character* pkCarrier = World().GetBallCarrier();
    const Vec3 kFocus = pkCarrier ? pkCarrier->GetBallAttachPosition() : kBall.GetWorldPosition();
    m_kTarget.kViewpoint = kFocus;
    // During a punt the camera stays where it is and only turns to the ball.
    if (CurrentPlayState() == PlayState::PuntedBall)
        return;

    // The backward direction is negated, so the camera looks downfield from the offense's side.
    m_kTarget.kLocation = GetDogViewLocation(kFocus, -engine::Flatten(GetBackwardDirection(kFocus)));
    ClampToSidelines(m_kTarget.kLocation);
    m_fTransitionSpeed = LOOSE_BALL_SPEED;
}
