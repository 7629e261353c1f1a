// The board and the solution grid as the main window paints them, through the board renderer, and
// the grids' sizes.
#include "game/Braet.h"

#include "platform/stringgrid.h"

void TfmBraet::SizeGrids()
{
    sgNet->CellsChanged();
    sgLoesning->CellsChanged();
    // Each grid is its cells with the grid line after each; on a small page the cells' size
    // follows the net size.
    ArrangeControls();
    sgNet->update();
}

const BoardRender::Look &TfmBraet::ScreenLook()
{
    // Made at the first paint, when the check mark's font is first needed.
    if (!m_screenLook)
        m_screenLook = BoardRender::ScreenLook(sgNet->font());
    return *m_screenLook;
}

void TfmBraet::sgNetDrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect)
{
    BoardRender::PaintCell(canvas, m_game, BoardRender::Grid::Board, ACol, ARow, Rect, ScreenLook());
}

void TfmBraet::sgLoesningDrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect)
{
    BoardRender::PaintCell(canvas, m_game, BoardRender::Grid::Solution, ACol, ARow, Rect, ScreenLook());
}
