// Small vector and angle functions shared by the field, the cameras, the ball and the characters.
#pragma once

#include "core/framework/QmMath.h"
#include "core/framework/Types.h"

/// The point, higher by some units.
inline Vec3 Raised(const Vec3& kPoint, float fRise)
{
    return {kPoint.x, kPoint.y + fRise, kPoint.z};
}

/// The point, at another height.
inline Vec3 WithHeight(const Vec3& kPoint, float fHeight)
{
    return {kPoint.x, fHeight, kPoint.z};
}

/// Normalises a ground vector in place and returns its former length; a vanishing one becomes zero.
float Util_Unitize2D(Vec2& kVector);

/// True when every component is strictly smaller in magnitude than the half-size.
bool Util_IsWithinCube(const Vec3& kVector, float fHalfSize);

/// True when the point lies strictly inside the axis-aligned box.
bool Util_IsWithinBox(const Vec3& kHalfSize, const Vec3& kCentre, const Vec3& kPoint);

/// The sum, wrapped into [-pi, pi].
float Util_AddAngles(float fA, float fB);

/// Interpolates the shorter way round; the result is wrapped into [-pi, pi].
float Util_LerpAngle(float fFrom, float fTo, float fFraction);

/// The ground-plane segment from kStart to kEnd. Mind the order of the arguments.
QmMath::Line2d Util_MakeLine2D(const Vec3& kEnd, const Vec3& kStart);

/// The unit vector along (c - a) x (b - a).
Vec3 Util_TriangleNormal(const Vec3& kA, const Vec3& kB, const Vec3& kC);
