// A game on the core alone, with no window: a board of net size n with its frame and its solution
// grid, all cells "F", and the game data at their start values before and after.
#pragma once
#include "support/boardnotation.h"

#include "core/random.h"
#include "core/rules.h"

struct Game
{
    explicit Game(int size = 3)
        : n(size), board(size + 2, size + 2), solution(size, size)
    {
        ResetGameData();
        Rules::ClearBoard(board, true);
        Rules::ClearBoard(solution, false);
    }
    ~Game() { ResetGameData(); }

    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    QString Board() const { return Notation::Inner(board); }
    // The board with its frame: targets, corners and marks.
    QString Frame() const { return Notation::Whole(board); }
    QString Solution() const { return Notation::Whole(solution); }

    int n;
    CellGrid board;
    CellGrid solution;
    RandomSource random;
};
