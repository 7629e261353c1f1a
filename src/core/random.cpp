// The puzzle's random source.
#include "core/random.h"

int RandomSource::RandomBelow(int range)
{
    RandomState = RandomState * 134775813u + 1u;    // wraps modulo 2^32
    return static_cast<int>((std::uint64_t(RandomState) * std::uint32_t(range)) >> 32);
}
