// The puzzle printout: the title and the net of squares with balls, targets and check marks.
#include "game/Braet.h"

#include "core/printgeometry.h"
#include "core/rules.h"
#include "core/titlelines.h"
#include "dialogs/Faelles.h"
#include "game/cellpainter.h"
#include "platform/currentprinter.h"
#include "platform/margintext.h"

#include <QPainter>
#include <QPrinter>

namespace {

const QColor BorderGrey(128, 128, 128);

} // namespace

Task<> TfmBraet::PrintPuzzle()
{
    if (const bool named = co_await AskPlayerName(this); !named)
        co_return;
    if (!PrintPuzzlePage(CurrentPrinter::Printer()))
        co_await ShowMsgDialog(CurrentPrinter::FailureMessage(), dtError, OK, 0);
}

bool TfmBraet::PrintPuzzlePage(QPrinter &printer)
{
    printer.setDocName(PrintGeometry::PuzzleTitle(PlayerName));
    QPainter canvas;
    if (!CurrentPrinter::BeginJob(canvas, printer))
        return false;
    PaintPuzzlePage(canvas, printer.logicalDpiX());
    return CurrentPrinter::EndJob(canvas, printer);
}

void TfmBraet::PaintPuzzlePage(QPainter &canvas, int resolution)
{
    const QFont boardFont = BoardFont();
    const int boardPoints = boardFont.pointSize() > 0 ? boardFont.pointSize()
                                                      : PrintGeometry::PointsFromPixels(boardFont.pixelSize());
    const PrintGeometry::PuzzleSizes size = PrintGeometry::Puzzle(resolution, boardPoints);
    const int n = m_game.N;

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
    const QStringList title = TitleLines::Fit(
        PrintGeometry::PuzzleTitle, PlayerName, [&metrics](const QString &text) { return metrics.horizontalAdvance(text); },
        canvas.device()->width() - size.TitleAt().x(), TitleLines::LinesIn(2 * size.c, metrics.height(), metrics.lineSpacing()));
    for (int line = 0; line < title.size(); ++line)
        canvas.drawText(QPointF(size.TitleAt()) + QPointF(0, line * metrics.lineSpacing() + metrics.ascent()),
                        title[line]);

    // The screen's cells in black outlines, with black marks, the targets in bold Courier New,
    // and the balls stretched to the square.
    CellLook look;
    look.innerFill = Qt::white;
    look.marginFill = BorderGrey;
    look.outline = Qt::black;
    look.targetFont = boardFont;
    look.targetFont.setFamily(QStringLiteral("Courier New"));
    look.targetFont.setPointSizeF(size.d);
    look.targetInk = Qt::white;
    look.markFont = boardFont;
    look.markFont.setFamily(CheckMark().family);
    look.markFont.setPointSizeF(size.d);
    look.markInk = Qt::black;
    look.ballInset = size.e;
    look.ball = &BallBitmap;
    look.winner = &WinnerBitmap;
    for (int col = 0; col <= n + 1; ++col) {
        for (int row = 0; row <= n + 1; ++row)
            PaintBoardCell(canvas, ClassifyCell(col, row, n + 2, n + 2), col, row, size.Square(col, row),
                           Rules::Surface::Paper, look);
    }
    canvas.restore();
}
