// Scenery that comes between the camera and the play fades out of the way.
#include "world/field/FieldManager.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Mesh.h"
#include "match/GameStateManager.h"
#include "match/PlayManager.h"
#include "world/camera/CameraManager.h"

#include <algorithm>

namespace
{
constexpr float FADE_FRAMES = 12.0f;
constexpr float WEDGE_DEPTH = 0.7f; // of the way to the viewpoint

using Wedge = std::array<engine::Plane, 5>;

/// What lies behind the lower middle of the screen, up to most of the way to the play. The planes face
/// inward.
Wedge MakeViewWedge(const engine::Camera& kCamera, const Vec3& kViewpoint)
{
    const engine::Frustum& kLens = kCamera.GetFrustum();
    const Vec2 kCentre((kLens.left + kLens.right) / 2.0f, (kLens.top + kLens.bottom) / 2.0f);
    const float fLeft = (kLens.left + kCentre.x) / 2.0f;
    const float fRight = (kLens.right + kCentre.x) / 2.0f;
    const std::array akCorners{Vec2(fLeft, kLens.bottom), Vec2(fLeft, kCentre.y), Vec2(fRight, kCentre.y),
                               Vec2(fRight, kLens.bottom)};

    const Vec3& kEye = kCamera.GetWorldTranslate();
    Wedge akPlanes;
    for (size_t uiSide = 0; uiSide < akCorners.size(); ++uiSide)
    {
        const Vec3 kFrom = kCamera.ViewPointToRay(akCorners[uiSide]).direction;
        const Vec3 kTo = kCamera.ViewPointToRay(akCorners[(uiSide + 1) % akCorners.size()]).direction;
        akPlanes[uiSide] = engine::Plane::FromPoint(engine::UnitCross(kFrom, kTo), kEye);
    }
    akPlanes.back() =
        engine::Plane::FromPoint(-kCamera.GetWorldDirection(), glm::mix(kEye, kViewpoint, WEDGE_DEPTH));
    return akPlanes;
}

bool Touches(const Wedge& akPlanes, const engine::Sphere& kBound)
{
    return std::ranges::all_of(akPlanes, [&](const engine::Plane& kPlane)
                               { return kPlane.Distance(kBound.center) > -kBound.radius; });
}

/// The scenery stays solid while it is on show, and while a kicker aims by it.
bool IsFadingAllowed()
{
    const GameStateManager& kMatch = *GameStateManager::GetInstance();
    switch (kMatch.GetState())
    {
    case MatchState::Intro:
    case MatchState::CoinFlip:
    case MatchState::PlaySelect:
        return false;
    case MatchState::PlayInProgress:
        return !kMatch.IsConversionKickPlay() &&
               !(kMatch.IsKickoffPending() && PlayManager::GetInstance()->GetState() < PlayState::BallPassed);
    default:
        return true;
    }
}
} // namespace

void FieldManager::UpdateTransparentNodes()
{
    const CameraManager& kCameras = *CameraManager::GetInstance();
    if (m_kFadingMeshes.empty() || kCameras.IsMayaCameraActive())
        return;

    const bool bAllowed = IsFadingAllowed();
    const Wedge akWedge = MakeViewWedge(*kCameras.GetGameCamera(), kCameras.GetPose().kViewpoint);
    for (const auto& [pkMesh, fLevel] : m_kFadingMeshes)
    {
        const float fStep = (1.0f - fLevel) / FADE_FRAMES;
        float& fAlpha = pkMesh->GetMaterial().alpha;
        const bool bInTheWay = bAllowed && Touches(akWedge, pkMesh->GetWorldBound());
        // Once faded, scenery still in the way stays at its level; stepping back up would make it flicker.
        fAlpha = bInTheWay ? std::max(fAlpha - fStep, fLevel) : std::min(fAlpha + fStep, 1.0f);
    }
}
