// The string grid as a table for assistive technology.
#include "platform/accessiblegrid.h"

#include "platform/stringgrid.h"

namespace {

// Presents a string grid to assistive technology as a Qt accessible table whose cells are made on
// demand. GridFactory answers Qt's query for a grid with an AccessibleGrid; lookups by index,
// screen point or cursor all end in cellAt, which creates a cell at its first request, registers
// it with Qt and keeps its id in m_cells. A cell holds only its column, its row and a guarded
// pointer to the grid, and reads text, position and focus from the grid at each call.
// InstallFactory has to run before Qt can find the factory.
class AccessibleGridCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    AccessibleGridCell(StringGrid *grid, int col, int row)
        : m_grid(grid), m_col(col), m_row(row) {}

    // Only the upper bounds need checking, since cellAt makes no cell with a negative row or
    // column. A cell still held after the grid has shrunk or gone turns invalid here.
    bool isValid() const override { return m_grid && m_col < m_grid->ColCount() && m_row < m_grid->RowCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return m_grid->CellDescription(m_col, m_row);
        if (t == QAccessible::Value)
            return m_grid->Cell(m_col, m_row);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect cell = m_grid->CellRect(m_col, m_row);
        // CellRect is relative to the grid while accessibility wants screen coordinates; only the
        // corner moves, the size stays.
        return QRect(m_grid->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = isValid() && m_grid->hasFocus() && m_grid->CursorCell() == QPoint(m_col, m_row);
        s.invisible = !isValid() || !m_grid->isVisible();
        s.readOnly = true;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast picks the right base: with two base classes, a plain this turned into void *
        // would point at the wrong part of the object.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<StringGrid> m_grid;
    int m_col;
    int m_row;
};

QAccessibleInterface *GridFactory(const QString &key, QObject *object)
{
    if (key == QLatin1String("StringGrid"))
        if (auto *grid = qobject_cast<StringGrid *>(object))
            return new AccessibleGrid(grid);
    // Null tells Qt that this factory has no interface for the object, so it goes on looking.
    return nullptr;
}

} // namespace

AccessibleGrid::AccessibleGrid(StringGrid *grid)
    : QAccessibleWidget(grid, QAccessible::Table)
{
}

AccessibleGrid::~AccessibleGrid()
{
    // Qt's registry owns the cells and m_cells holds only their ids, so they would otherwise
    // outlive the table.
    ClearCells();
}

void AccessibleGrid::InstallFactory()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(GridFactory);
        installed = true;
    }
}

StringGrid *AccessibleGrid::Grid() const
{
    return static_cast<StringGrid *>(widget());
}

void AccessibleGrid::ClearCells()
{
    // Deleting by id removes a cell from Qt's registry and frees it, so pointers got from cellAt
    // earlier are dead after this.
    for (QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

int AccessibleGrid::columnCount() const { return Grid()->ColCount(); }
int AccessibleGrid::rowCount() const { return Grid()->RowCount(); }
int AccessibleGrid::childCount() const { return columnCount() * rowCount(); }

QAccessibleInterface *AccessibleGrid::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    // Cells are numbered row by row: with 5 columns, row 2, column 3 is 13. With 6 columns 13
    // would mean row 2, column 1, so ids kept across a change of column count would name the wrong
    // cells.
    const int index = row * columnCount() + column;
    if (const auto found = m_cells.constFind(index); found != m_cells.cend())
        return QAccessible::accessibleInterface(*found);
    auto *cell = new AccessibleGridCell(Grid(), column, row);
    m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface *AccessibleGrid::child(int index) const
{
    // A grid without columns has no children, so every index is turned away here, before the
    // division by columnCount.
    if (index < 0 || index >= childCount())
        return nullptr;
    return cellAt(index / columnCount(), index % columnCount());
}

int AccessibleGrid::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || child->role() != QAccessible::Cell)
        return -1;
    auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface();
    if (!cell)
        return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface *AccessibleGrid::childAt(int x, int y) const
{
    const QPoint cell = Grid()->MouseToCell(Grid()->mapFromGlobal(QPoint(x, y)));
    // A negative x stands for no cell; cellAt takes the row first, hence y before x.
    return cell.x() < 0 ? nullptr : cellAt(cell.y(), cell.x());
}

QAccessibleInterface *AccessibleGrid::focusChild() const
{
    const QPoint cursor = Grid()->CursorCell();
    return cursor.x() < 0 ? nullptr : cellAt(cursor.y(), cursor.x());
}

void *AccessibleGrid::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}
