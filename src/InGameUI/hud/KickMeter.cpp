#include "InGameUI/hud/KickMeter.h"

#include "InGameUI/SceneUtilities.h"
#include "InGameUI/hud/StudioLight.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/base/Text.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Node.h"
#include "match/FootballPlay.h"
#include "match/GameStateManager.h"
#include "match/Practice.h"
#include "match/TeamManager.h"
#include "world/WorldManager.h"
#include "world/camera/CameraManager.h"
#include "world/field/FieldManager.h"

#include <cmath>

namespace
{
constexpr const char* MODEL_FILE = "HUD/KickMeter/kick_meter.nif";

/// The display's operations that the meter's reports come from.
constexpr const char* BUILD_OPERATION = "HUD::HUD";
constexpr const char* UPDATE_OPERATION = "HUD::UpdateKickMeter";

/// Ahead of the camera and below its line of sight: along its view, up and right.
constexpr Vec3 CAMERA_OFFSET(500.0f, -160.0f, 0.0f);

constexpr float SIDE_KICK_ANGLE = engine::ToRadians(25.0f);
constexpr float STRAIGHT_ANGLE = engine::ToRadians(10.5f);

/// A kick within this accuracy passes between the uprights.
constexpr float GOOD_ACCURACY = 0.5f;

// The model's measurements.
constexpr float BAR_START = -121.0f;
constexpr float BAR_LENGTH = 246.0f;
constexpr float BALL_HEIGHT = 25.0f;
constexpr float SIDE_LINE_X = 65.96f;
constexpr float INNER_BAND_WIDTH = 0.28f;
constexpr float OUTER_BAND_WIDTH = 0.76f;
constexpr float TARGET_ARROW_HEIGHT = 39.0f;
constexpr float ARROW_LENGTH = 126.0f;
constexpr float SWEET_SPOT_ARROW_X = 56.0f;

constexpr float BOB_REACH = 10.0f;
constexpr float BOB_RATE = 19.0f;

/// How far each ghost of the ball lags, in shares of the ball's last step.
constexpr std::array TRAIL_LAGS = {0.15f, 0.45f, 0.95f, 1.7f, 2.75f};
constexpr float TRAIL_ALPHA = 0.1f;

enum class Aim
{
    LEFT,
    STRAIGHT,
    RIGHT
};

/// Two points as the kicker sees them.
struct Gate
{
    Vec3 kLeft;
    Vec3 kRight;

    Vec3 At(float fShare) const { return engine::Lerp(kLeft, kRight, fShare); }
};

const engine::Camera& GetCamera()
{
    return *CameraManager::GetInstance()->GetActiveCamera();
}

Vec2 ToScreen(const Vec3& kPoint)
{
    Vec2 kScreen(0.5f);
    CameraManager::GetInstance()->WorldToScreen(kPoint, kScreen);
    return kScreen;
}

bool IsKickingNorth()
{
    return WorldManager::GetInstance()->GetOffenseTeam()->GetPlayDirection() == DIRECTION_NORTH;
}

Gate GetUprights()
{
    const GoalPostData& kPosts =
        WorldManager::GetInstance()->GetFieldManager()->GetGoalPosts(IsKickingNorth());
    return IsKickingNorth() ? Gate{kPosts.leftUpright, kPosts.rightUpright}
                            : Gate{kPosts.rightUpright, kPosts.leftUpright};
}

Aim GetPlayAim()
{
    const FootballPlay* pkPlay = WorldManager::GetInstance()->GetOffenseTeam()->GetChosenPlay();
    if (pkPlay && pkPlay->NameContains("Right"))
        return Aim::RIGHT;
    return pkPlay && pkPlay->NameContains("Left") ? Aim::LEFT : Aim::STRAIGHT;
}

/// The half of the far end that the play kicks toward.
Gate GetLandingZone()
{
    const FlagPair& kFlags =
        WorldManager::GetInstance()->GetFieldManager()->GetGoalAreaFlags(IsKickingNorth());
    const Gate kEnd =
        IsKickingNorth() ? Gate{kFlags.kLeft, kFlags.kRight} : Gate{kFlags.kRight, kFlags.kLeft};
    const float fStart = 0.25f * static_cast<float>(GetPlayAim());
    return {kEnd.At(fStart), kEnd.At(fStart + 0.5f)};
}

// These pass over a part that the model lacks (see KickMeter::FindPart).
void Place(engine::SceneObject* pkPart, float fX, float fY)
{
    if (pkPart)
        pkPart->SetTranslate({fX, fY, 0.0f});
}

void Stretch(engine::SceneObject* pkPart, float fX, float fY)
{
    if (pkPart)
        pkPart->SetStretch({fX, fY, 1.0f});
}

void SetShown(engine::SceneObject* pkPart, bool bShown)
{
    if (pkPart)
        pkPart->SetHidden(!bShown);
}

void DrawOnTop(engine::SceneObject* pkPart)
{
    if (engine::Material* pkMaterial = Util_FindMaterial(pkPart))
    {
        pkMaterial->depthTest = false;
        pkMaterial->depthWrite = false;
    }
}
} // namespace

