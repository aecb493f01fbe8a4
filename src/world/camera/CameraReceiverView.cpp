// The remote schemes' view of a run: close behind the dog, leading his turns and drawing back under pressure.
#include "world/camera/CameraManager.h"

#include "Obstacle/ObstacleManager.h"
#include "core/framework/QmDebugSystem.h"
#include "world/camera/CameraViews.h"

#include <algorithm>
#include <cfloat>

using namespace CameraViews;

namespace
{
// About 1.3 degrees; a faster turn adds no further offset.
constexpr float MAX_TURN_SINE = 0.0234f; // a frame
constexpr float TURN_OFFSET_SCALE = -1000.0f;
constexpr float MIN_ZOOM = 0.5f;

Character* FindUserCharacter(TeamManager::Lineup kLineup)
{
    const auto kFound = std::ranges::find_if(kLineup, [](const Character* pkPlayer)
                                             { return pkPlayer && pkPlayer->IsUserControlled(); });
    return kFound != kLineup.end() ? *kFound : nullptr;
}

// A user's character is preferred to the ball carrier, and the result is null when there is
// neither. The default argument records the caller, so a failed check is reported in its name.
Character* FindFocus(const std::source_location& kView = std::source_location::current())
{
    const TeamManager* pOffTeam = World().GetOffenseTeam();
    if (!QM_ASSERT_FOR(kView, pOffTeam))
        return nullptr;
    Character* pkFocus = FindUserCharacter(World().GetDefenseTeam()->GetOffenseLineup());
    if (!pkFocus)
        pkFocus = FindUserCharacter(pOffTeam->GetDefenseLineup());
    return pkFocus ? pkFocus : World().GetBallCarrier();
}

/// The full distance while a defender or an obstacle is near.
float GetPressureZoom(const Vec3& kPosition)
{
    float fDistance = FLT_MAX;
    World().GetDefenseTeam()->FindNearestPlayer(fDistance, kPosition.x, kPosition.z);
    fDistance = std::min(fDistance, ObstacleManager::GetInstance()->GetDistanceToNearestObstacle(kPosition));
    // This jumps between two values at the threshold; AimBehindReceiver smooths the change.
    return fDistance < Tuning().m_fReceiverDefenderReactDist ? 1.0f : Tuning().m_fReceiverNoDefendersScale;
}

/// The camera rises when the ground ahead falls away.
float GetGroundLift(const Vec3& kPosition, const Vec3& kFacing)
{
    // Starting at the dog's own height means that a pick which finds nothing gives no drop. With
    // the dog at 100, the ground ahead at 60 and a share of 0.5, the lift is 20 before clamping.
    // Rising ground gives a negative value, held at the minimum.
    float fGround = kPosition.y;
    Field().PickCameraHeight(kPosition + kFacing * Tuning().m_fDogTerrainCheckLead * UNITS_PER_YARD, fGround,
                             true, false);
    return glm::clamp((kPosition.y - fGround) * Tuning().m_fDogGndAdjPct, Tuning().m_fDogGndAdjMin,
                      Tuning().m_fDogGndAdjMax);
}
} // namespace

void CameraManager::UpdateBallReceiverPossession(float fStep)
{
    Field().SetCameraPick(FieldManager::CAMERA_PICK_IR, DIRECTION_NONE);
    if (const Character* pkFocus = FindFocus())
    {
        if (m_bReset)
        {
            m_fTransitionSpeed = Tuning().m_fCatchTransitionSpeedFactor;
            m_kReceiverView.fZoom = GetPressureZoom(pkFocus->GetPosition());
            m_kReceiverView.fJukeTimer = 0.0f;
            // Seeding the previous rotation makes the first turn zero. One left from an earlier
            // run would read as a sudden turn and throw the camera sideways.
            m_kReceiverView.kPreviousRotation = pkFocus->GetRotation();
        }
        if (m_kReceiverView.fJukeTimer > 0.0f)
        {
            // The axis is the line of sight before this frame's easing, and it is taken anew on
            // each frame while the timer runs.
            m_kReceiverView.kJukeAxis = engine::Normalize(m_kPose.kViewpoint - m_kPose.kLocation);
            m_kReceiverView.fJukeTimer = std::max(0.0f, m_kReceiverView.fJukeTimer - fStep);
        }
        AimBehindReceiver(fStep, *pkFocus);
    }
    ClampTargetToGround();
    EaseToTargets(fStep);
}

void CameraManager::AimBehindReceiver(float fStep, const Character& kFocus)
{
    const CameraTuningData& kTuning = Tuning();
    const Vec3& kPosition = kFocus.GetPosition();
    const Mat3& kRotation = kFocus.GetRotation();
    const Mat3 kPrevious = std::exchange(m_kReceiverView.kPreviousRotation, kRotation);
    // For rotations about the vertical axis this is the sine of the previous angle minus the
    // current one. The negative scale turns it round, so a turn of 1 degree in a frame gives about
    // 17.5, and the clamp stops it at 23.4 either way.
    const float fTurnSine = kPrevious[2].z * kRotation[0].z - kRotation[2].z * kPrevious[0].z;
    const float fTurn = TURN_OFFSET_SCALE * std::clamp(fTurnSine, -MAX_TURN_SINE, MAX_TURN_SINE);

    const Vec3 kLead(fTurn * kTuning.m_fRcvrTurningViewpointOffset, 0.0f,
                     kTuning.m_fDogViewPointLead * UNITS_PER_YARD);
    m_kTarget.kViewpoint = Raised(kPosition + kRotation * kLead, kTuning.m_fViewpointHeight);

    const bool bSprinting = kFocus.GetSpeedClass(kFocus.m_fCurrentSpeed) == SPEED_SPRINTING;
    const float fHeight = (kTuning.m_fDogViewPivotYdelta + GetGroundLift(kPosition, kRotation[2])) *
                          (bSprinting ? kTuning.m_fRcvrSprintHeightScale : 1.0f) *
                          (m_kReceiverView.bCarrierInBigJump ? kTuning.m_fRcvrJumpHeightScale : 1.0f);
    // The floor keeps the sprint scale from drawing the camera in closer than half the full
    // distance.
    const float fWantedZoom =
        std::max(MIN_ZOOM, GetPressureZoom(kPosition) * (bSprinting ? kTuning.m_fRcvrSprintZoomScale : 1.0f));
    // Closes a share of the gap: in a step of one frame, with a rate of 0.1, a zoom of 1.0 heading
    // for 0.6 becomes 0.96.
    m_kReceiverView.fZoom += fStep * FRAMES_PER_SECOND * (fWantedZoom - m_kReceiverView.fZoom) *
                             kTuning.m_fReceiverDefenderScaleChangeRate;

    // The zoom scales the whole offset, so height and sideways shift shrink along with the
    // distance and the viewing angle is kept.
    const Vec3 kOffset(fTurn * kTuning.m_fRcvrTurningLocOffset, fHeight, -kTuning.m_fDogDistBehind);
    m_kTarget.kLocation = kPosition + kRotation * (kOffset * m_kReceiverView.fZoom);
}
