// An owner-drawn grid of text cells: the grid lays the cells out, its owner paints each one.
// The texts live in a CellGrid that the grid shows, its own or one its owner gives it and tells it
// of when it changes.
#pragma once
#include "core/cellgrid.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>

class QPainter;

class StringGrid : public QWidget
{
    Q_OBJECT

public:
    explicit StringGrid(QWidget *parent = nullptr);

    // Shows cells from now on, which the grid only reads; null shows the grid's own cells again.
    void SetCells(const CellGrid *cells);
    const CellGrid *Cells() const { return m_cells ? m_cells : &m_ownCells; }
    // After the cells shown have changed: each changed cell repaints itself and tells assistive
    // technology, a change of size resets the whole table.
    void CellsChanged();

    int ColCount() const { return Cells()->ColCount(); }
    int RowCount() const { return Cells()->RowCount(); }
    // The grid's own cells: cells that a larger count adds start with empty text; the widget's
    // size is left alone.
    void SetColCount(int count);
    void SetRowCount(int count);

    int DefaultColWidth() const { return m_colWidth; }
    int DefaultRowHeight() const { return m_rowHeight; }
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    static constexpr int GridLineWidth = 1;

    QColor GridLineColor() const { return m_gridLineColor; }
    void SetGridLineColor(const QColor &color);
    QColor Color() const { return m_color; }
    void SetColor(const QColor &color);

    // Column first, both from 0. Reading outside the grid gives empty text.
    QString Cell(int col, int row) const { return Cells()->Cell(col, row); }
    // Writes one of the grid's own cells, which repaints exactly itself.
    void SetCell(int col, int row, const QString &text);

    // The cell's rectangle in client pixels, without the grid line that follows it.
    QRect CellRect(int col, int row) const;
    // The cell under a client point; (-1, -1) for a point over no cell.
    QPoint MouseToCell(const QPoint &point) const;

    // The keyboard cursor, drawn as a frame around its cell; (-1, -1) when hidden.
    QPoint CursorCell() const { return m_cursor; }
    void SetCursorCell(const QPoint &cell);
    void HideCursor() { SetCursorCell(QPoint(-1, -1)); }
    // What the keyboard cursor covers: the grid lines around its cell and the cell's outermost
    // two pixels (outline and gap), never the picture inside.
    QRect CursorRect(int col, int row) const;

    // How assistive technology reads a cell; by default its text.
    using Describer = std::function<QString(int col, int row)>;
    void SetCellDescriber(Describer describer) { m_describer = std::move(describer); }
    QString CellDescription(int col, int row) const;

    // Paints every cell through the cell-paint hook onto any painter (screen, image or page).
    void PaintCells(QPainter &painter, const QRect &clip);

signals:
    // The owner paints the cell; the rectangle excludes the grid line.
    void DrawCell(QPainter &painter, int col, int row, const QRect &rect);
    void MousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &point);
    void MouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &point);
    // A key the grid itself does not use; set handled to keep it from the parent.
    void KeyPressed(int key, Qt::KeyboardModifiers modifiers, bool &handled);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void CellChanged(int col, int row);
    void CellsResized();

    CellGrid m_ownCells {5, 5};
    const CellGrid *m_cells = nullptr;
    CellGrid m_shown;       // the cells as last shown, to find what changed
    int m_colWidth = 64;
    int m_rowHeight = 24;
    QColor m_gridLineColor = QColor(0xC0, 0xC0, 0xC0);
    QColor m_color = Qt::white;
    QPoint m_cursor = QPoint(-1, -1);
    Describer m_describer;
};
