// The quarterback's four throws, from a soft toss to a high lob, and the answer of the pass solver.
#pragma once

#include "core/framework/Types.h"

#include <array>

struct ThrowTable
{
    static constexpr int FIRST_TYPE = 1;
    static constexpr int LAST_TYPE = 4;

    struct Row
    {
        float fRange = 0.0f; ///< Over flat ground.
        float fHorizontalSpeed = 0.0f;
    };

    const Row& operator[](int iType) const { return akRows[iType - FIRST_TYPE]; }

    std::array<Row, LAST_TYPE> akRows{};
};

struct PassSolution
{
    Vec2 kTarget{0.0f}; ///< x and z.
    float fFlightTime = 0.0f;
    int iThrowType = ThrowTable::FIRST_TYPE;
};
