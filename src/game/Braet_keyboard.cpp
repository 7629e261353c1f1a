// Keyboard play on the board and how assistive technology reads the board and the solution.
#include "game/Braet.h"

#include "core/margins.h"
#include "core/rules.h"
#include "platform/stringgrid.h"

// Wires arrow keys and Space on the board grid to the game, and gives both grids cell descriptions
// that assistive technology can read. Keys move a cursor held by the grid itself, while a press
// goes through the same rule calls as a mouse click. The descriptions read m_game afresh at each
// request, so they need no refresh of their own. The unique connection keeps a repeated call from
// handling each key twice.
void TfmBraet::BindKeyboardAndAccessibility()
{
    connect(sgNet, &StringGrid::KeyPressed, this, &TfmBraet::sgNetKeyDown, Qt::UniqueConnection);
    sgNet->SetCellDescriber([this](int col, int row) { return sgNetDescribeCell(col, row); });
    sgLoesning->SetCellDescriber([this](int col, int row) { return sgLoesningDescribeCell(col, row); });
    sgNet->setAccessibleName(tr("Spillebræt"));
    sgLoesning->setAccessibleName(tr("Løsning"));
}

void TfmBraet::sgNetKeyDown(int key, Qt::KeyboardModifiers, bool &handled)
{
    // With 7 columns last is 5, as columns 0 and 6 are margins. Rows are held to the same limit,
    // so the board must be square.
    const int last = m_game.Board.ColCount() - 2;      // the inner cells are 1..last each way
    QPoint cursor = sgNet->CursorCell();
    const bool shown = m_game.Board.Kind(cursor.x(), cursor.y()) == CellKind::Inner;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        handled = true;
        if (!shown) {
            cursor = QPoint(1, 1);      // the first arrow only shows the cursor
        } else {
            cursor += key == Qt::Key_Left ? QPoint(-1, 0)
                    : key == Qt::Key_Right ? QPoint(1, 0)
                    : key == Qt::Key_Up ? QPoint(0, -1) : QPoint(0, 1);
            // At the edge the cursor stays put: with last 5, Right from (5, 3) gives (6, 3), which
            // is held to (5, 3).
            cursor = QPoint(std::clamp(cursor.x(), 1, last), std::clamp(cursor.y(), 1, last));
        }
        sgNet->SetCursorCell(cursor);
        return;
    case Qt::Key_Space:
        handled = true;
        if (!shown)
            return;
        // A click on the cell: the press touches the board, then the cell is pressed.
        Rules::PressBoard(m_game);
        // PressCell shows the game only if the toggle changed something, so the effect of
        // PressBoard has to be shown here.
        ShowGame();
        PressCell(cursor.x(), cursor.y());
        return;
    default:
        return;
    }
}

QString TfmBraet::sgNetDescribeCell(int ACol, int ARow) const
{
    const QString text = m_game.Board.Cell(ACol, ARow);
    const auto target = [this](const QString &line, int index, int value) {
        //: %1 is "Række" or "Søjle", %2 its number, %3 the target.
        return Margins::TargetShown(m_game, value) ? tr("%1 %2: mål %3").arg(line).arg(index).arg(value)
                                         : tr("%1 %2: intet mål").arg(line).arg(index);
    };
    const QString state = text == CellCode::Satisfied ? tr("opfyldt") : tr("ikke opfyldt");
    const CellKind kind = m_game.Board.Kind(ACol, ARow);
    // Cells without a target get 0, which the inner and mark cases below never use.
    const int marginTarget = Margins::MarginTarget(m_game, kind, ACol, ARow).value_or(0);
    switch (kind) {
    case CellKind::Inner: {
        // Any content other than the two ball codes is read out as empty.
        const QString content = text == CellCode::Ball ? tr("kugle")
                              : text == CellCode::Winner ? tr("vinderkugle")
                                                         : tr("tom");
        return tr("Række %1, søjle %2: %3").arg(ARow).arg(ACol).arg(content);
    }
    case CellKind::RowTarget:
        return target(tr("Række"), ARow, marginTarget);
    case CellKind::ColTarget:
        return target(tr("Søjle"), ACol, marginTarget);
    case CellKind::RowMark:
        return tr("Række %1: %2").arg(ARow).arg(state);
    case CellKind::ColMark:
        return tr("Søjle %1: %2").arg(ACol).arg(state);
    default:
        return tr("Hjørne");
    }
}

QString TfmBraet::sgLoesningDescribeCell(int ACol, int ARow) const
{
    const QString content = m_game.Solution.Cell(ACol, ARow) == CellCode::Ball ? tr("kugle")
                                                                          : tr("tom");
    // Cells here count from 0, with no margin before them, so column 0, row 2 is read as row 3,
    // column 1.
    return tr("Løsning, række %1, søjle %2: %3").arg(ARow + 1).arg(ACol + 1).arg(content);
}
