// Spildef: the game data shared by the whole program.
#include "core/spildef.h"

#include "core/history.h"

#include <algorithm>
#include <iterator>

// Holds the one program-wide set of targets, states, solution and statistics, which ResetGameData
// sets back to its start values and ZeroTargets for the targets alone.
TargetArray RowTargets = {};
TargetArray ColTargets = {};
TGameState GameState = gsIdle;
TGameState PuzzleState = gsPlaying;
bool SolutionSeen = false;
bool ConstructionOk = false;
Matrix SolutionMatrix = {};
SizeStat SizeStats[MaxNetSize + 1] = {};

void ZeroTargets()
{
    std::fill(std::begin(RowTargets), std::end(RowTargets), 0);
    std::fill(std::begin(ColTargets), std::end(ColTargets), 0);
}

// Wipes the statistics and the move history too, so it does more than clear one puzzle.
void ResetGameData()
{
    ZeroTargets();
    GameState = gsIdle;
    PuzzleState = gsPlaying;
    SolutionSeen = false;
    ConstructionOk = false;
    for (auto &row : SolutionMatrix)
        std::fill(std::begin(row), std::end(row), 0);
    std::fill(std::begin(SizeStats), std::end(SizeStats), SizeStat());
    Moves.Clear();
}
