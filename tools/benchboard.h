// The board the painting and printing benchmarks work on: the program's windows created, size 9,
// a puzzle half full of balls and checked, so that targets and marks show too. DestroyWindows()
// ends the windows again.
#pragma once
#include "dialogs/Indstil.h"
#include "game/Braet.h"
#include "game/Program.h"

inline void SetUpBenchmarkBoard()
{
    CreateWindows();
    fmBraet->FormActivate();
    fmIndstil->SetNetSizeValue(9);
    fmBraet->ClearBoard(true);
    fmBraet->SizeGrids();
    fmBraet->BeginPuzzle(true);
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r)
            if ((c + r) % 2 == 0)
                fmBraet->PressCell(c, r);
    fmBraet->CheckSolution();
}
