// The board and the solution as one-letter texts in a grid of cells, and what kind of cell each
// board cell is. A value: a game holds its board and solution as CellGrids, and the window's grids
// show them.
#pragma once
#include <QString>
#include <QVector>

// The regions of the board: inner cells inside a frame of targets (column 0, row 0), marks (the
// last column and row) and the four corners. Outside is a place that is no cell at all.
enum class CellKind { Inner, RowTarget, ColTarget, RowMark, ColMark, Corner, Outside };

// The kind of board cell [col, row] in a board of colCount x rowCount cells.
CellKind ClassifyCell(int col, int row, int colCount, int rowCount);

class CellGrid
{
public:
    explicit CellGrid(int colCount = 0, int rowCount = 0);

    int ColCount() const { return m_colCount; }
    int RowCount() const { return m_rowCount; }
    // Keeps the texts of the cells that remain; cells that a larger count adds hold empty text.
    void Resize(int colCount, int rowCount);

    // Column first, both from 0. Reading outside the grid gives empty text; writing there does
    // nothing.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString &text);
    bool Contains(int col, int row) const;

    // The kind of [col, row] when this grid is the board.
    CellKind Kind(int col, int row) const { return ClassifyCell(col, row, m_colCount, m_rowCount); }

    bool operator==(const CellGrid &) const = default;

private:
    int m_colCount = 0;
    int m_rowCount = 0;
    QVector<QString> m_cells;   // column after column
};
