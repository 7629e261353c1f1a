// An owner-drawn grid of text cells.
#include "platform/stringgrid.h"

#include "platform/accessiblegrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor CursorBlue(0x00, 0x00, 0xFF);

// Whether anything listens for accessibility events, so that none are built for nobody. The
// platform's bridge answers through QAccessible::isActive(); whatever turns accessibility on
// through QAccessible::setActive() (a bridge does so as well) is heard by an observer.
class Listening : public QAccessible::ActivationObserver
{
public:
    static Listening &Instance()
    {
        // Never destroyed: QAccessible's list of observers may go first at exit.
        static Listening *const instance = new Listening;
        return *instance;
    }
    bool Active() const { return m_active || QAccessible::isActive(); }
    void accessibilityActiveChanged(bool active) override { m_active = active; }

private:
    Listening() { QAccessible::installActivationObserver(this); }
    bool m_active = false;
};

bool AccessibilityActive()
{
    return Listening::Instance().Active();
}

}

StringGrid::StringGrid(QWidget *parent)
    : QWidget(parent)
{
    // Qt no longer clears the background, so PaintCells has to cover the whole clip itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    AccessibleGrid::InstallFactory();
    AccessibilityActive();      // listening from the first grid on
    SetCells(nullptr);
}

void StringGrid::SetCells(const CellGrid *cells)
{
    // Only the pointer is kept: the caller's cells must outlive their use here, and a change in
    // them shows only after CellsChanged. Cells() must yield a grid after null too, since
    // CellsResized reads it at once.
    m_cells = cells;
    CellsResized();
}

// Compares the cells with m_shown, the copy of what was last announced, and repaints and reports
// just the cells that differ. Since SetCell comes through here too, each text set on a 9 by 9 grid
// costs 81 comparisons.
void StringGrid::CellsChanged()
{
    const CellGrid &cells = *Cells();
    if (cells.ColCount() != m_shown.ColCount() || cells.RowCount() != m_shown.RowCount()) {
        CellsResized();
        return;
    }
    for (int col = 0; col < cells.ColCount(); ++col) {
        for (int row = 0; row < cells.RowCount(); ++row) {
            if (cells.Cell(col, row) != m_shown.Cell(col, row))
                CellChanged(col, row);
        }
    }
    m_shown = cells;
}

