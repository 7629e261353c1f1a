// The grid of text cells that holds the board and the solution.
#include "core/cellgrid.h"

#include <algorithm>

CellKind ClassifyCell(int col, int row, int colCount, int rowCount)
{
    if (col < 0 || row < 0 || col >= colCount || row >= rowCount)
        return CellKind::Outside;
    const bool innerCol = col >= 1 && col <= colCount - 2;
    const bool innerRow = row >= 1 && row <= rowCount - 2;
    if (innerCol && innerRow)
        return CellKind::Inner;
    // Past the inner case, an inner row can only mean the first or last column, so testing column
    // 0 settles it: in a 5 x 5 board [0, 2] is a target and [4, 2] a mark.
    if (innerRow)
        return col == 0 ? CellKind::RowTarget : CellKind::RowMark;
    if (innerCol)
        return row == 0 ? CellKind::ColTarget : CellKind::ColMark;
    return CellKind::Corner;
}

CellGrid::CellGrid(int colCount, int rowCount)
{
    Resize(colCount, rowCount);
}

void CellGrid::Resize(int colCount, int rowCount)
{
    colCount = std::max(colCount, 0);
    rowCount = std::max(rowCount, 0);
    // A cell's index depends on the row count, so the texts move to a fresh vector: [1, 2] goes
    // from index 7 to 8 when 5 rows become 6. The old counts must stand until the copy is done.
    QVector<QString> cells(colCount * rowCount);
    for (int c = 0; c < std::min(colCount, m_colCount); ++c)
        for (int r = 0; r < std::min(rowCount, m_rowCount); ++r)
            cells[c * rowCount + r] = m_cells[c * m_rowCount + r];
    m_cells = std::move(cells);
    m_colCount = colCount;
    m_rowCount = rowCount;
}

bool CellGrid::Contains(int col, int row) const
{
    return col >= 0 && row >= 0 && col < m_colCount && row < m_rowCount;
}

QString CellGrid::Cell(int col, int row) const
{
    // The index alone is no guard: with 5 rows, [0, 5] would land on [1, 0].
    return Contains(col, row) ? m_cells[col * m_rowCount + row] : QString();
}

void CellGrid::SetCell(int col, int row, const QString &text)
{
    if (!Contains(col, row))
        return;
    m_cells[col * m_rowCount + row] = text;
}
