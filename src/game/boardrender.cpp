// The one renderer of a game's board and solution grid.
#include "game/boardrender.h"

#include "core/arrangement.h"
#include "core/printgeometry.h"
#include "core/titlelines.h"
#include "platform/bitmap.h"
#include "platform/currentprinter.h"
#include "platform/margintext.h"

#include <QPainter>
#include <QPrinter>

namespace BoardRender {

// Turns a game into painted cells for the screen and for the printed page. A look gathers the
// colours, fonts and ball pictures of one surface, and the paper's look is the screen's with some
// fields replaced. Painting goes from the page to the whole grid to the single cell, which picks
// the content and hands it to the global cell painter. The game is only read here.
Look ScreenLook(const QFont &boardFont)
{
    Look look;
    look.surface = Margins::Surface::Screen;
    CellLook &board = look.board;
    board.innerFill = Colours::White;
    board.marginFill = Colours::Grey;
    board.outline = Colours::Silver;
    board.targetFont = boardFont;
    board.targetInk = Colours::White;
    board.markFont = boardFont;
    board.markFont.setFamily(CheckMark().family);
    board.markInk = Colours::Yellow;
    board.ballInset = Arrangement::BallInset;  // the 25-pixel ball leaves one white pixel inside the outline
    board.wholePixels = true;
    board.ball = LoadBitmap(QStringLiteral(":/images/REDBALL.bmp"));
    board.winner = LoadBitmap(QStringLiteral(":/images/WINNERBALL.bmp"));
    // Every solution cell is drawn as an inner cell on grey, with the green ball.
    CellLook &solution = look.solution;
    // The margin colours, fonts and winner picture stay at their defaults, because solution cells
    // are painted as unmarked inner cells.
    solution.innerFill = Colours::Grey;
    solution.outline = Colours::Silver;
    solution.ballInset = Arrangement::BallInset;
    solution.wholePixels = true;
    solution.ball = LoadBitmap(QStringLiteral(":/images/GREENBALL.bmp"));
    return look;
}

Look PaperLook(const QFont &boardFont, double digitPoints, int ballInset)
{
    // The screen's cells in black outlines, with black marks, the targets in bold Courier New,
    // and the balls stretched to the square.
    Look look = ScreenLook(boardFont);
    // Fields not set here keep the screen's values, among them the white and grey grounds and the
    // white target digits. The weight also comes from boardFont, since changing family and size
    // leaves it alone.
    look.surface = Margins::Surface::Paper;
    CellLook &board = look.board;
    board.outline = Colours::Black;
    board.targetFont.setFamily(QStringLiteral("Courier New"));
    board.targetFont.setPointSizeF(digitPoints);
    board.markFont.setPointSizeF(digitPoints);
    board.markInk = Colours::Black;
    board.ballInset = ballInset;
    board.wholePixels = false;
    return look;
}

void PaintCell(QPainter &canvas, const Game &game, Grid grid, int col, int row, const QRect &rect, const Look &look)
{
    // The leading :: calls the global cell painter, not this function. The solution has no
    // margins, so its cells skip the question of kind.
    if (grid == Grid::Solution) {
        ::PaintCell(canvas, rect, CellKind::Inner, game.Solution.Cell(col, row), false, look.solution);
        return;
    }
    const CellKind kind = game.Board.Kind(col, row);
    if (kind == CellKind::Inner) {
        ::PaintCell(canvas, rect, kind, game.Board.Cell(col, row), false, look.board);
        return;
    }
    // What a margin shows depends on the surface too, so the look must be the one made for the
    // place being painted.
    const Margins::MarginShows shows = Margins::MarginText(game, col, row, look.surface);
    ::PaintCell(canvas, rect, kind, shows.digits, shows.checkMark, look.board);
}

void Paint(QPainter &canvas, const Game &game, Grid grid, const std::function<QRect(int col, int row)> &cellRect,
           const Look &look)
{
    const CellGrid &cells = grid == Grid::Board ? game.Board : game.Solution;
    for (int col = 0; col < cells.ColCount(); ++col) {
        for (int row = 0; row < cells.RowCount(); ++row)
            PaintCell(canvas, game, grid, col, row, cellRect(col, row), look);
    }
}

void PaintPuzzlePage(QPainter &canvas, const Game &game, int resolution, const QFont &boardFont,
                     const QString &player)
{
    // Qt reports a point size of -1 for a font sized in pixels, as BoardFont's is, so the points
    // are then worked out from the pixel size.
    const int boardPoints = boardFont.pointSize() > 0 ? boardFont.pointSize()
                                                      : PrintGeometry::PointsFromPixels(boardFont.pixelSize());
    const PrintGeometry::PuzzleSizes size = PrintGeometry::Puzzle(resolution, boardPoints);

    // The cell painter leaves its font, pen and background set after writing a margin text; this
    // save and the restore at the end give the caller its painter back unchanged.
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setBackgroundMode(Qt::OpaqueMode);

    // Fonts are given in points; the painter scales them to the page's resolution.
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(size.t);
    font.setUnderline(true);
    canvas.setFont(font);
    canvas.setPen(Qt::black);
    canvas.setBackground(Qt::white);
    // A long name wraps in the space between the title's top and the net, two squares, and within
    // the printable width.
    const QFontMetricsF metrics(canvas.font(), canvas.device());
    // The metrics are taken for the canvas's device, so text widths are in the page's own dots. If
    // the page is 4800 wide and the title starts at 600, a line may be 4200 wide.
    const QStringList title = TitleLines::Fit(
        PrintGeometry::PuzzleTitle, player, [&metrics](const QString &text) { return metrics.horizontalAdvance(text); },
        canvas.device()->width() - size.TitleAt().x(), TitleLines::LinesIn(2 * size.c, metrics.height(), metrics.lineSpacing()));
    // drawText places the baseline, so the ascent is added to put the first line's top at TitleAt.
    // With ascent 40 and spacing 50, the second baseline lies 90 below it.
    for (int line = 0; line < title.size(); ++line)
        canvas.drawText(QPointF(size.TitleAt()) + QPointF(0, line * metrics.lineSpacing() + metrics.ascent()),
                        title[line]);

    Paint(canvas, game, Grid::Board, [&size](int col, int row) { return size.Square(col, row); },
          PaperLook(boardFont, size.d, size.e));
    canvas.restore();
}

QFont BoardFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    font.setBold(true);
    return font;
}

bool PrintPuzzlePage(QPrinter &printer, const Game &game, const QString &player)
{
    // The painting captures its arguments by reference, so it must be finished before PrintPage
    // returns. The resolution is read from the printer only when the page is painted.
    return CurrentPrinter::PrintPage(printer, PrintGeometry::PuzzleTitle(player), [&](QPainter &canvas) {
        PaintPuzzlePage(canvas, game, printer.logicalDpiX(), BoardFont(), player);
    });
}

}
