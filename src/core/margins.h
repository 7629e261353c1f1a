// What the board's margins show, on the screen and on paper: the targets, and the check marks of
// the rows and columns that meet theirs. The window's grid, the printed page and the screen
// reader's texts read it alike.
#pragma once
#include "core/cellgrid.h"
#include "core/game.h"

#include <optional>

namespace Margins {

// A target is shown on the screen when above 0, and every target while designing.
bool TargetShown(const Game &game, int target);
// The target a row-target or column-target cell of the board stands for; nothing for other cells
// and for rows and columns beyond the game's N, which the target arrays do not hold.
std::optional<int> MarginTarget(const Game &game, CellKind kind, int col, int row);

// Where the board is shown: the main window, or the printed page.
enum class Surface { Screen, Paper };
// What a margin cell shows: a target's digits, the check mark of a satisfied row or column, or
// neither (empty digits, no mark).
struct MarginShows
{
    QString digits;
    bool checkMark = false;
    bool operator==(const MarginShows &) const = default;
};
// What board cell [col, row] of the game's board shows. The screen shows a target by TargetShown
// and the mark of a satisfied cell (one holding "H") in every state; the paper shows nothing in
// the margins while idle, and otherwise every target, 0 included, and the marks. Inner cells and
// corners show nothing here.
MarginShows MarginText(const Game &game, int col, int row, Surface surface);

}
