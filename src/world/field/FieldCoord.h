// Field coordinates: the yards in which the rules think, whatever shape the field has in the world.
#pragma once

constexpr float UNITS_PER_YARD = 100.0f;
constexpr float FIELD_WIDTH = 53.5f;   ///< yards between the sidelines
constexpr float FIELD_LENGTH = 120.0f; ///< yards between the end lines
constexpr float SOUTH_GOAL_LINE = 10.0f;
constexpr float NORTH_GOAL_LINE = 110.0f;

/// The end that a team attacks.
enum PlayDirection : int
{
    DIRECTION_NORTH = 0, ///< toward yard 120
    DIRECTION_SOUTH = 1, ///< toward yard 0
    DIRECTION_NONE = 2
};

/// A place on the field, in yards.
struct FieldCoord
{
    float fLateral = 0.0f;      ///< 0 at the left sideline, FIELD_WIDTH at the right one
    float fLongitudinal = 0.0f; ///< 0 at the south end line, FIELD_LENGTH at the north one

    /// The lines themselves are in bounds.
    constexpr bool IsInBounds() const
    {
        return fLateral >= 0.0f && fLateral <= FIELD_WIDTH && fLongitudinal >= 0.0f &&
               fLongitudinal <= FIELD_LENGTH;
    }

    constexpr bool operator==(const FieldCoord&) const = default;
};