void StringGrid::CellsResized()
{
    m_shown = *Cells();
    // A cursor left outside the smaller table is dropped rather than moved: at column 4 it goes
    // when 4 columns remain, as these are 0 to 3.
    if (m_cursor.x() >= ColCount() || m_cursor.y() >= RowCount())
        m_cursor = QPoint(-1, -1);
    if (AccessibilityActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void StringGrid::SetColCount(int count)
{
    m_ownCells.Resize(count, m_ownCells.RowCount());
    CellsChanged();
}

void StringGrid::SetRowCount(int count)
{
    m_ownCells.Resize(m_ownCells.ColCount(), count);
    CellsChanged();
}

void StringGrid::SetCell(int col, int row, const QString &text)
{
    m_ownCells.SetCell(col, row, text);
    CellsChanged();
}

void StringGrid::SetDefaultColWidth(int width)
{
    m_colWidth = width;
    update();
}

void StringGrid::SetDefaultRowHeight(int height)
{
    m_rowHeight = height;
    update();
}

void StringGrid::SetGridLineColor(const QColor &color)
{
    m_gridLineColor = color;
    update();
}

void StringGrid::SetColor(const QColor &color)
{
    m_color = color;
    update();
}

void StringGrid::CellChanged(int col, int row)
{
    update(CellRect(col, row));
    if (!AccessibilityActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    // Children are numbered row by row: column 3 of row 2 in a grid of 9 columns is 2 * 9 + 3 =
    // 21. SetCursorCell counts the same way.
    event.setChild(row * ColCount() + col);
    QAccessible::updateAccessibility(&event);
}

void StringGrid::SetCursorCell(const QPoint &cell)
{
    const QPoint old = m_cursor;
    m_cursor = Cells()->Contains(cell.x(), cell.y()) ? cell : QPoint(-1, -1);
    if (old == m_cursor)
        return;
    // Both the old and the new place are repainted by CursorRect, because the ring reaches onto
    // the grid lines around the cell.
    if (old.x() >= 0)
        update(CursorRect(old.x(), old.y()));
    if (m_cursor.x() >= 0) {
        update(CursorRect(m_cursor.x(), m_cursor.y()));
        if (AccessibilityActive() && hasFocus()) {
            QAccessibleEvent event(this, QAccessible::Focus);
            event.setChild(m_cursor.y() * ColCount() + m_cursor.x());
            QAccessible::updateAccessibility(&event);
        }
    }
}

QString StringGrid::CellDescription(int col, int row) const
{
    return m_describer ? m_describer(col, row) : Cell(col, row);
}

// Each cell is followed by its grid line, and no line precedes the first. With cells 40 wide and a
// line of 1, column 2 starts at 2 * 41 = 82.
QRect StringGrid::CellRect(int col, int row) const
{
    return QRect(col * (m_colWidth + GridLineWidth), row * (m_rowHeight + GridLineWidth),
                 m_colWidth, m_rowHeight);
}

QRect StringGrid::CursorRect(int col, int row) const
{
    return CellRect(col, row).adjusted(-GridLineWidth, -GridLineWidth, GridLineWidth, GridLineWidth);
}

QPoint StringGrid::MouseToCell(const QPoint &point) const
{
    // Division rounds toward zero, so without this test a point at -5 would fall into column 0. A
    // point on a grid line belongs to the cell left of it or above it.
    if (point.x() < 0 || point.y() < 0)
        return QPoint(-1, -1);
    const int col = point.x() / (m_colWidth + GridLineWidth);
    const int row = point.y() / (m_rowHeight + GridLineWidth);
    if (!Cells()->Contains(col, row))
        return QPoint(-1, -1);
    return QPoint(col, row);
}

// The order matters: background, lines, cells, and the cursor last, because its ring covers the
// edge of the cell, which a slot of DrawCell would otherwise paint over.
void StringGrid::PaintCells(QPainter &painter, const QRect &clip)
{
    // The background shows through the grid lines and beyond the last cell.
    painter.fillRect(clip, m_color);
    painter.save();
    painter.setPen(m_gridLineColor);
    const int cols = ColCount();
    const int rows = RowCount();
    for (int c = 0; c < cols; ++c) {
        const int x = (c + 1) * (m_colWidth + GridLineWidth) - 1;
        painter.fillRect(QRect(x, 0, GridLineWidth, rows * (m_rowHeight + GridLineWidth)), m_gridLineColor);
    }
    for (int r = 0; r < rows; ++r) {
        const int y = (r + 1) * (m_rowHeight + GridLineWidth) - 1;
        painter.fillRect(QRect(0, y, cols * (m_colWidth + GridLineWidth), GridLineWidth), m_gridLineColor);
    }
    painter.restore();
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            const QRect rect = CellRect(c, r);
            if (!rect.intersects(clip))
                continue;
            painter.save();
            // Keeps a slot's drawing inside its cell; the restore after the signal undoes the clip
            // and whatever pen or font the slot has set.
            painter.setClipRect(rect);
            emit DrawCell(painter, c, r, rect);
            painter.restore();
        }
    }
    if (Cells()->Contains(m_cursor.x(), m_cursor.y()) && CursorRect(m_cursor.x(), m_cursor.y()).intersects(clip)) {
        // Blue two pixels wide on the grid line and the cell's outline, white on the gap inside:
        // no ball, mark or target is drawn in blue, and the white keeps it apart from a ball.
        const QRect around = CursorRect(m_cursor.x(), m_cursor.y());
        const auto ring = [&painter](const QRect &r, const QColor &colour) {
            painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
            painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
            painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
            painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
        };
        // For a cell 40 pixels square with lines of 1 the rings are 42, 40 and 38 pixels wide: the
        // line, the cell's edge, and the white one inside.
        ring(around, CursorBlue);
        ring(around.adjusted(1, 1, -1, -1), CursorBlue);
        ring(around.adjusted(2, 2, -2, -2), Qt::white);
    }
}

void StringGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    PaintCells(painter, event->rect());
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    // Done before the signal, so that a cursor cell set by a directly connected slot is not hidden
    // again.
    HideCursor();
    emit MousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

void StringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    emit MouseReleased(event->button(), event->modifiers(), event->position().toPoint());
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    bool handled = false;
    // The flag goes out by reference, so a slot has to be connected directly for its answer to be
    // there when the next line reads it.
    emit KeyPressed(event->key(), event->modifiers(), handled);
    if (handled)
        event->accept();
    else
        QWidget::keyPressEvent(event);    // Escape and Enter go on to the window
}
