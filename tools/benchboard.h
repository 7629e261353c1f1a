// The board the painting and printing benchmarks work on: the program's windows created, size 9,
// a puzzle half full of balls and checked, so that targets and marks show too. DestroyWindows()
// ends the windows again.
#pragma once
#include "core/rules.h"
#include "game/Braet.h"
#include "game/Program.h"

#include <QCoreApplication>
#include <QEvent>

inline void SetUpBenchmarkBoard()
{
    CreateWindows();
    // The one-time set-up runs at the first activation, as the window system gives it.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(fmBraet, &activate);
    Game game;
    Rules::SetSize(game, 9);
    Rules::BeginPuzzle(game, true);
    for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r)
            if ((c + r) % 2 == 0)
                Rules::ToggleCell(game, c, r);
    Rules::CheckSolution(game);
    fmBraet->LoadGame(game);
}
