/*
 * Finds the quarterback and works out points and directions for the camera's views. Moves along
 * the field are made in field coordinates, where the play direction is only a sign, and then
 * turned back into world points.
 */
#include "world/camera/CameraViews.h"

#include "core/framework/QmDebugSystem.h"

#include <algorithm>

namespace CameraViews
{
namespace
{
FieldCoord MoveYards(const Vec3& kPoint, float fYards, int iDirection)
{
    FieldCoord kCoord = Field().WorldToFieldCoordCore(kPoint);
    // South lowers the coordinate and any other direction raises it: 10 yards from 30 gives 20 or
    // 40. Nothing is clamped here.
    kCoord.fLongitudinal += iDirection == DIRECTION_SOUTH ? -fYards : fYards;
    return kCoord;
}
} // namespace

Human* FindQuarterback(const std::source_location& kView)
{
    const TeamManager* pOffTeam = World().GetOffenseTeam();
    if (!QM_ASSERT_FOR(kView, pOffTeam))
        return nullptr;
    Human* pQB = pOffTeam->GetQuarterback();
    QM_ASSERT_FOR(kView, pQB);
    return pQB;
}

Vec3 MoveAlongField(const Vec3& kPoint, float fYards, int iDirection)
{
    return Field().FieldToWorld(MoveYards(kPoint, fYards, iDirection));
}

Vec3 GetDownfieldDirection(const Character& kCharacter)
{
    const int iDirection = kCharacter.GetPlayDirection();
    FieldCoord kAim = MoveYards(kCharacter.GetPosition(), Tuning().m_fDfAimDist, iDirection);
    kAim.fLateral = std::clamp(kAim.fLateral, 0.0f, FIELD_WIDTH);
    // Only the end ahead is clamped: heading south from 5 with an aim distance of 20 gives -15,
    // which becomes 0.
    kAim.fLongitudinal = iDirection == DIRECTION_SOUTH ? std::max(kAim.fLongitudinal, 0.0f)
                                                       : std::min(kAim.fLongitudinal, FIELD_LENGTH);
    return engine::Normalize(Field().FieldToWorld(kAim) - kCharacter.GetPosition());
}

Vec3 SwingDirection(const Vec3& kFrom, const Vec3& kTo, float fProgress)
{
    // Turning by the share of the angle is the spherical blend, and it keeps its length where the blend's
    // division by the sine would leave nothing: directions that point apart.
    const float fAngle = engine::SafeAcos(glm::dot(kFrom, kTo));
    // From (1,0,0) to (0,0,1) the cross product's y is -1, so half progress turns by +45 degrees.
    // Exactly opposite directions give 0 and take the negative angle.
    return engine::RotationY((glm::cross(kFrom, kTo).y < 0.0f ? fAngle : -fAngle) * fProgress) * kFrom;
}

// The scale changes only the distance behind, not the height. The heading must have unit length
// for that distance to hold.
Vec3 GetDogViewLocation(const Vec3& kPoint, const Vec3& kHeading, float fDistanceScale)
{
    return Raised(kPoint, Tuning().m_fDogViewPivotYdelta) -
           kHeading * Tuning().m_fDogDistBehind * fDistanceScale;
}
} // namespace CameraViews
