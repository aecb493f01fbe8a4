// Who a collidable scene object is, and whom it stops.
#pragma once

#include "world/collision/UniquePlayerTag.h"

#include <cstdint>

/// In each mask, bit k (0 to 7) is the character size class k and bit 8 is the ball.
struct CollisionInfo
{
    static constexpr uint32_t BALL_BIT = 1u << 8;
    static constexpr uint32_t EVERYONE = (1u << 9) - 1;

    static constexpr uint32_t SizeClassBit(int iSizeClass) { return 1u << iSizeClass; }

    int m_iID = UniquePlayerTag::INVALID;
    bool m_bIntangible = false;          ///< contacts are reported, but it never blocks
    uint32_t m_uiEffectsMask = EVERYONE; ///< who reacts to touching it
    uint32_t m_uiPhysBlockMask = 0;      ///< whom it stops
    uint32_t m_uiAIBlockMask = EVERYONE; ///< who steers around it
};
