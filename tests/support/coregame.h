// A game on the core alone, with no window: net size n, idle, every cell of the board (frame
// included) and of the solution "F".
#pragma once
#include "support/boardnotation.h"

#include "core/game.h"
#include "core/rules.h"

inline Game NewGame(int n = 3)
{
    Game game;
    Rules::SetSize(game, n);
    // The cells a new size adds start empty.
    for (int c = 0; c < n + 2; ++c)
        for (int r = 0; r < n + 2; ++r)
            game.Board.SetCell(c, r, CellCode::NoBall);
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r)
            game.Solution.SetCell(c, r, CellCode::NoBall);
    return game;
}
