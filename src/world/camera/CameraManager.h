// The match's camera director. Each frame the view that suits the play sets two targets, where the camera
// stands and what it looks at, and the camera eases toward them. Authored moves can take its place.
#pragma once

#include "core/framework/MessageHandler.h"
#include "core/framework/SceneUtil.h"
#include "core/framework/Types.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Camera;
class Controller;
class Node;
class SceneObject;
struct Frustum;
} // namespace engine

class Ball;
class CameraFraming;
class Character;
class Human;
class TeamManager;

/// Where a camera stands and what it looks at.
struct CameraPose
{
    Vec3 kLocation{0.0f};
    Vec3 kViewpoint{0.0f};

    /// The camera's rotation, without roll.
    Mat3 GetRotation() const;
};

class CameraManager : public MessageHandler
{
public:
    /// Creates the manager on first use.
    static CameraManager* GetInstance();

    bool Initialize();
    /// The step is real time, so that the camera moves while the world is held.
    void Update(float fStep);
    /// Lets go of the camera and deletes the manager, if there is one.
    static void Terminate();

    engine::Camera* GetGameCamera() const { return m_spGameCamera.Get(); }
    /// The camera that the match is seen through.
    engine::Camera* GetActiveCamera() const { return m_spActiveCamera.Get(); }
    /// The game camera's pose.
    const CameraPose& GetPose() const { return m_kPose; }
    /// The next step jumps to the targets, as when a play begins.
    void RequestSnap() { m_bSnap = true; }
    /// Seconds until the runner view swings round to the new ball carrier; 0 when no swing is pending.
    void SetArcDelay(float fSeconds) { m_kArc.fDelay = fSeconds; }

    /// The quarterback view films the try's kick, or its fake until the snap, from behind the holder.
    static bool IsExtraPointKick(const TeamManager& kOffense);

    /// Where the listener faces, with its z negated: the way the active camera looks.
    Vec3 GetListenerFront() const;

    /// Screen coordinates from 0 to 1 with y upward; true when the point is in view.
    bool WorldToScreen(const Vec3& kPoint, Vec2& kScreen) const;
    /// Pushes a point along the ray from the screen's centre onto its border.
    static void ClampScreenPointToEdge(Vec2& kScreen);

    // Authored moves. Lengths are in frames; -1 is the move's own.

    /// Loads the moves of a character folder, once.
    void LoadCameraFile(const std::string& kModelName);
    /// Searches the scene, or without one the character's moves and then the field's.
    bool StartMayaCamera(Character* pkCharacter, const std::string& kName, engine::SceneObject* pkScene,
                         int iLength, bool bReport);
    /// Ends the running move and returns to the game camera.
    void StopMayaCamera();
    /// Ends the running move, but leaves its camera active.
    void EndMayaCamera();
    void ActivateGameCamera();
    /// "AnimCam_<name>", "AnimCam_<name>_<length>" or "AnimCam_kill".
    void HandleAnimCamTextKey(std::string_view kKey, Character* pkCharacter);
    bool IsMayaCameraActive() const { return m_kMove.spCamera && m_kMove.spCamera == m_spActiveCamera; }

private:
    friend struct std::default_delete<CameraManager>;

    static constexpr int NUM_POSITIONS = 14;

    /// The running authored move.
    struct AuthoredMove
    {
        Ref<engine::SceneObject> spRoot;
        Ref<engine::Camera> spCamera;
        Ref<engine::Controller> spController;
        Ref<Character> spCharacter;
        std::string kName;
        int iLength = -1;

        bool HasEnded() const;
    };

    struct QuarterbackView
    {
        Vec3 kFacing{0.0f, 0.0f, 1.0f};
        std::array<bool, NUM_POSITIONS> abAlwaysFramed{};
        Character* pkLastUserCharacter = nullptr;
        float fExtraPointHold = 0.0f;
    };

    struct FlightView
    {
        Vec3 kTarget{0.0f};
        Vec3 kVelocity{0.0f}; ///< of the camera
        Vec3 kReceiverFacing{0.0f};
        Vec3 kKickSide{0.0f};
        Vec3 kKickForward{0.0f};
        CameraPose kBlendStart; ///< a kickoff blends from the ball to its receiver
        CameraPose kBlendEnd;
        float fBlendStartTime = 0.0f;
        bool bReceiverNearTarget = false;
        float fLastBallDistance = 0.0f;
        float fFieldGoalHold = 0.0f;
    };

    struct ReceiverView
    {
        float fZoom = 1.0f;
        Mat3 kPreviousRotation{1.0f};
        bool bCarrierInBigJump = false;
        float fJukeTimer = 0.0f;
        Vec3 kJukeAxis{0.0f};
    };

    /// The runner view's swing round to a carrier who runs the other way.
    struct Arc
    {
        float fDelay = 0.0f;
        bool bRunning = false;
        float fProgress = 0.0f;
        CameraPose kStart;
        std::optional<CameraPose> kEnd;
    };