KickMeter::Window KickMeter::GetWindow(float fAimAngle)
{
    if (fAimAngle < -STRAIGHT_ANGLE)
        return {0.24f, 0.24f, -SIDE_LINE_X};
    if (fAimAngle > STRAIGHT_ANGLE)
        return {0.76f, 0.24f, SIDE_LINE_X};
    return {0.5f, 0.28f, 0.0f};
}

float KickMeter::ComputeAccuracy(float fStoppedPosition, const Window& kWindow)
{
    return (fStoppedPosition - kWindow.fCenter) / kWindow.fHalfWidth;
}

float KickMeter::ComputePower(float fArrowLength)
{
    const float fExcess = fArrowLength - SWEET_SPOT;
    return fExcess / (fExcess > 0.0f ? 1.0f - SWEET_SPOT : SWEET_SPOT - LOW_MARK);
}

KickMeter::KickMeter() : m_spModel(QmFileLoader::LoadNIF(MODEL_FILE))
{
    // A meter whose model file is missing would bring the kick down: it still works out its results, and has
    // nothing to show.
    if (!m_spModel)
        return;
    FindParts();
    m_spKickMeterLight = AddStudioLight(*m_spModel);
    WorldManager::GetInstance()->AttachEffectToRenderGroup(m_spModel.Get());
    m_spModel->SetHidden(true);
}

KickMeter::~KickMeter()
{
    if (m_spModel)
        m_spModel->Detach();
}

engine::SceneObject* KickMeter::FindPart(const std::string& kName) const
{
    engine::SceneObject* pkPart = m_spModel->FindByName(kName);
    // A model that lacks one of its parts would bring the kick down: the meter shows the others, and tells
    // which one is missing.
    if (!pkPart)
        QM_REPORT_IN(BUILD_OPERATION, "Could not find '%s' in '%s'\n", kName.c_str(), MODEL_FILE);
    return pkPart;
}

void KickMeter::FindParts()
{
    m_kParts.pkTargetLine = FindPart("Red_LineShape");
    m_kParts.pkTargetArrow = FindPart("Red_ArrowShape");
    m_kParts.pkInnerBand = FindPart("Light_blueShape");
    m_kParts.pkOuterBand = FindPart("Medium_blueShape");
    m_kParts.pkBall = FindPart("Ball_Mesh");
    m_kParts.pkPowerGroup = FindPart("Power_Meter_Group");
    m_kParts.pkPowerArrow = dynamic_cast<engine::Mesh*>(FindPart("Arrow_GradientShape1"));
    m_kParts.pkSweetSpotArrow = FindPart("Red_Arrow2Shape");
    m_kParts.pkSweetSpotLine = FindPart("Red_Line2Shape");
    DrawOnTop(m_kParts.pkBall);
    DrawOnTop(m_kParts.pkTargetArrow);

    for (int i = 0; i < NUM_TRAIL_PLANES; ++i)
    {
        m_kParts.apkTrail[i] = FindPart(engine::Format("Ball_plane%d", i + 1));
        DrawOnTop(m_kParts.apkTrail[i]);
        if (engine::Material* pkMaterial = Util_FindMaterial(m_kParts.apkTrail[i]))
            pkMaterial->alpha = TRAIL_ALPHA;
    }
}

void KickMeter::Show(bool bShow)
{
    m_bShown = bShow && !Practice::GetInstance()->GetRules().bKickMeterLock;
    SetShown(m_spModel.Get(), m_bShown);
    if (!m_bShown)
        return;
    m_fKickPower = 0.0f;
    m_fStoppedPosition = 0.0f;
    if (m_spModel)
        HangBeforeCamera();
}

void KickMeter::Update(float fDeltaTime)
{
    if (m_iPhase == PHASE_ACCURACY)
        m_fStoppedPosition = m_fLiveValue;
    if (!m_bShown)
        return;
    m_fTimer += fDeltaTime;

    const Window kWindow = GetWindow(ComputeAimAngle());
    const bool bPowerPhase = m_iPhase == PHASE_POWER || m_iPhase == PHASE_POWER_SET;
    if (bPowerPhase)
    {
        m_fKickAccuracy = ComputeAccuracy(m_fStoppedPosition, kWindow);
        m_fKickPower = ComputePower(m_fLiveValue);
    }
    // The meter whose model file is missing has nothing to place.
    if (!m_spModel)
        return;

    PlaceBall();
    PlaceTarget(kWindow);
    HangBeforeCamera();
    SetShown(m_kParts.pkPowerGroup, bPowerPhase);
    if (bPowerPhase)
    {
        AimPowerArrow();
        GrowPowerArrow();
        m_spModel->UpdateTransforms();
    }
}

Vec3 KickMeter::GetPosition()
{
    return GetCamera().GetWorldTranslate() + GetCamera().GetWorldRotate() * CAMERA_OFFSET;
}

