// The gauge of a person's kick. First a ball slides along a bar and is stopped for accuracy, then an arrow
// grows toward a mark for power. It is a small model that hangs in front of the camera.
#pragma once

#include "core/framework/Types.h"

#include <array>
#include <string>

namespace engine
{
class Light;
class Mesh;
class Node;
class SceneObject;
} // namespace engine

class KickMeter
{
public:
    /// The kicking behaviour counts the phase up with each of the player's clicks.
    enum Phase
    {
        PHASE_NONE,
        PHASE_UP,
        PHASE_ACCURACY,
        PHASE_POWER,
        PHASE_POWER_SET
    };

    /// The stretch of the bar, from 0 to 1, in which the ball should be stopped.
    struct Window
    {
        float fCenter;
        float fHalfWidth;
        float fLineX; ///< Where the target line is drawn, in the model's units.
    };

    /// The arrow's length for a perfect kick, and for the weakest one.
    static constexpr float SWEET_SPOT = 0.7f;
    static constexpr float LOW_MARK = 0.3f;

    /// The window for a target that lies this many radians to the right.
    static Window GetWindow(float fAimAngle);
    static float ComputeAccuracy(float fStoppedPosition, const Window& kWindow);
    static float ComputePower(float fArrowLength);

    KickMeter();
    ~KickMeter();

    /// Showing it resets the power; practice can lock it away.
    void Show(bool bShow);
    bool IsShown() const { return m_bShown; }
    void Update(float fDeltaTime);

    void SetPhase(int iPhase) { m_iPhase = iPhase; }
    int GetPhase() const { return m_iPhase; }

    /// The ball's place on the bar, or the arrow's length, from 0 to 1.
    void SetLiveValue(float fValue) { m_fLiveValue = fValue; }
    float GetLiveValue() const { return m_fLiveValue; }

    /// How hard the swing that set the power was, across and along, as the kicking behaviour read it.
    void SetSwing(float fAcross, float fAlong) { m_kSwing = {fAcross, fAlong}; }
    Vec2 GetSwing() const { return m_kSwing; }

    /// The results, 0 for a perfect kick and about -1 to 1 otherwise. The computer's kicks set them directly.
    float GetKickAccuracy() const { return m_fKickAccuracy; }
    float GetKickPower() const { return m_fKickPower; }
    void SetKickAccuracy(float fAccuracy) { m_fKickAccuracy = fAccuracy; }
    void SetKickPower(float fPower) { m_fKickPower = fPower; }

private:
    static constexpr int NUM_TRAIL_PLANES = 5;

    /// The named pieces of the model; any may be missing.
    struct Parts
    {
        engine::SceneObject* pkTargetLine = nullptr;
        engine::SceneObject* pkTargetArrow = nullptr;
        engine::SceneObject* pkInnerBand = nullptr;
        engine::SceneObject* pkOuterBand = nullptr;
        engine::SceneObject* pkBall = nullptr;
        std::array<engine::SceneObject*, NUM_TRAIL_PLANES> apkTrail{};
        engine::SceneObject* pkPowerGroup = nullptr;
        engine::Mesh* pkPowerArrow = nullptr;
        engine::SceneObject* pkSweetSpotArrow = nullptr;
        engine::SceneObject* pkSweetSpotLine = nullptr;
    };

    void FindParts();
    engine::SceneObject* FindPart(const std::string& kName) const;
    static Vec3 GetPosition();
    void HangBeforeCamera();
    static float ComputeAimAngle();
    void PlaceBall();
    void PlaceTarget(const Window& kWindow);
    void AimPowerArrow();
    void GrowPowerArrow();
    float GetBob() const;

    Ref<engine::Node> m_spModel;
    Ref<engine::Light> m_spKickMeterLight;
    Parts m_kParts;

    bool m_bShown = false;
    int m_iPhase = PHASE_NONE;
    float m_fLiveValue = 0.0f;
    float m_fStoppedPosition = 0.0f;
    float m_fKickAccuracy = 0.0f;
    float m_fKickPower = 0.0f;
    float m_fTimer = 0.0f;
    Vec2 m_kSwing{0.0f};
    float m_fLastBallX = 0.0f;
};
