// The puzzle printout: the game's page, painted by the board renderer, through the one print job.
#include "game/Braet.h"

#include "core/printgeometry.h"
#include "dialogs/Faelles.h"
#include "game/boardrender.h"
#include "platform/currentprinter.h"

#include <QPrinter>

Task<> TfmBraet::PrintPuzzle()
{
    co_await PrintForPlayer(this, [this](QPrinter &printer) { return PrintPuzzlePage(printer); });
}

bool TfmBraet::PrintPuzzlePage(QPrinter &printer)
{
    return CurrentPrinter::PrintPage(printer, PrintGeometry::PuzzleTitle(PlayerName), [this, &printer](QPainter &canvas) {
        PaintPuzzlePage(canvas, printer.logicalDpiX());
    });
}

void TfmBraet::PaintPuzzlePage(QPainter &canvas, int resolution)
{
    BoardRender::PaintPuzzlePage(canvas, m_game, resolution, BoardFont(), PlayerName);
}
