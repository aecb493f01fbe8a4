// The one random generator of the game. With the same seed a run draws the same numbers on every system.
#pragma once

#include <cstdint>

namespace engine
{

constexpr int RANDOM_MAX = 32767;

void SeedRandom(std::uint32_t seed);
/// 0 to RANDOM_MAX. Main thread only.
int Random();
/// 0 to 1, both included.
float RandomUnit();

} // namespace engine
