/*
 * Grows a set of points around a weighted centre and searches for the least lift that shows them
 * all. TryAdd tests at full lift, so Solve can later assume that height works and only look for a
 * lower one. Both go through Fits, which builds a trial pose and projects each point. Set the
 * centre before adding points, since each accepted one shifts it.
 */
#include "world/camera/CameraFraming.h"

#include "engine/scene/Camera.h"
#include "world/WorldMath.h"

#include <algorithm>

CameraFraming::CameraFraming(const engine::Camera& kLens, const CameraPose& kView, float fHeightAddMax)
    : m_kLens(kLens), m_kView(kView), m_fHeightAddMax(fHeightAddMax)
{
}

void CameraFraming::Require(const Vec3& kPoint, const Vec2& kBorder)
{
    m_kSubjects.push_back({kPoint, kBorder});
}

void CameraFraming::SetCentre(const Vec3& kCentre, float fWeight)
{
    m_kCentre = kCentre;
    m_fWeight = fWeight;
}

bool CameraFraming::TryAdd(const Vec3& kPoint, const Vec2& kBorder)
{
    // A centre at 0 with weight 2 and a point at 300 give 100, with weight 3 from then on.
    const Vec3 kCentre = (m_kCentre * m_fWeight + kPoint) / (m_fWeight + 1.0f);
    Require(kPoint, kBorder);
    if (!Fits(kCentre, m_fHeightAddMax))
    {
        // A rejected point leaves the list, centre and weight as they were.
        m_kSubjects.pop_back();
        return false;
    }
    SetCentre(kCentre, m_fWeight + 1.0f);
    ++m_iAdded;
    return true;
}

CameraPose CameraFraming::Solve(float fGranularity) const
{
    if (Fits(m_kCentre, 0.0f))
        return GetTrialPose(m_kCentre, 0.0f);

    float fBest = m_fHeightAddMax;
    float fLift = m_fHeightAddMax;
    bool bFits = true;
    // A granularity below zero in the camera's data would halve the step for ever.
    for (float fStep = m_fHeightAddMax / 2.0f; fStep > std::max(fGranularity, 0.0f); fStep /= 2.0f)
    {
        // Halving search: with a maximum of 400 it tries 200, then 100 if that fits or 300 if not.
        // Only lifts that fit become fBest.
        fLift += bFits ? -fStep : fStep;
        bFits = Fits(m_kCentre, fLift);
        if (bFits)
            fBest = fLift;
    }
    return GetTrialPose(m_kCentre, fBest);
}

bool CameraFraming::IsInPicture(const engine::Camera& kLens, const CameraPose& kPose, const Vec3& kPoint,
                                const Vec2& kBorder)
{
    constexpr float NEAREST_DEPTH = 1e-5f;

    // The transpose undoes the rotation; x is then depth, y up and z right.
    const Vec3 kLocal = glm::transpose(kPose.GetRotation()) * (kPoint - kPose.kLocation);
    if (kLocal.x <= NEAREST_DEPTH)
        return false;

    const engine::Frustum& kFrustum = kLens.GetFrustum();
    const Vec2 kScreen((kLocal.z / kLocal.x - kFrustum.left) / (kFrustum.right - kFrustum.left),
                       (kLocal.y / kLocal.x - kFrustum.bottom) / (kFrustum.top - kFrustum.bottom));
    return glm::all(glm::greaterThanEqual(kScreen, kBorder)) &&
           glm::all(glm::lessThanEqual(kScreen, 1.0f - kBorder));
}

CameraPose CameraFraming::GetTrialPose(const Vec3& kCentre, float fLift) const
{
    const Vec3 kOffset = m_kView.kLocation - m_kView.kViewpoint;
    const float fHeight = kOffset.y + kCentre.y + fLift;
    // A camera level with its viewpoint has no height to scale: it keeps its distance instead of flying off.
    const float fScale = kOffset.y != 0.0f ? (fHeight - m_kView.kViewpoint.y) / kOffset.y : 1.0f;
    // Scaling the whole offset keeps the viewing angle: a camera 500 up and 1000 back, lifted by
    // 250 over a centre at the viewpoint's height, goes 1500 back.
    return {WithHeight(kCentre + kOffset * fScale, fHeight), kCentre};
}

bool CameraFraming::Fits(const Vec3& kCentre, float fLift) const
{
    const CameraPose kPose = GetTrialPose(kCentre, fLift);
    return std::ranges::all_of(m_kSubjects, [&](const Subject& kSubject)
                               { return IsInPicture(m_kLens, kPose, kSubject.kPoint, kSubject.kBorder); });
}
