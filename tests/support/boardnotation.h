// The board in a compact notation for tests, on the core's cells alone: inner cells as rows of
// codes, "TFT/FFT/..." with empty text as '.', marks as "HH.|..H" (rows, then columns) and targets
// as digits, "212|122" (rows, then columns).
#pragma once
#include "core/cellcodes.h"
#include "core/cellgrid.h"
#include "core/game.h"

#include <QStringList>

namespace Notation {

inline QString CellText(const QString &cell)
{
    return cell.isEmpty() ? QStringLiteral(".") : cell;
}

// Cells [first..first+count-1] each way of a grid, rows joined by '/'.
inline QString Block(const CellGrid &grid, int first, int count)
{
    QStringList rows;
    for (int r = first; r < first + count; ++r) {
        QString row;
        for (int c = first; c < first + count; ++c)
            row += CellText(grid.Cell(c, r));
        rows << row;
    }
    return rows.join(u'/');
}

// The inner cells of a board of net size RowCount() - 2.
inline QString Inner(const CellGrid &board)
{
    return Block(board, 1, board.RowCount() - 2);
}

// Every cell of a square grid: the solution, or the board with its frame.
inline QString Whole(const CellGrid &grid)
{
    return Block(grid, 0, grid.RowCount());
}

// Writes rows of codes into the cells from [first, first] on.
inline void SetBlock(CellGrid &grid, int first, const QString &cells)
{
    const QStringList rows = cells.split(u'/');
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid.SetCell(first + c, first + r, rows[r][c] == u'.' ? QString() : QString(rows[r][c]));
}

inline void SetInner(CellGrid &board, const QString &cells) { SetBlock(board, 1, cells); }

inline QString Marks(const CellGrid &board)
{
    const int n = board.RowCount() - 2;
    QString marks;
    for (int r = 1; r <= n; ++r)
        marks += board.Cell(n + 1, r) == CellCode::Satisfied ? u'H' : u'.';
    marks += u'|';
    for (int c = 1; c <= n; ++c)
        marks += board.Cell(c, n + 1) == CellCode::Satisfied ? u'H' : u'.';
    return marks;
}

// The targets of rows and columns 1..N of the game.
inline QString Targets(const Game &game)
{
    QString text;
    for (int i = 1; i <= game.N; ++i)
        text += QString::number(game.RowTargets[i]);
    text += u'|';
    for (int i = 1; i <= game.N; ++i)
        text += QString::number(game.ColTargets[i]);
    return text;
}

// The balls ("T" only) of a board of net size n in row 1..n, and in column 1..n: the targets a
// design must show.
inline int RowBalls(const CellGrid &board, int n, int row)
{
    int count = 0;
    for (int c = 1; c <= n; ++c)
        count += board.Cell(c, row) == CellCode::Ball ? 1 : 0;
    return count;
}
inline int ColBalls(const CellGrid &board, int n, int col)
{
    int count = 0;
    for (int r = 1; r <= n; ++r)
        count += board.Cell(col, r) == CellCode::Ball ? 1 : 0;
    return count;
}

inline void SetTargets(Game &game, const QString &targets)
{
    const QStringList parts = targets.split(u'|');
    for (int i = 0; i < parts[0].size(); ++i)
        game.RowTargets[i + 1] = static_cast<std::uint8_t>(parts[0][i].digitValue());
    for (int i = 0; i < parts[1].size(); ++i)
        game.ColTargets[i + 1] = static_cast<std::uint8_t>(parts[1][i].digitValue());
}

}
