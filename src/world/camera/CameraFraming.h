// Finds the pose from which a growing list of points is all in the picture. The camera keeps the direction
// that the view gave it, looks at the points' centre, and backs off and up as far as it must.
#pragma once

#include "world/camera/CameraManager.h"

#include <vector>

class CameraFraming
{
public:
    /// The view is the pose without any framing; the camera rises at most fHeightAddMax above it.
    CameraFraming(const engine::Camera& kLens, const CameraPose& kView, float fHeightAddMax);

    /// A point that must stay in the picture, by the border's share of its width and height.
    void Require(const Vec3& kPoint, const Vec2& kBorder);
    /// Where the camera looks so far, and how many points' worth that weighs against each further one.
    void SetCentre(const Vec3& kCentre, float fWeight);
    /// Takes the point in when it fits with all the others from the greatest height.
    bool TryAdd(const Vec3& kPoint, const Vec2& kBorder);
    int GetAddedCount() const { return m_iAdded; }
    /// The lowest pose that shows every point, to within the granularity.
    CameraPose Solve(float fGranularity) const;

    /// Whether a camera with this lens and pose shows the point inside the border.
    static bool IsInPicture(const engine::Camera& kLens, const CameraPose& kPose, const Vec3& kPoint,
                            const Vec2& kBorder);

private:
    struct Subject
    {
        Vec3 kPoint;
        Vec2 kBorder;
    };

    /// fLift is the height above that of the view's own offset.
    CameraPose GetTrialPose(const Vec3& kCentre, float fLift) const;
    bool Fits(const Vec3& kCentre, float fLift) const;

    const engine::Camera& m_kLens;
    CameraPose m_kView;
    float m_fHeightAddMax;
    std::vector<Subject> m_kSubjects;
    Vec3 m_kCentre{0.0f};
    float m_fWeight = 1.0f;
    int m_iAdded = 0;
};
