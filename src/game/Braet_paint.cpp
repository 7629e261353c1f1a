// The painters of the board and the solution grid, and the grids' sizes.
#include "game/Braet.h"

#include "core/cellcodes.h"
#include "dialogs/Indstil.h"
#include "platform/stringgrid.h"

#include <QPainter>

QImage BallBitmap;
QImage SolutionBitmap;
QImage WinnerBitmap;

void TfmBraet::LoadBallBitmaps()
{
    SolutionBitmap = QImage(QStringLiteral(":/images/GREENBALL.bmp"));
    BallBitmap = QImage(QStringLiteral(":/images/REDBALL.bmp"));
    WinnerBitmap = QImage(QStringLiteral(":/images/WINNERBALL.bmp"));
}

QFont TfmBraet::BoardFont() const
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    font.setBold(true);
    return font;
}

void TfmBraet::SizeGrids()
{
    const int n = NetSize();
    sgNet->SetColCount(n + 2);
    sgNet->SetRowCount(n + 2);
    sgNet->resize(sgNet->ColCount() * (sgNet->DefaultColWidth() + 1), sgNet->RowCount() * (sgNet->DefaultRowHeight() + 1));
    sgNet->update();
    sgLoesning->SetColCount(n);
    sgLoesning->SetRowCount(n);
    sgLoesning->resize(n * (sgLoesning->DefaultColWidth() + 1), n * (sgLoesning->DefaultRowHeight() + 1));
}

void TfmBraet::sgNetDrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect)
{
    const bool inner = ACol >= 1 && ACol <= sgNet->ColCount() - 2 && ARow >= 1 && ARow <= sgNet->RowCount() - 2;
    canvas.fillRect(Rect, inner ? Qt::white : QColor(0x80, 0x80, 0x80));
    if (inner && sgNet->Cell(ACol, ARow) == CellCode::Ball)
        canvas.drawImage(Rect.left() + 2, Rect.top() + 2, BallBitmap);
}

void TfmBraet::sgLoesningDrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect)
{
    canvas.fillRect(Rect, QColor(0x80, 0x80, 0x80));
    if (sgLoesning->Cell(ACol, ARow) == CellCode::Ball)
        canvas.drawImage(Rect.left() + 2, Rect.top() + 2, SolutionBitmap);
}
