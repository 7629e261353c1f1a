// The board the painting and printing benchmarks work on: the program's windows created, size 9,
// a puzzle half full of balls and checked, so that targets and marks show too. DestroyWindows()
// ends the windows again.
#pragma once
#include "core/rules.h"
#include "game/Braet.h"
#include "game/Program.h"

inline void SetUpBenchmarkBoard()
{
    CreateWindows();
    fmBraet->FormActivate();
    Game game;
    Rules::SetSize(game, 9);
    fmBraet->LoadGame(game);
    fmBraet->BeginPuzzle(true);
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r)
            if ((c + r) % 2 == 0)
                fmBraet->PressCell(c, r);
    fmBraet->CheckSolution();
}
