// The end of a play: a slow circle round whoever ended it, which takes care not to turn into a wall.
#include "world/camera/CameraManager.h"

#include "characters/Human.h"
#include "world/camera/CameraViews.h"

#include <algorithm>

using namespace CameraViews;

namespace
{
constexpr float WALL_RANGE_SCALE = 1.5f; // of the circle's final radius
// World units, unlike the range above, which grows with the tuned radius.
constexpr float WALL_BEHIND_RANGE = 1000.0f;
constexpr float SIDE_WALL_TURN_SCALE = 0.25f;
constexpr float END_WALL_TURN_SCALE = 0.125f;
} // namespace

void CameraManager::UpdateTackleCamera(float fStep)
{
    UpdateFollowMode(fStep, true);
}

// The focus is cleared first, so without a carrier the centre is the ball's out-of-bounds point,
// or its position if it has none. The circle then does not advance: the camera eases toward
// targets left from before.
void CameraManager::UpdateOutOfBoundsCamera(float fStep)
{
    m_pkFocus = nullptr;
    const bool bCarried = World().GetBallCarrier() != nullptr;
    if (const Ball* pkBall = World().GetFootball(); pkBall && !bCarried)
        m_kOrbit.kFallbackPoint = pkBall->GetOutOfBoundsPoint().value_or(pkBall->GetPosition());
    UpdateFollowMode(fStep, bCarried);
}

void CameraManager::UpdateFieldGoalCamera(float fStep)
{
    // The flight view stays on while the hold runs. On the frame it reaches zero, the reset flag
    // is set by hand, because the play state has not just begun and the orbit would otherwise
    // start from stale values.
    if (m_kFlight.fFieldGoalHold > 0.0f)
    {
        m_kFlight.fFieldGoalHold = std::max(0.0f, m_kFlight.fFieldGoalHold - fStep);
        if (m_kFlight.fFieldGoalHold > 0.0f)
            return UpdatePtrModeBallInAir(fStep);
        m_bReset = true;
    }
    m_pkFocus = World().GetOffenseTeam()->GetQuarterback();
    UpdateFollowMode(fStep, true);
}

void CameraManager::UpdateFollowMode(float fStep, bool bAdvance)
{
    Field().SetCameraPick(FieldManager::CAMERA_PICK_FIELD, DIRECTION_NONE);
    if (World().GetBallCarrier())
        m_pkFocus = World().GetBallCarrier();
    // The focus outlives the carry, so the circle stays on the last carrier once nobody holds the
    // ball.
    const Vec3 kCentre = m_pkFocus ? m_pkFocus->GetPosition() : m_kOrbit.kFallbackPoint;
    if (m_bReset)
        StartOrbit(kCentre);
    if (bAdvance)
        AdvanceOrbit(fStep, kCentre);
    ClampTargetToGround();
    EaseToTargets(fStep);
}

void CameraManager::StartOrbit(const Vec3& kCentre)
{
    const FieldCoord kSpot = Field().WorldToFieldCoordCore(kCentre);
    const float fRange = WALL_RANGE_SCALE * Tuning().m_fTD_ZoomMaxDist;
    const bool bNorthward = World().GetTeam(World().GetSideWithBall())->GetPlayDirection() == DIRECTION_NORTH;

    m_kOrbit.bWallBehind = Field().IsEndWallNear(kSpot, WALL_BEHIND_RANGE, !bNorthward);
    m_kOrbit.fTurnScale = 1.0f;
    // An end wall outranks a side wall and gives the slowest turn. With a tuned rate of 20 degrees
    // a second, the camera turns 2.5 near an end wall, 5 near a side wall and 20 in the open.
    if (m_kOrbit.bWallBehind || Field().IsEndWallNear(kSpot, fRange, bNorthward))
        m_kOrbit.fTurnScale = END_WALL_TURN_SCALE;
    else if (Field().IsLeftWallNear(kSpot, fRange) || Field().IsRightWallNear(kSpot, fRange))
        m_kOrbit.fTurnScale = SIDE_WALL_TURN_SCALE;
    // The sign picks the direction of turn: a spot in the lower lateral half is negated when play
    // runs north, and one in the upper half when it does not.
    if ((kSpot.fLateral < FIELD_WIDTH / 2.0f) == bNorthward)
        m_kOrbit.fTurnScale = -m_kOrbit.fTurnScale;

    // Direction and radius come from where the camera stands now, so the circle begins there.
    const Vec3 kOffset = engine::Flatten(m_kPose.kLocation - kCentre);
    m_kOrbit.kDirection = engine::Normalize(kOffset);
    m_kOrbit.fDistance = glm::length(kOffset);
    m_fTransitionSpeed = Tuning().m_fTD_TransitionSpeedFactor;
}

void CameraManager::AdvanceOrbit(float fStep, const Vec3& kCentre)
{
    const CameraTuningData& kTuning = Tuning();
    const float fTurn = engine::ToRadians(kTuning.m_fTD_TurnRate) * m_kOrbit.fTurnScale * fStep;
    m_kOrbit.kDirection = engine::RotationY(fTurn) * m_kOrbit.kDirection;
    m_kOrbit.fDistance =
        std::min(kTuning.m_fTD_ZoomMaxDist, m_kOrbit.fDistance + fStep * kTuning.m_fTD_ZoomRate);

    const bool bTackle = CurrentPlayState() == PlayState::Tackle;
    // With a wall behind, the target keeps the height it had.
    const float fHeight = m_kOrbit.bWallBehind
                              ? m_kTarget.kLocation.y
                              : kCentre.y + (bTackle ? kTuning.m_fTackle_DistAbove : kTuning.m_fTD_DistAbove);
    m_kTarget.kLocation = WithHeight(kCentre + m_kOrbit.kDirection * m_kOrbit.fDistance, fHeight);
    m_kTarget.kViewpoint =
        Raised(kCentre, bTackle ? kTuning.m_fTackle_ViewPivotYdelta : kTuning.m_fTD_ViewPivotYdelta);
}
