/*
 * Owns the single camera manager and drives the game camera through each frame. Update reads the
 * messages, lets the play state choose a view, and that view fills m_kTarget; EaseToTargets then
 * moves m_kPose toward it and ApplyPose hands the pose to the engine. m_bReset tells a view to
 * start afresh and lasts until the end of one Update, while m_bSnap waits for the next easing.
 * Initialize has to run before Update, because it creates the cameras that the other steps use.
 */
#include "world/camera/CameraManager.h"

#include "core/app/PCVarnelApp.h"
#include "core/framework/ManagerLog.h"
#include "core/framework/MessageDispatcher.h"
#include "core/framework/QmDebugSystem.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Controller.h"
#include "engine/scene/Node.h"
#include "input/InputManager.h"
#include "world/camera/CameraMessageData.h"
#include "world/camera/CameraViews.h"

#include <algorithm>

using namespace CameraViews;

namespace
{
constexpr float LENS_HALF_HEIGHT = 0.37f;
constexpr float LENS_ASPECT = 1.5f; // on a standard display
constexpr float NEAR_PLANE = 10.0f;
constexpr float FAR_PLANE = 90000.0f;
constexpr CameraPose START_POSE{{0.0f, 500.0f, 0.0f}, {0.0f, 500.0f, 100.0f}};
constexpr float LISTENER_HEIGHT = 200.0f;
constexpr const char* HANDLE_MESSAGES = "CameraManager::HandleMessages";

std::unique_ptr<CameraManager> gs_pkInstance;

bool IsPointerScheme()
{
    return InputManager::GetInstance().GetControlScheme() == CONTROL_SCHEME_POINTER;
}

/// Whether the message is about the ball carrier.
bool IsAboutBallCarrier(const MessageData* pkData)
{
    // The cast gives null both for missing data and for data of another type; either is reported
    // and counts as not about the carrier.
    const auto* pkCameraData = dynamic_cast<const CameraMessageData*>(pkData);
    if (!pkCameraData)
        QM_REPORT_IN(HANDLE_MESSAGES, "Camera message w/o CameraMessageData");
    return pkCameraData && pkCameraData->m_pkCharacter == World().GetBallCarrier();
}

void CheckObstacleMessage(const MessageData* pkData, const char* pcMessage)
{
    if (!pkData || !dynamic_cast<const Character*>(pkData->m_pkSender))
        QM_REPORT_IN(HANDLE_MESSAGES, "Handling %s in camera: not sent by a character", pcMessage);
}
} // namespace

// Returns forward, up and right as columns, with right always level so the picture never rolls. A
// sight of (0, -300, 400) has a run of 400 and a slope of (0.8, -0.6), so forward is (0, -0.6,
// 0.8).
Mat3 CameraPose::GetRotation() const
{
    constexpr float TOO_SHORT = 0.0001f;

    const Vec3 kSight = kViewpoint - kLocation;
    const float fRun = glm::length(engine::Flatten(kSight));
    // Straight up or down there is no heading to normalize, so z stands in for it and the division
    // by zero is avoided.
    const Vec3 kHeading = fRun < TOO_SHORT ? Vec3(0.0f, 0.0f, 1.0f) : engine::Flatten(kSight) / fRun;
    const bool bNoSight = fRun < TOO_SHORT && std::abs(kSight.y) < TOO_SHORT;
    const Vec2 kSlope = bNoSight ? Vec2(0.0f, 1.0f) : glm::normalize(Vec2(fRun, kSight.y));

    const Vec3 kForward = kHeading * kSlope.x + engine::UNIT_Y * kSlope.y;
    const Vec3 kRight = glm::cross(kHeading, engine::UNIT_Y);
    return Mat3(kForward, glm::cross(kRight, kForward), kRight);
}

CameraManager::CameraManager() = default;
CameraManager::~CameraManager() = default;

// Makes the manager on first use without initializing it. After Terminate, another call makes a
// fresh one that needs Initialize again.
CameraManager* CameraManager::GetInstance()
{
    if (!gs_pkInstance)
    {
        gs_pkInstance.reset(new CameraManager);
        ManagerLog::NoteMade("CameraManager");
    }
    return gs_pkInstance.get();
}

