// One five-yard mark across the field. A row of them lets a field bend, taper and climb.
#pragma once

#include "core/framework/Types.h"

#include <optional>
#include <string>

struct FieldMarker
{
    static constexpr int SPACING = 5;        ///< yards
    static constexpr int NUM_EXTENSIONS = 5; ///< marks beyond each end line
    /// Without corridor flags, plays keep to the middle three fifths of the field.
    static constexpr float DEFAULT_CORRIDOR_LEFT = 0.35f;
    static constexpr float DEFAULT_CORRIDOR_RIGHT = 0.65f;

    /// One of the mark's two ends.
    struct Side
    {
        Vec3 kFlag{0.0f};
        bool bWall = false;
        std::optional<float> fCameraOffset;
        std::optional<Vec3> kCorridorFlag;
        float fCorridorLimit = 0.0f; ///< as a fraction of the across line
    };

    /// Derives the across line, the heading and the corridor limits from the flags.
    void Finalize(float fCorridorPlayOffset);

    /// The left flag is at a quarter of the across line, the right one at three quarters.
    Vec3 GetPoint(float fFraction) const { return kStart + fFraction * kAcross; }
    /// A distance along the ground, as a fraction of the across line.
    float ToFraction(float fDistance) const;
    bool HasWall() const { return kLeft.bWall || kRight.bWall; }

    std::string kName;
    float fYard = 0.0f;
    Side kLeft;
    Side kRight;
    Vec3 kStart{0.0f};
    Vec3 kAcross{0.0f};
    float fFlagDistance = 0.0f;
    float fHeading = 0.0f;
};
