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
    kAim.fLongitudinal = iDirection == DIRECTION_SOUTH ? std::max(kAim.fLongitudinal, 0.0f)
                                                       : std::min(kAim.fLongitudinal, FIELD_LENGTH);
    return engine::Normalize(Field().FieldToWorld(kAim) - kCharacter.GetPosition());
}

Vec3 GetDogViewLocation(const Vec3& kPoint, const Vec3& kHeading, float fDistanceScale)
{
    return Raised(kPoint, Tuning().m_fDogViewPivotYdelta) -
           kHeading * Tuning().m_fDogDistBehind * fDistanceScale;
}
} // namespace CameraViews