bool CameraManager::Initialize()
{
    m_spGameCamera = MakeRef<engine::Camera>();
    m_spActiveCamera = m_spGameCamera;
    m_spGameCamera->SetFrustum(GetGameFrustum());
    m_bReset = true;
    m_kPose = START_POSE;
    // Needs the game camera made above, and gives it a valid transform before it is registered for
    // sound.
    ApplyPose();
    SoundManager::GetInstance().RegisterObject(m_spGameCamera.Get());

    if (engine::Node* pkRoot = World().GetRoot())
        m_spCameraGroup = pkRoot->FindByName("QmCameraGroup");
    CameraTuningData::Initialize();
    return true;
}

void CameraManager::Terminate()
{
    // Ends only a manager that exists: asking for it here would make one, only to end it.
    if (!gs_pkInstance)
        return;
    // The move is ended and the camera unregistered while the manager still holds them; the reset
    // then destroys it.
    gs_pkInstance->EndMayaCamera();
    SoundManager::GetInstance().UnregisterObject(gs_pkInstance->m_spGameCamera);
    gs_pkInstance.reset();
}

float CameraManager::GetDisplayWidening()
{
    return GetApp()->GetAspect() / QmGameShell::STANDARD_ASPECT;
}

engine::Frustum CameraManager::GetGameFrustum()
{
    // Height is fixed and width follows the display: 0.37 * 1.5 gives 0.555 on a standard one, and
    // a wider display sees more at the sides.
    const float fHalfWidth = LENS_HALF_HEIGHT * LENS_ASPECT * GetDisplayWidening();
    return {-fHalfWidth, fHalfWidth, LENS_HALF_HEIGHT, -LENS_HALF_HEIGHT, NEAR_PLANE, FAR_PLANE};
}

void CameraManager::Update(float fStep)
{
    // Comes first because a message can start or stop an authored move, which the next test
    // depends on.
    HandleMessages();
    if (IsMayaCameraActive())
        UpdateMayaCamera();
    Field().HideDebugPillars();
    // Or-ed in, so a reset raised before this call, as by Initialize, isn't lost when the state is
    // unchanged.
    m_bReset |= PlayManager::GetInstance()->HasStateChanged();

    const GameStateManager& kMatch = *GameStateManager::GetInstance();
    if (kMatch.GetState() == MatchState::PlayInProgress)
    {
        if (kMatch.HasStateChanged())
            m_spActiveCamera->SetFrustum(GetGameFrustum());
        // Runs during an authored move as well, which keeps the game camera's own pose up to date
        // for when the move ends.
        UpdateView(fStep);
    }
    EndFinishedArc();

    // An authored camera is moved through the root of its move, so the root is updated in its
    // place.
    engine::SceneObject& kMoved = IsMayaCameraActive() ? *m_kMove.spRoot : *m_spActiveCamera;
    kMoved.Update(World().GetGameClock());
    m_bReset = false;
    PlaceListener();
}

void CameraManager::UpdateView(float fStep)
{
    // A state without a case leaves pose and target as they are.
    switch (CurrentPlayState())
    {
    case PlayState::ApproachingLine:
    case PlayState::OnTheLine:
    case PlayState::Cadence:
    case PlayState::SnapMotion:
    case PlayState::SnapBall:
    case PlayState::SnapToPossesion:
    case PlayState::QBPossession:
    case PlayState::PossessionToPassed:
        return UpdatePtrModeQbMode(fStep);
    case PlayState::BallPassed:
    case PlayState::BallPitched:
    case PlayState::BallHandOff:
    case PlayState::LooseBall:
    case PlayState::PuntedBall:
    case PlayState::Incomplete:
    case PlayState::Fumble:
    case PlayState::PlayDead:
        return UpdatePtrModeBallInAir(fStep);
    case PlayState::ReceiverPossession:
    case PlayState::DefenderPossession:
        return IsPointerScheme() ? UpdatePtrModeRunner(fStep) : UpdateBallReceiverPossession(fStep);
    case PlayState::Tackle:
    case PlayState::TD:
    case PlayState::Safety:
    case PlayState::DownedTouched:
        return UpdateTackleCamera(fStep);
    case PlayState::OutOfBounds:
        return UpdateOutOfBoundsCamera(fStep);
    case PlayState::FGSuccess:
    case PlayState::FGFail:
        return UpdateFieldGoalCamera(fStep);
    default:
        return;
    }
}