void KickMeter::HangBeforeCamera()
{
    m_spModel->SetRotate(GetCamera().GetWorldRotate() * engine::RotationY(engine::HALF_PI));
    m_spModel->SetTranslate(GetPosition());
    m_spModel->UpdateTransforms();
}

// A try is aimed at the goal posts; any other kick goes where the name of its play says.
float KickMeter::ComputeAimAngle()
{
    if (!GameStateManager::GetInstance()->IsConversionTry())
    {
        const Aim eAim = GetPlayAim();
        return eAim == Aim::STRAIGHT ? 0.0f : eAim == Aim::RIGHT ? SIDE_KICK_ANGLE : -SIDE_KICK_ANGLE;
    }
    const Vec2 kToGoal = ToScreen(GetUprights().At(0.5f)) - ToScreen(GetPosition());
    return std::atan2(kToGoal.x, 1.0f - kToGoal.y);
}

void KickMeter::PlaceBall()
{
    const float fX = BAR_START + m_fStoppedPosition * BAR_LENGTH;
    const float fStep = fX - m_fLastBallX;
    m_fLastBallX = fX;

    Place(m_kParts.pkBall, fX, BALL_HEIGHT);
    for (int i = 0; i < NUM_TRAIL_PLANES; ++i)
    {
        SetShown(m_kParts.apkTrail[i], fStep != 0.0f);
        Place(m_kParts.apkTrail[i], fX - TRAIL_LAGS[i] * fStep, BALL_HEIGHT);
    }
}

void KickMeter::PlaceTarget(const Window& kWindow)
{
    Place(m_kParts.pkTargetLine, kWindow.fLineX, 0.0f);
    Place(m_kParts.pkInnerBand, 0.0f, 0.0f);
    Stretch(m_kParts.pkInnerBand, INNER_BAND_WIDTH, 1.0f);
    Stretch(m_kParts.pkOuterBand, OUTER_BAND_WIDTH, 1.0f);
    SetShown(m_kParts.pkTargetArrow, m_iPhase <= PHASE_ACCURACY);
    Place(m_kParts.pkTargetArrow, kWindow.fLineX, TARGET_ARROW_HEIGHT + GetBob());
}

void KickMeter::AimPowerArrow()
{
    if (!m_kParts.pkPowerGroup || !m_kParts.pkBall) // a model without them has no arrow to turn
        return;

    const bool bTry = GameStateManager::GetInstance()->IsConversionTry();
    const Gate kTarget = bTry ? GetUprights() : GetLandingZone();
    const Vec2 kLeft = ToScreen(kTarget.kLeft);
    const Vec2 kRight = ToScreen(kTarget.kRight);

    // A miss at goal is shown as a clear one.
    const float fSpan =
        (kRight.x - kLeft.x) * (bTry && std::abs(m_fKickAccuracy) > GOOD_ACCURACY ? 2.0f : 1.0f);
    const Vec2 kAimPoint((kLeft.x + kRight.x) / 2.0f + m_fKickAccuracy * fSpan, kLeft.y);

    const engine::Frustum& kFrustum = GetCamera().GetFrustum();
    const float fHeightPerWidth = (std::abs(kFrustum.top) + std::abs(kFrustum.bottom)) /
                                  (std::abs(kFrustum.left) + std::abs(kFrustum.right));
    const Vec2 kDirection = kAimPoint - ToScreen(m_kParts.pkBall->GetWorldTranslate());
    m_kParts.pkPowerGroup->SetRotate(
        engine::RotationZ(std::atan2(kDirection.x, kDirection.y * fHeightPerWidth)));
    m_kParts.pkPowerGroup->SetTranslate(m_kParts.pkBall->GetTranslate());
}

// The arrow's picture is cut off, not squeezed, so that its colours stay at their heights.
void KickMeter::GrowPowerArrow()
{
    Place(m_kParts.pkSweetSpotArrow, SWEET_SPOT_ARROW_X + GetBob(), ARROW_LENGTH * SWEET_SPOT);
    Place(m_kParts.pkSweetSpotLine, 0.0f, ARROW_LENGTH * SWEET_SPOT);
    if (!m_kParts.pkPowerArrow) // a model without it has no arrow to grow
        return;

    const float fTop = 1.0f - m_fLiveValue;
    const std::vector<Vec2> kCorners = {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, fTop}, {1.0f, fTop}};
    engine::Geometry& kArrow = m_kParts.pkPowerArrow->EditGeometry();
    if (!QM_ASSERT_IN(UPDATE_OPERATION, kArrow.uvs.size() >= kCorners.size(), "kUVLock.IsLocked()"))
        return;
    std::ranges::copy(kCorners, kArrow.uvs.begin());
    Stretch(m_kParts.pkPowerArrow, 1.0f, m_fLiveValue);
}

float KickMeter::GetBob() const
{
    return BOB_REACH * std::sin(BOB_RATE * m_fTimer);
}
