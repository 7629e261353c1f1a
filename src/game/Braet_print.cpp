// The puzzle printout: the title and the net of squares with balls, targets and check marks.
#include "game/Braet.h"

#include "core/printgeometry.h"
#include "core/rules.h"
#include "core/titlelines.h"
#include "dialogs/Faelles.h"
#include "dialogs/Indstil.h"
#include "platform/currentprinter.h"
#include "platform/margintext.h"

#include <QPainter>
#include <QPrinter>

namespace {

const QColor BorderGrey(128, 128, 128);

} // namespace

void TfmBraet::PrintPuzzle()
{
    if (!AskPlayerName(this))
        return;
    if (!PrintPuzzlePage(CurrentPrinter::Printer()))
        ShowMsgDialog(CurrentPrinter::FailureMessage, dtError, OK, 0);
}

bool TfmBraet::PrintPuzzlePage(QPrinter &printer)
{
    printer.setDocName(PrintGeometry::PuzzleTitle(PlayerName));
    QPainter canvas;
    if (!CurrentPrinter::BeginJob(canvas, printer))
        return false;
    PaintPuzzlePage(canvas, printer.logicalDpiX());
    const bool ended = canvas.end();
    return ended && printer.printerState() != QPrinter::Error;
}

void TfmBraet::PaintPuzzlePage(QPainter &canvas, int resolution)
{
    const QFont boardFont = BoardFont();
    const int boardPoints = boardFont.pointSize() > 0 ? boardFont.pointSize()
                                                      : PrintGeometry::PointsFromPixels(boardFont.pixelSize());
    const PrintGeometry::PuzzleSizes size = PrintGeometry::Puzzle(resolution, boardPoints);
    const int c = size.c;
    const int n = NetSize();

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
        canvas.device()->width() - c, TitleLines::LinesIn(2 * c, metrics.height(), metrics.lineSpacing()));
    for (int line = 0; line < title.size(); ++line)
        canvas.drawText(QPointF(c, c + line * metrics.lineSpacing() + metrics.ascent()), title[line]);

    const QPen outline(Qt::black, 1);
    const CheckMarkGlyph &mark = CheckMark();
    QColor textColour = Qt::white;
    for (int col = 0; col <= n + 1; ++col) {
        for (int row = 0; row <= n + 1; ++row) {
            const QRect square(c * (col + 1), c * (row + 3), c, c);
            // A 1-pixel outline of QRect(x, y, c - 1, c - 1) covers exactly the c x c square.
            const QRect outlined = square.adjusted(0, 0, -1, -1);
            canvas.setPen(outline);
            const CellKind kind = ClassifyCell(col, row, n + 2, n + 2);
            if (kind == CellKind::Inner) {
                canvas.setBrush(Qt::white);
                canvas.drawRect(outlined);
                const QRect ball = square.adjusted(size.e, size.e, -size.e, -size.e);
                const QString cell = Board.Cell(col, row);
                if (cell == CellCode::Ball)
                    StretchBitmap(canvas, ball, BallBitmap);
                else if (cell == CellCode::Winner)
                    StretchBitmap(canvas, ball, WinnerBitmap);
                continue;
            }

            if (col == 0 || row == 0) {
                font = boardFont;
                font.setFamily(QStringLiteral("Courier New"));
                textColour = Qt::white;
            } else {
                // The style stays that of the target font, bold.
                font.setFamily(mark.family);
                textColour = Qt::black;
            }
            font.setUnderline(false);
            font.setPointSizeF(size.d);
            canvas.setFont(font);
            canvas.setBrush(BorderGrey);
            canvas.drawRect(outlined);
            if (GameState == gsIdle)
                continue;

            QString text;
            if (const std::optional<int> target = Rules::MarginTarget(kind, col, row, n))
                text = QString::number(*target);
            else if ((kind == CellKind::RowMark || kind == CellKind::ColMark)
                     && Board.Cell(col, row) == CellCode::Satisfied)
                text = mark.text;
            if (text.isEmpty())
                continue;
            canvas.setPen(textColour);
            canvas.setBackground(BorderGrey);
            DrawAtCentredEight(canvas, square, text);
        }
    }
    canvas.restore();
}