void CameraManager::HandleMessages()
{
    MessageDispatcher::GetMessages(*this);
    for (const Message& kMessage : GetInbox())
    {
        // Obstacle messages are only checked for a proper sender; they don't change the view.
        if (kMessage.m_kName == "ObsEnt")
            CheckObstacleMessage(kMessage.GetData(), "MSG_OBSENTER");
        else if (kMessage.m_kName == "ObsXit")
            CheckObstacleMessage(kMessage.GetData(), "MSG_OBSEXIT");
        else if (kMessage.m_kName == "Camera Starting Big Jump" && IsAboutBallCarrier(kMessage.GetData()))
            m_kReceiverView.bCarrierInBigJump = true;
        else if (kMessage.m_kName == "Camera Exiting Big Jump" && IsAboutBallCarrier(kMessage.GetData()))
            m_kReceiverView.bCarrierInBigJump = false;
        else if (kMessage.m_kName == "Camera Start Maya Cam")
            StartMayaCameraFromMessage(kMessage.GetData());
        else if (kMessage.m_kName == "Camera Stop Maya Cam")
            StopMayaCamera();
        else if (kMessage.m_kName == "Camera Juke")
            m_kReceiverView.fJukeTimer = Tuning().m_fJukeDuration + Tuning().m_fJukeRecoverDuration;
    }
}

void CameraManager::EaseToTargets(float fStep)
{
    // The exchange uses up the request, so one snap moves the camera at once a single time and
    // easing resumes on the next call.
    if (std::exchange(m_bSnap, false))
    {
        m_kPose = m_kTarget;
    }
    else
    {
        // Scaled by the frame's length: a speed of 0.1 covers 0.2 of the gap in a frame twice as
        // long. The cap at 1 stops a long frame from overshooting the target.
        const float fShare = std::min(1.0f, m_fTransitionSpeed * fStep * FRAMES_PER_SECOND);
        Vec3 kLocationStep = fShare * (m_kTarget.kLocation - m_kPose.kLocation);
        Vec3 kViewpointStep = fShare * (m_kTarget.kViewpoint - m_kPose.kViewpoint);
        // Limits this frame's steps but not the target, so the way held back is still there to be
        // covered later.
        if (m_kReceiverView.fJukeTimer > 0.0f)
            RestrictToJukeAxis(kLocationStep, kViewpointStep);
        m_kPose.kLocation += kLocationStep;
        m_kPose.kViewpoint += kViewpointStep;
    }
    ApplyPose();
}

void CameraManager::RestrictToJukeAxis(Vec3& kLocationStep, Vec3& kViewpointStep)
{
    const PlayState eState = CurrentPlayState();
    // The restriction belongs to the runner's view without the pointer scheme; anywhere else the
    // juke is dropped, so it can't hold back another view.
    if ((eState != PlayState::ReceiverPossession && eState != PlayState::DefenderPossession) ||
        IsPointerScheme())
    {
        m_kReceiverView.fJukeTimer = 0.0f;
        return;
    }

    const Vec3& kAxis = m_kReceiverView.kJukeAxis;
    // Keeps the part of a step that lies along the axis and the step's full height change. The
    // axis must have unit length, or the step would be scaled.
    const auto AlongAxis = [&](const Vec3& kStep)
    { return WithHeight(glm::dot(kStep, kAxis) * kAxis, kStep.y); };
    const float fRecovery = Tuning().m_fJukeRecoverDuration;
    // The timer starts at juke plus recovery time, so while it is above the recovery time the juke
    // itself is still running.
    if (m_kReceiverView.fJukeTimer > fRecovery)
    {
        kLocationStep = AlongAxis(kLocationStep);
        kViewpointStep = AlongAxis(kViewpointStep);
    }
    else
    {
        kLocationStep =
            glm::mix(AlongAxis(kLocationStep), kLocationStep, m_kReceiverView.fJukeTimer / fRecovery);
    }
}

// Writes to the game camera even when another camera is the active one.
void CameraManager::ApplyPose()
{
    m_spGameCamera->SetRotate(m_kPose.GetRotation());
    m_spGameCamera->SetTranslate(m_kPose.kLocation);
    m_spGameCamera->Update(World().GetGameClock());
}

void CameraManager::ClampTargetToGround()
{
    // Relies on the order of PlayState: the states before ReceiverPossession must stay ahead of it
    // in the enum.
    const bool bSide = IsKickoff() && CurrentPlayState() < PlayState::ReceiverPossession;
    float fGround = 0.0f;
    // Only ever raises the target; where no ground is found, its height is left alone.
    if (Field().PickCameraHeight(m_kTarget.kLocation, fGround, false, bSide))
        m_kTarget.kLocation.y = std::max(m_kTarget.kLocation.y, fGround + Tuning().m_fCameraMinHeight);
}

