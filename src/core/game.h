// One game of Rundfang as a value: everything the rules read and write, from the targets to the
// statistics and the random source. The rules (core/rules.h) turn one Game into the next; the main
// window holds one and shows it. Two games copied from one another go on alike.
#pragma once
#include "core/cellgrid.h"
#include "core/history.h"
#include "core/random.h"
#include "core/spildef.h"

struct Game
{
    // A game as the program starts it: net size 3, idle, no targets, a board and a solution of
    // empty cells.
    Game();

    int N = MinNetSize;                 // the net size, MinNetSize..MaxNetSize
    TargetArray RowTargets {};
    TargetArray ColTargets {};
    TGameState GameState = gsIdle;
    // The state in which the puzzle on the board is played, and a restart plays it again:
    // gsPlaying for a generated puzzle, gsDesigning for a design, gsPlayingOwn for a design
    // handed over.
    TGameState PuzzleState = gsPlaying;
    bool SolutionSeen = false;          // the solution has been shown during the current puzzle
    bool ConstructionOk = false;        // the last construction placed every ball
    // The solution grid stands beside the board. Part of the game: the rules that hide it (a
    // press, every new start) are the ones that count it seen when it shows.
    bool SolutionVisible = false;
    Matrix SolutionMatrix {};           // the generator's working matrix
    SizeStatArray SizeStats {};
    History Moves;                      // the positions of the puzzle or design in progress to go back to
    CellGrid Board;                     // N + 2 columns and rows: targets, inner cells, marks
    CellGrid Solution;                  // N columns and rows
    // Starts at 0 and is never reseeded: every run offers the same puzzles.
    RandomSource Random;

    bool operator==(const Game &) const = default;
};
