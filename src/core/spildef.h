// Spildef: the types and sizes of the game data: net sizes, targets, the game's states and the
// statistics of one net size. The data themselves live in a Game (core/game.h).
#pragma once
#include <array>
#include <cstdint>

constexpr int MinNetSize = 3;
constexpr int MaxNetSize = 9;

// Entries 1..9 are used; entry 0 exists only so that indices read as row and column numbers.
using TargetArray = std::array<std::uint8_t, MaxNetSize + 1>;

// [row 1..9][column 1..9]; 1 for a ball.
using Matrix = std::array<std::array<std::uint8_t, MaxNetSize + 1>, MaxNetSize + 1>;

enum TGameState : std::uint8_t { gsIdle = 0, gsPlaying = 1, gsDesigning = 2, gsPlayingOwn = 3 };

struct SizeStat
{
    std::int32_t Given = 0;     // puzzles begun
    std::int32_t Solved = 0;    // generated puzzles solved
    std::int32_t Seen = 0;      // generated puzzles whose solution was shown
    bool operator==(const SizeStat &) const = default;
};

// Indexed by net size 3..9; lower entries are unused.
using SizeStatArray = std::array<SizeStat, MaxNetSize + 1>;

// Total number of balls of a generated puzzle of size n.
constexpr int BallTotal(int n) { return n * n / 2 + 1; }