    struct RunnerView
    {
        bool bNotFitting = false;
        float fRampSpeed = 0.0f;
        float fRampTimer = 0.0f;
        float fEvaluationTimer = 0.0f;
        TargetList kKeptTargets;
    };

    struct Orbit
    {
        Vec3 kFallbackPoint{0.0f};
        Vec3 kDirection{0.0f};
        float fDistance = 0.0f;
        float fTurnScale = 1.0f; ///< slowed near walls, and signed
        bool bWallBehind = false;
    };

    CameraManager();
    ~CameraManager() override;

    /// How much wider than 4:3 the display is.
    static float GetDisplayWidening();
    static engine::Frustum GetGameFrustum();

    void HandleMessages();
    void UpdateView(float fStep);
    void PlaceListener() const;
    void EaseToTargets(float fStep);
    void RestrictToJukeAxis(Vec3& kLocationStep, Vec3& kViewpointStep);
    void ClampTargetToGround();
    static void ClampToSidelines(Vec3& kPoint);
    void ApplyPose();

    bool FindAndStartMayaCamera(engine::SceneObject& kScene, const std::string& kName, Character* pkCharacter,
                                int iLength, bool bReport);
    void StartMayaCameraFromMessage(const MessageData* pkData);
    void UpdateMayaCamera();
    std::string CheckForChainCamera() const;

    void UpdatePtrModeQbMode(float fStep);
    void AimBehindQuarterback(float fStep, TeamManager& kOffense, Character& kQuarterback);
    void ResetQuarterbackView(const Character& kQuarterback);
    void FollowUserCharacter(TeamManager& kOffense, Human& kQuarterback);
    void FrameAroundQuarterback(float fStep, Character& kQuarterback, bool bAfterSnap);

    void UpdatePtrModeBallInAir(float fStep);
    bool IsHoldingForExtraPoint(float fStep, const Ball& kBall);
    /// False when there is nothing to start, and the flight is followed as on any frame.
    /// The view is the operation in whose name a missing receiver is reported.
    bool StartFlight(const Ball& kBall, const Character* pkQuarterback,
                     const std::source_location& kView = std::source_location::current());
    void StartKickoffFlight(const Ball& kBall, const std::source_location& kView);
    void StartPlaceKickFlight();
    void StartPassFlight(const Ball& kBall, const Character& kQuarterback);
    void FollowFlight(float fStep, Ball& kBall);
    void FollowPlaceKick(const Ball& kBall);
    void FollowKickoff(float fStep, const Ball& kBall);
    void AimAtKickoffLanding(const Ball& kBall);
    void FollowDeflection(const Character& kReceiver);
    void FollowPass(float fStep, Ball& kBall);
    void FollowLooseBall(const Ball& kBall);

    void UpdateBallReceiverPossession(float fStep);
    void AimBehindReceiver(float fStep, const Character& kFocus);
    void UpdatePtrModeRunner(float fStep);
    void AimBehindRunner();
    bool IsWaitingForArc(float fStep);
    void UpdateSpeedRamp(float fStep);
    void AdvanceArc(float fStep);
    void EndFinishedArc();
    void ComputeRunnerMultiTargetViewAndLoc(float fStep, const Character* pkFocus);
    void ChooseRunnerTargets(CameraFraming& kFraming, const Character* pkFocus, const Vec3& kPrimary);
    bool TryRunnerTargets(CameraFraming& kFraming, const TargetList& kTargets);
    void SteerTargets(const CameraPose& kWanted, std::optional<float> fLimitedToStep);
    void Coast(float fDamping);

    void UpdateTackleCamera(float fStep);
    void UpdateOutOfBoundsCamera(float fStep);
    void UpdateFieldGoalCamera(float fStep);
    void UpdateFollowMode(float fStep, bool bAdvance);
    void StartOrbit(const Vec3& kCentre);
    void AdvanceOrbit(float fStep, const Vec3& kCentre);

    Ref<engine::Camera> m_spGameCamera;
    Ref<engine::Camera> m_spActiveCamera;
    CameraPose m_kPose;
    CameraPose m_kTarget;
    CameraPose m_kTargetVelocity;    ///< per frame, while several targets are framed
    float m_fTransitionSpeed = 0.0f; ///< the share of the way to the targets covered in a frame
    bool m_bReset = true;            ///< the first frame of a play state
    bool m_bSnap = false;
    Character* m_pkFocus = nullptr;

    Ref<engine::SceneObject> m_spCameraGroup;
    Ref<engine::SceneObject> m_spCurrentCameraScene;
    std::map<std::string, Ref<engine::Node>> m_kCharacterCameraScenes;
    AuthoredMove m_kMove;

    QuarterbackView m_kQuarterbackView;
    FlightView m_kFlight;
    ReceiverView m_kReceiverView;
    RunnerView m_kRunnerView;
    Arc m_kArc;
    Orbit m_kOrbit;
};
