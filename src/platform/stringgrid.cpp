// An owner-drawn grid of text cells.
#include "platform/stringgrid.h"

#include "platform/accessiblegrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor CursorBlue(0x00, 0x00, 0xFF);

}

StringGrid::StringGrid(QWidget *parent)
    : QWidget(parent), m_cells(m_colCount * m_rowCount)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    AccessibleGrid::InstallFactory();
}

void StringGrid::Resize(int cols, int rows)
{
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    QVector<QString> cells(cols * rows);
    for (int c = 0; c < std::min(cols, m_colCount); ++c)
        for (int r = 0; r < std::min(rows, m_rowCount); ++r)
            cells[c * rows + r] = m_cells[c * m_rowCount + r];
    m_cells = std::move(cells);
    m_colCount = cols;
    m_rowCount = rows;
    if (m_cursor.x() >= cols || m_cursor.y() >= rows)
        m_cursor = QPoint(-1, -1);
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void StringGrid::SetColCount(int count) { Resize(count, m_rowCount); }
void StringGrid::SetRowCount(int count) { Resize(m_colCount, count); }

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

bool StringGrid::Contains(int col, int row) const
{
    return col >= 0 && row >= 0 && col < m_colCount && row < m_rowCount;
}

QString StringGrid::Cell(int col, int row) const
{
    return Contains(col, row) ? m_cells[col * m_rowCount + row] : QString();
}

void StringGrid::SetCell(int col, int row, const QString &text)
{
    if (!Contains(col, row))
        return;
    m_cells[col * m_rowCount + row] = text;
    update(CellRect(col, row));
    NotifyAccessibility(col, row);
}

void StringGrid::NotifyAccessibility(int col, int row)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(row * m_colCount + col);
    QAccessible::updateAccessibility(&event);
}

void StringGrid::SetCursorCell(const QPoint &cell)
{
    const QPoint old = m_cursor;
    m_cursor = Contains(cell.x(), cell.y()) ? cell : QPoint(-1, -1);
    if (old == m_cursor)
        return;
    if (old.x() >= 0)
        update(CursorRect(old.x(), old.y()));
    if (m_cursor.x() >= 0) {
        update(CursorRect(m_cursor.x(), m_cursor.y()));
        if (QAccessible::isActive() && hasFocus()) {
            QAccessibleEvent event(this, QAccessible::Focus);
            event.setChild(m_cursor.y() * m_colCount + m_cursor.x());
            QAccessible::updateAccessibility(&event);
        }
    }
}

QString StringGrid::CellDescription(int col, int row) const
{
    return m_describer ? m_describer(col, row) : Cell(col, row);
}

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
    if (point.x() < 0 || point.y() < 0)
        return QPoint(-1, -1);
    const int col = point.x() / (m_colWidth + GridLineWidth);
    const int row = point.y() / (m_rowHeight + GridLineWidth);
    if (!Contains(col, row))
        return QPoint(-1, -1);
    return QPoint(col, row);
}

void StringGrid::PaintCells(QPainter &painter, const QRect &clip)
{
    // The background shows through the grid lines and beyond the last cell.
    painter.fillRect(clip, m_color);
    painter.save();
    painter.setPen(m_gridLineColor);
    for (int c = 0; c < m_colCount; ++c) {
        const int x = (c + 1) * (m_colWidth + GridLineWidth) - 1;
        painter.fillRect(QRect(x, 0, GridLineWidth, m_rowCount * (m_rowHeight + GridLineWidth)), m_gridLineColor);
    }
    for (int r = 0; r < m_rowCount; ++r) {
        const int y = (r + 1) * (m_rowHeight + GridLineWidth) - 1;
        painter.fillRect(QRect(0, y, m_colCount * (m_colWidth + GridLineWidth), GridLineWidth), m_gridLineColor);
    }
    painter.restore();
    for (int c = 0; c < m_colCount; ++c) {
        for (int r = 0; r < m_rowCount; ++r) {
            const QRect rect = CellRect(c, r);
            if (!rect.intersects(clip))
                continue;
            painter.save();
            painter.setClipRect(rect);
            emit DrawCell(painter, c, r, rect);
            painter.restore();
        }
    }
    if (Contains(m_cursor.x(), m_cursor.y()) && CursorRect(m_cursor.x(), m_cursor.y()).intersects(clip)) {
        // Blue two pixels wide on the grid line and the cell's outline, white on the gap inside:
        // no ball, mark or target is drawn in blue, and the white keeps it apart from a ball.
        const QRect around = CursorRect(m_cursor.x(), m_cursor.y());
        const auto ring = [&painter](const QRect &r, const QColor &colour) {
            painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
            painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
            painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
            painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
        };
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
    emit KeyPressed(event->key(), event->modifiers(), handled);
    if (handled)
        event->accept();
    else
        QWidget::keyPressEvent(event);    // Escape and Enter go on to the window
}
