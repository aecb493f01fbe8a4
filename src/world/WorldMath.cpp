/*
 * Wraps angles back into a half turn either side of zero and answers small box, line and triangle
 * questions, leaving the vector arithmetic to glm and the engine.
 */
#include "world/WorldMath.h"

#include <cmath>

namespace
{
float WrapAngle(float fAngle)
{
    return std::abs(fAngle) > engine::PI ? std::remainder(fAngle, engine::TWO_PI) : fAngle;
}
} // namespace

float Util_Unitize2D(Vec2& kVector)
{
    return engine::Unitize(kVector);
}

bool Util_IsWithinCube(const Vec3& kVector, float fHalfSize)
{
    return Util_IsWithinBox(Vec3(fHalfSize), Vec3(0.0f), kVector);
}

bool Util_IsWithinBox(const Vec3& kHalfSize, const Vec3& kCentre, const Vec3& kPoint)
{
    return glm::all(glm::lessThan(glm::abs(kPoint - kCentre), kHalfSize));
}

float Util_AddAngles(float fA, float fB)
{
    return WrapAngle(fA + fB);
}

float Util_LerpAngle(float fFrom, float fTo, float fFraction)
{
    // The inner wrap finds the shorter way: from 3.0 to -3.0 the difference of -6.0 becomes about
    // 0.28, so halfway is about 3.14 and not 0.
    return WrapAngle(fFrom + WrapAngle(fTo - fFrom) * fFraction);
}

QmMath::Line2d Util_MakeLine2D(const Vec3& kEnd, const Vec3& kStart)
{
    return QmMath::Line2d(kEnd, kStart);
}

Vec3 Util_TriangleNormal(const Vec3& kA, const Vec3& kB, const Vec3& kC)
{
    return engine::Normalize(glm::cross(kC - kA, kB - kA));
}
