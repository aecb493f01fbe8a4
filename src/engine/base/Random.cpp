/*
 * Keeps one Mersenne Twister in a function-local static, which runs from the library's default
 * seed until SeedRandom sets another.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine
{
namespace
{

std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}

} // namespace

void SeedRandom(std::uint32_t seed)
{
    Generator().seed(seed);
}
int Random()
{
    // RANDOM_MAX is fifteen one-bits, so the mask keeps whole low bits and stays uniform.
    return static_cast<int>(Generator()() & RANDOM_MAX);
}
float RandomUnit()
{
    return static_cast<float>(Random()) / RANDOM_MAX;
}

} // namespace engine
