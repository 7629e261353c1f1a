// The painters of the board and the solution grid, the ball pictures, and the grids' sizes.
#include "game/Braet.h"

#include "core/rules.h"
#include "game/cellpainter.h"
#include "platform/bitmap.h"
#include "platform/margintext.h"
#include "platform/stringgrid.h"

#include <QPainter>

QImage BallBitmap;
QImage SolutionBitmap;
QImage WinnerBitmap;

namespace {

const QColor CellWhite(0xFF, 0xFF, 0xFF);
const QColor MarginGrey(0x80, 0x80, 0x80);
const QColor GridSilver(0xC0, 0xC0, 0xC0);
const QColor MarkYellow(0xFF, 0xFF, 0x00);
const QColor TargetWhite(0xFF, 0xFF, 0xFF);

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
    sgNet->CellsChanged();
    sgLoesning->CellsChanged();
    sgNet->resize(sgNet->ColCount() * (sgNet->DefaultColWidth() + StringGrid::GridLineWidth),
                  sgNet->RowCount() * (sgNet->DefaultRowHeight() + StringGrid::GridLineWidth));
    sgNet->update();
    sgLoesning->resize(sgLoesning->ColCount() * (sgLoesning->DefaultColWidth() + StringGrid::GridLineWidth),
                       sgLoesning->RowCount() * (sgLoesning->DefaultRowHeight() + StringGrid::GridLineWidth));
}

const CellLook &TfmBraet::BoardLook()
{
    // Built at the first paint, when the check mark's font is first needed.
    if (!m_boardLook) {
        CellLook look;
        look.innerFill = CellWhite;
        look.marginFill = MarginGrey;
        look.outline = GridSilver;
        look.targetFont = sgNet->font();
        look.targetInk = TargetWhite;
        look.markFont = sgNet->font();
        look.markFont.setFamily(CheckMark().family);
        look.markInk = MarkYellow;
        look.ballInset = 2;     // the 25-pixel ball leaves one white pixel inside the outline
        look.ball = &BallBitmap;
        look.winner = &WinnerBitmap;
        m_boardLook = look;
    }
    return *m_boardLook;
}

void TfmBraet::PaintBoardCell(QPainter &canvas, CellKind kind, int col, int row, const QRect &rect,
                              Rules::Surface surface, const CellLook &look) const
{
    const QString cell = m_game.Board.Cell(col, row);
    if (kind == CellKind::Inner) {
        PaintCell(canvas, rect, kind, cell, false, look);
        return;
    }
    const Rules::MarginShows shows
        = Rules::MarginText(m_game, kind, col, row, cell == CellCode::Satisfied, surface);
    PaintCell(canvas, rect, kind, shows.digits, shows.checkMark, look);
}

void TfmBraet::sgNetDrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect)
{
    PaintBoardCell(canvas, m_game.Board.Kind(ACol, ARow), ACol, ARow, Rect, Rules::Surface::Screen, BoardLook());
}

void TfmBraet::sgLoesningDrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect)
{
    // Every solution cell is drawn as an inner cell on grey, with the green ball.
    static const CellLook look = [] {
        CellLook solution;
        solution.innerFill = MarginGrey;
        solution.outline = GridSilver;
        solution.ballInset = 2;
        solution.ball = &SolutionBitmap;
        return solution;
    }();
    PaintCell(canvas, Rect, CellKind::Inner, m_game.Solution.Cell(ACol, ARow), false, look);
}
