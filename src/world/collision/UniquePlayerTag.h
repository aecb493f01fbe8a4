// The ranges of the ids that tell collidable objects apart.
#pragma once

namespace UniquePlayerTag
{
constexpr int INVALID = -1;
constexpr int FIRST_HOME = 0;
constexpr int FIRST_AWAY = 8;
constexpr int FIRST_NPC = 16;
constexpr int FIRST_PICKUP = 4000;
constexpr int FIRST_OBSTACLE = 5000;
constexpr int BALL = 10000;

constexpr bool IsPlayer(int iTag)
{
    return iTag >= FIRST_HOME && iTag < FIRST_NPC;
}

constexpr bool IsNPC(int iTag)
{
    return iTag >= FIRST_NPC && iTag < FIRST_PICKUP;
}

constexpr bool IsPickup(int iTag)
{
    return iTag >= FIRST_PICKUP && iTag < FIRST_OBSTACLE;
}

/// A player, a non-player character or a pickup.
constexpr bool IsCharacter(int iTag)
{
    return iTag >= FIRST_HOME && iTag < FIRST_OBSTACLE;
}

constexpr bool IsObstacle(int iTag)
{
    return iTag >= FIRST_OBSTACLE && iTag < BALL;
}
} // namespace UniquePlayerTag
