// What the board's margins show on each surface.
#include "core/margins.h"

#include "core/cellcodes.h"

#include <algorithm>

namespace Margins {

bool TargetShown(const Game &game, int target)
{
    return target > 0 || game.GameState == gsDesigning;
}

std::optional<int> MarginTarget(const Game &game, CellKind kind, int col, int row)
{
    const int n = std::min(game.N, MaxNetSize);
    if (kind == CellKind::RowTarget && row <= n)
        return game.RowTargets[row];
    if (kind == CellKind::ColTarget && col <= n)
        return game.ColTargets[col];
    return std::nullopt;
}

MarginShows MarginText(const Game &game, int col, int row, Surface surface)
{
    // A page keeps no half-finished look of a solved board: while idle its margins stay empty.
    if (surface == Surface::Paper && game.GameState == gsIdle)
        return {};
    const CellKind kind = game.Board.Kind(col, row);
    if (const std::optional<int> target = MarginTarget(game, kind, col, row)) {
        if (surface == Surface::Paper || TargetShown(game, *target))
            return {QString::number(*target), false};
        return {};
    }
    if (kind == CellKind::RowMark || kind == CellKind::ColMark)
        return {QString(), game.Board.Cell(col, row) == CellCode::Satisfied};
    return {};
}

}
