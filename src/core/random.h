// The puzzle's random source: a linear congruential generator that starts at 0 in every run.
#pragma once
#include <cstdint>

class RandomSource
{
public:
    // range >= 1; returns 0 .. range - 1.
    int RandomBelow(int range);

    // Never reseeded by the program: every run offers the same puzzles.
    std::uint32_t RandomState = 0;

    bool operator==(const RandomSource &) const = default;
};
