/*
 * Derives a mark's across line from its two flags first, since the heading and the corridor limits
 * are then measured along it.
 */
#include "world/field/FieldMarker.h"

#include <cmath>

void FieldMarker::Finalize(float fCorridorPlayOffset)
{
    const Vec3 kSpan = kRight.kFlag - kLeft.kFlag;
    fFlagDistance = glm::length(kSpan);
    kStart = kLeft.kFlag - 0.5f * kSpan;
    kAcross = 2.0f * kSpan;

    const Vec3 kDirection = engine::Normalize(engine::Flatten(kAcross));
    fHeading = std::atan2(-kDirection.z, -kDirection.x);

    const auto GetLimit = [&](const Side& kSide, float fDefault) {
        return kSide.kCorridorFlag ? ToFraction(glm::dot(*kSide.kCorridorFlag - kStart, kDirection))
                                   : fDefault;
    };
    // With flags 40 apart on level ground the line is 80 long, so an offset of 4 brings each limit
    // in by 0.05.
    kLeft.fCorridorLimit = GetLimit(kLeft, DEFAULT_CORRIDOR_LEFT) + ToFraction(fCorridorPlayOffset);
    kRight.fCorridorLimit = GetLimit(kRight, DEFAULT_CORRIDOR_RIGHT) - ToFraction(fCorridorPlayOffset);
}

float FieldMarker::ToFraction(float fDistance) const
{
    return fDistance / glm::length(engine::Flatten(kAcross));
}
