// Ground-plane geometry shared by the behaviours, the characters' steering and the obstacles.
#pragma once

#include "core/framework/Types.h"

/// The distance between two points, ignoring their heights.
float Util_DistanceXZ(const Vec3& kA, const Vec3& kB);
float Util_DistanceSquaredXZ(const Vec3& kA, const Vec3& kB);
/// The unit direction from one point to another in the ground plane; zero when they coincide.
Vec3 Util_DirectionXZ(const Vec3& kFrom, const Vec3& kTo);
/// The signed ground-plane angle from the facing to the direction; positive to a character's left.
float Util_SignedAngleXZ(const Vec3& kFacing, const Vec3& kDirection);

/// An inverse sine that accepts values a little outside -1 to 1.
float Util_ClampedASin(float fValue);
