// The rules of the puzzle that the main window calls, each turning a Game into the next: beginning
// (and generating), checking, toggling and going back and forth over the toggles, designing,
// handing over, showing the solution and changing the size; the counting happens inside them. No
// windows: the window calls these on its game and shows the result. What the margins show is in
// core/margins.h.
// N is the game's net size, 3..9; the board has N + 2 columns and rows, the solution N of each.
#pragma once
#include "core/cellcodes.h"
#include "core/cellgrid.h"
#include "core/game.h"

namespace Rules {

// Which commands the state lets act.
bool InPuzzle(const Game &game);    // a puzzle or design is in progress: commands that discard it ask first
bool InPlay(const Game &game);      // a puzzle is being solved: check, show solution, a press clears the marks

// The settings' new net size n (brought into MinNetSize..MaxNetSize): the board and the solution
// take its size, the board is cleared with zero targets. Whatever was in progress has been
// abandoned first.
void SetSize(Game &game, int n);

// A new puzzle (generate) or the same one again on an empty board: gsPlaying, Given counted,
// SolutionSeen cleared, the solution hidden; a generated puzzle from now on.
void BeginPuzzle(Game &game, bool generate);

// Back to gsIdle; the board, the targets and the solution stay, its moves are forgotten.
void AbandonPuzzle(Game &game);

// The restart command once any question has been answered Ja: a puzzle or design in progress is
// abandoned, and the one on the board begins again in the state it is played in (PuzzleState). A
// generated puzzle is replayed as BeginPuzzle replays it; an own puzzle on an empty board with its
// targets and its solution, counting nothing (gsPlayingOwn); a design from an empty board with
// zero targets (gsDesigning). So the solution shown always solves the targets on the board, and
// neither a design nor an own puzzle ever counts. The solution is hidden. From gsIdle only when
// a puzzle waits on the board (its last row's target is not 0); false, with nothing changed, when
// it does not act.
bool RestartPuzzle(Game &game);

// Marks every row and column whose balls meet its target. When all do, the balls become winner
// balls, a generated puzzle counts as solved and the puzzle ends; returns true then.
bool CheckSolution(Game &game);

// A press on the board, before any toggle: while a puzzle is being solved, a shown solution is
// hidden and the marks are blanked; otherwise nothing happens.
void PressBoard(Game &game);

// Toggles inner cell [col, row] between "T" and "F" (any other text becomes "T") while a puzzle
// or a design is in progress; in a design the targets follow the ball. The position it leaves
// becomes the one to go back to. False, with nothing changed, in gsIdle or for a cell that is not
// inner.
bool ToggleCell(Game &game, int col, int row);

// Going back to the position before the last toggle of the puzzle or design in progress, and
// forward again (core/history.h): the inner cells and the targets become what they were. While a
// puzzle is being solved each acts on the board as a press does first (PressBoard). The history
// starts empty with every puzzle, restart and design, at the hand-over and when the puzzle is
// abandoned or solved, so a solved board is never taken back into play. Nothing is counted, and in
// gsIdle or with nothing to go back or forward to nothing happens and false is returned.
bool CanUndo(const Game &game);
bool CanRedo(const Game &game);
bool Undo(Game &game);
bool Redo(Game &game);

// A design that may be handed over: some inner cell holds a text other than "F".
bool DesignHasBall(const Game &game);

// An empty board with zero targets to design on: gsDesigning, a design from now on.
void BeginDesign(Game &game);

// The design becomes the solution and the puzzle is played on an empty board: gsPlayingOwn.
// The targets stay as the design left them; nothing is counted. An own puzzle from now on.
void HandOver(Game &game);

// The solution grid hidden, whatever the state: the design command hides it before it asks.
void HideSolution(Game &game);

// The show-solution command: while a puzzle is being solved, the solution grid is shown when it
// was hidden and hidden when it was shown; a generated puzzle counts as seen the first time it
// is shown. Nothing happens otherwise.
void ToggleSolution(Game &game);

}