void CameraManager::ClampToSidelines(Vec3& kPoint)
{
    FieldCoord kCoord = Field().WorldToFieldCoordCore(kPoint);
    float fLeft = 0.0f;
    float fRight = 0.0f;
    Field().GetCameraOffsets(kCoord, Tuning().m_fSidelineLimit, fLeft, fRight);
    // A point within the limits returns untouched, without a trip through field coordinates that
    // could shift it slightly.
    if (kCoord.fLateral >= fLeft && kCoord.fLateral <= FIELD_WIDTH - fRight)
        return;

    // The right offset is measured inward from the far sideline, hence the subtraction. With a
    // left limit of 5, a point at 2 moves to 5 and keeps its height.
    kCoord.fLateral = kCoord.fLateral < fLeft ? fLeft : FIELD_WIDTH - fRight;
    kPoint = WithHeight(Field().FieldToWorld(kCoord), kPoint.y);
}

void CameraManager::PlaceListener() const
{
    Vec3 kPosition = m_spActiveCamera->GetWorldTranslate();
    if (!IsMayaCameraActive())
    {
        // In play the listener stands between camera and viewpoint, at a fixed height over the
        // ground, so a high camera doesn't take the sound up with it. During an authored move it
        // stays at the camera.
        kPosition = glm::mix(m_kPose.kLocation, m_kPose.kViewpoint, Tuning().m_fDistCamToViewpoint);
        float fGround = kPosition.y + FieldManager::PICK_STEP_HEIGHT;
        Field().PickTerrain(nullptr, kPosition, 0.0f, fGround);
        kPosition.y = fGround + LISTENER_HEIGHT;
    }
    SoundManager::GetInstance().SetListener(kPosition, GetListenerFront(), engine::UNIT_Y);
}

// A camera heading along (0, 0, 1) has its right at (-1, 0, 0), which gives a front of (0, 0, -1).
Vec3 CameraManager::GetListenerFront() const
{
    // An authored camera turns with the move's root around its character: its own rotation alone would have
    // the crowd heard from where the art tool faced, not from where the picture looks.
    const Vec3 kRight = m_spActiveCamera->GetWorldRight();
    // The level heading, with its z negated, is the right vector read backwards.
    return {kRight.z, kRight.y, kRight.x};
}

// Returns true only for a point inside the picture, but fills kScreen either way so that a caller
// can still tell which side the point is on.
bool CameraManager::WorldToScreen(const Vec3& kPoint, Vec2& kScreen) const
{
    constexpr Vec2 BELOW_SCREEN(0.5f, -1.0f);
    constexpr float AT_CAMERA_DISTANCE = 20.0f;

    const glm::vec4 kClip = m_spActiveCamera->GetWorldToClip() * glm::vec4(kPoint, 1.0f);
    const bool bBehind = kClip.w < 0.0f;
    // A zero w can't be divided by, and a point just behind the camera has no steady direction;
    // both are put below the middle of the screen.
    if (kClip.w == 0.0f || (bBehind && glm::distance(kPoint, m_kPose.kLocation) < AT_CAMERA_DISTANCE))
    {
        kScreen = BELOW_SCREEN;
        return false;
    }

    // Maps -1..1 to 0..1: a clip x of 5 with w 10 gives 0.75. Dividing by the absolute w keeps a
    // point behind the camera on its own side instead of mirroring it.
    kScreen = 0.5f + 0.5f * Vec2(kClip) / std::abs(kClip.w);
    if (bBehind)
        kScreen.y = -std::abs(kScreen.y);
    // Equal to its own clamped value means that both coordinates lie within 0 and 1.
    return !bBehind && kScreen == glm::clamp(kScreen, 0.0f, 1.0f);
}

// Pushes a point out from the centre to the border, even one that was inside, then pulls it in to
// the margins. For (0.7, 0.6) the reach is 0.2, the border point (1.0, 0.75) and the result (0.95,
// 0.75).
void CameraManager::ClampScreenPointToEdge(Vec2& kScreen)
{
    constexpr Vec2 CENTRE(0.5f);
    constexpr Vec2 LOWEST(0.05f, 0.08f);
    constexpr Vec2 HIGHEST(0.95f, 0.9f);

    const Vec2 kRay = kScreen - CENTRE;
    const float fReach = std::max(std::abs(kRay.x), std::abs(kRay.y));
    // The very centre points nowhere; it goes up, where a ray that is as tall as it is wide goes.
    const Vec2 kOnBorder = fReach > 0.0f ? CENTRE + 0.5f * kRay / fReach : Vec2(0.5f, 1.0f);
    kScreen = glm::clamp(kOnBorder, LOWEST, HIGHEST);
}
