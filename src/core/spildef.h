// Spildef: the game data shared by the windows: targets and the statistics per net size.
#pragma once
#include <cstdint>

constexpr int MinNetSize = 3;
constexpr int MaxNetSize = 9;

// Entries 1..9 are used; entry 0 exists only so that indices read as row and column numbers.
using TargetArray = std::uint8_t[MaxNetSize + 1];
extern TargetArray RowTargets;
extern TargetArray ColTargets;

struct SizeStat
{
    std::int32_t Given = 0;     // puzzles begun
    std::int32_t Solved = 0;    // generated puzzles solved
    std::int32_t Seen = 0;      // generated puzzles whose solution was shown
};

// Indexed by net size 3..9; lower entries are unused.
extern SizeStat SizeStats[MaxNetSize + 1];

// Total number of balls of a generated puzzle of size n.
constexpr int BallTotal(int n) { return n * n / 2 + 1; }
