// Spildef: the game data shared by the whole program: the targets, the game state and its flags,
// the generator's matrix and the statistics per net size. Plain globals, as the rules read them.
#pragma once
#include <cstdint>

constexpr int MinNetSize = 3;
constexpr int MaxNetSize = 9;

// Entries 1..9 are used; entry 0 exists only so that indices read as row and column numbers.
using TargetArray = std::uint8_t[MaxNetSize + 1];
extern TargetArray RowTargets;
extern TargetArray ColTargets;

// [row 1..9][column 1..9]; 1 for a ball.
using Matrix = std::uint8_t[MaxNetSize + 1][MaxNetSize + 1];

enum TGameState : std::uint8_t { gsIdle = 0, gsPlaying = 1, gsDesigning = 2, gsPlayingOwn = 3 };

extern TGameState GameState;
// The state in which the puzzle on the board is played, and a restart plays it again: gsPlaying for
// a generated puzzle, gsDesigning for a design, gsPlayingOwn for a design handed over.
extern TGameState PuzzleState;
extern bool SolutionSeen;       // the solution has been shown during the current puzzle
extern bool ConstructionOk;     // the last construction placed every ball
extern Matrix SolutionMatrix;   // the generator's working matrix

struct SizeStat
{
    std::int32_t Given = 0;     // puzzles begun
    std::int32_t Solved = 0;    // generated puzzles solved
    std::int32_t Seen = 0;      // generated puzzles whose solution was shown
    bool operator==(const SizeStat &) const = default;
};

// Indexed by net size 3..9; lower entries are unused.
extern SizeStat SizeStats[MaxNetSize + 1];

// Total number of balls of a generated puzzle of size n.
constexpr int BallTotal(int n) { return n * n / 2 + 1; }

// Every global above, and the move history (core/history.h), back to its value at program start.
void ResetGameData();
// Both target arrays 0, all nine entries.
void ZeroTargets();
