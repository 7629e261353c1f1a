// The painters of the board and the solution grid, the ball pictures, and the grids' sizes.
#include "game/Braet.h"

#include "core/rules.h"
#include "dialogs/Indstil.h"
#include "platform/bitmap.h"
#include "platform/margintext.h"
#include "platform/stringgrid.h"

#include <QPainter>

#include <algorithm>

QImage BallBitmap;
QImage SolutionBitmap;
QImage WinnerBitmap;

namespace {

const QColor CellWhite(0xFF, 0xFF, 0xFF);
const QColor MarginGrey(0x80, 0x80, 0x80);
const QColor GridSilver(0xC0, 0xC0, 0xC0);
const QColor MarkYellow(0xFF, 0xFF, 0x00);
const QColor TargetWhite(0xFF, 0xFF, 0xFF);

// A filled cell with a one-pixel outline just inside its rectangle.
void FillOutlined(QPainter &canvas, const QRect &rect, const QColor &fill)
{
    canvas.fillRect(rect, GridSilver);
    canvas.fillRect(rect.adjusted(1, 1, -1, -1), fill);
}

} // namespace

void TfmBraet::LoadBallBitmaps()
{
    SolutionBitmap = LoadBitmap(QStringLiteral(":/images/GREENBALL.bmp"));
    BallBitmap = LoadBitmap(QStringLiteral(":/images/REDBALL.bmp"));
    WinnerBitmap = LoadBitmap(QStringLiteral(":/images/WINNERBALL.bmp"));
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
    sgNet->resize(sgNet->ColCount() * (sgNet->DefaultColWidth() + StringGrid::GridLineWidth),
                  sgNet->RowCount() * (sgNet->DefaultRowHeight() + StringGrid::GridLineWidth));
    sgNet->update();
    sgLoesning->SetColCount(n);
    sgLoesning->SetRowCount(n);
    sgLoesning->resize(sgLoesning->ColCount() * (sgLoesning->DefaultColWidth() + StringGrid::GridLineWidth),
                       sgLoesning->RowCount() * (sgLoesning->DefaultRowHeight() + StringGrid::GridLineWidth));
}

void TfmBraet::sgNetDrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect)
{
    const CellKind kind = Board.Kind(ACol, ARow);
    if (kind == CellKind::Inner) {
        FillOutlined(canvas, Rect, CellWhite);
        const QString cell = Board.Cell(ACol, ARow);
        if (cell == CellCode::Ball)
            canvas.drawImage(Rect.left() + 2, Rect.top() + 2, BallBitmap);
        else if (cell == CellCode::Winner)
            canvas.drawImage(Rect.left() + 2, Rect.top() + 2, WinnerBitmap);
        return;
    }
    FillOutlined(canvas, Rect, MarginGrey);

    QFont font = sgNet->font();
    QColor textColour = TargetWhite;
    QString text;
    if (const std::optional<int> target = Rules::MarginTarget(kind, ACol, ARow, NetSize());
        target && Rules::TargetShown(*target))
        text = QString::number(*target);
    switch (kind) {
    case CellKind::RowMark:
    case CellKind::ColMark:
        font.setFamily(CheckMark().family);
        textColour = MarkYellow;
        if (Board.Cell(ACol, ARow) == CellCode::Satisfied)
            text = CheckMark().text;
        break;
    default:
        break;
    }
    if (text.isEmpty())
        return;

    canvas.setFont(font);
    canvas.setPen(textColour);
    // The text is written on the cell's own grey.
    canvas.setBackgroundMode(Qt::OpaqueMode);
    canvas.setBackground(MarginGrey);
    DrawAtCentredEight(canvas, Rect, text);
}

void TfmBraet::sgLoesningDrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect)
{
    FillOutlined(canvas, Rect, MarginGrey);
    if (Solution.Cell(ACol, ARow) == CellCode::Ball)
        canvas.drawImage(Rect.left() + 2, Rect.top() + 2, SolutionBitmap);
}
