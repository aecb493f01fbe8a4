/*
 * Implements the ground-plane helpers by dropping the height before measuring, plus a guarded
 * arcsine.
 */
#include "behaviors/BehaviorMath.h"

#include <algorithm>

float Util_DistanceXZ(const Vec3& kA, const Vec3& kB)
{
    return std::sqrt(Util_DistanceSquaredXZ(kA, kB));
}

float Util_DistanceSquaredXZ(const Vec3& kA, const Vec3& kB)
{
    return engine::LengthSquared(engine::Flatten(kB - kA));
}

Vec3 Util_DirectionXZ(const Vec3& kFrom, const Vec3& kTo)
{
    return engine::Normalize(engine::Flatten(kTo - kFrom));
}

float Util_SignedAngleXZ(const Vec3& kFacing, const Vec3& kDirection)
{
    // Facing +z with the direction along +x gives atan2(1, 0), a quarter turn to the left.
    return std::atan2(kFacing.z * kDirection.x - kFacing.x * kDirection.z,
                      kFacing.x * kDirection.x + kFacing.z * kDirection.z);
}

float Util_ClampedASin(float fValue)
{
    // Without the clamp, a rounded 1.0001 would give NaN.
    return std::asin(std::clamp(fValue, -1.0f, 1.0f));
}
