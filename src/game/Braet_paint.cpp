// The painters of the board and the solution grid, the ball pictures, and the grids' sizes.
#include "game/Braet.h"

#include "core/cellcodes.h"
#include "core/spildef.h"
#include "dialogs/Indstil.h"
#include "platform/stringgrid.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>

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

// The font and character of the check mark. "Wingdings" has it at 0xFC, but only a font that
// really is Wingdings: a stand-in would show a u-umlaut there. Elsewhere a font with a real
// check-mark character stands in.
struct CheckMarkFont
{
    QString family;
    QChar character;
};

bool HasGlyph(const QFont &font, char32_t code)
{
    return QRawFont::fromFont(font).supportsCharacter(code);
}

CheckMarkFont FindCheckMarkFont()
{
    QFont wingdings(QStringLiteral("Wingdings"));
    wingdings.setPixelSize(19);
    if (QFontInfo(wingdings).family().compare(QStringLiteral("Wingdings"), Qt::CaseInsensitive) == 0
        && (HasGlyph(wingdings, 0xFC) || HasGlyph(wingdings, 0xF0FC)))
        return {QStringLiteral("Wingdings"), QChar(0xFC)};
    for (const QString &family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QString()}) {
        QFont font(family);
        font.setPixelSize(19);
        font.setBold(true);
        for (const char16_t code : {u'\u2714', u'\u2713'}) {
            if (family.isEmpty() || HasGlyph(font, code))
                return {family.isEmpty() ? QFontInfo(font).family() : family, QChar(code)};
        }
    }
    return {QStringLiteral("DejaVu Sans"), QChar(u'\u2714')};
}

const CheckMarkFont &CheckMark()
{
    // The installed fonts do not change while the program runs.
    static const CheckMarkFont font = FindCheckMarkFont();
    return font;
}

// A filled cell with a one-pixel outline just inside its rectangle.
void FillOutlined(QPainter &canvas, const QRect &rect, const QColor &fill)
{
    canvas.fillRect(rect, GridSilver);
    canvas.fillRect(rect.adjusted(1, 1, -1, -1), fill);
}

} // namespace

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
    const int C = sgNet->ColCount();
    const int R = sgNet->RowCount();
    // The targets are read only for rows and columns that exist in both the grid and the arrays.
    const int N = std::clamp(std::min(NetSize(), std::min(C, R) - 2), 0, MaxNetSize);

    QFont font = sgNet->font();
    QColor textColour = TargetWhite;

    if (ACol >= 1 && ACol <= C - 2 && ARow >= 1 && ARow <= R - 2) {
        FillOutlined(canvas, Rect, CellWhite);
        const QString cell = sgNet->Cell(ACol, ARow);
        if (cell == CellCode::Ball)
            canvas.drawImage(Rect.left() + 2, Rect.top() + 2, BallBitmap);
        else if (cell == CellCode::Winner)
            canvas.drawImage(Rect.left() + 2, Rect.top() + 2, WinnerBitmap);
        return;
    }

    if (ACol != 0 && ARow != 0) {
        font.setFamily(CheckMark().family);
        textColour = MarkYellow;
    }
    FillOutlined(canvas, Rect, MarginGrey);

    // Every text of a margin cell stands where an "8" would stand centred in the cell.
    const QFontMetrics metrics(font, canvas.device());
    const int w = metrics.horizontalAdvance(QStringLiteral("8"));
    const int h = metrics.height();
    const int x = Rect.left() + (Rect.width() - w) / 2;
    const int y = Rect.top() + (Rect.height() - h) / 2;

    QString text;
    if (ACol == 0 && ARow >= 1 && ARow <= N) {
        if (RowTargets[ARow] > 0 || GameState == gsDesigning)
            text = QString::number(RowTargets[ARow]);
    } else if (ARow == 0 && ACol >= 1 && ACol <= N) {
        if (ColTargets[ACol] > 0 || GameState == gsDesigning)
            text = QString::number(ColTargets[ACol]);
    } else if (((ACol == C - 1 && ARow >= 1 && ARow <= R - 2) || (ARow == R - 1 && ACol >= 1 && ACol <= C - 2))
               && sgNet->Cell(ACol, ARow) == CellCode::Satisfied) {
        text = CheckMark().character;
    }
    if (text.isEmpty())
        return;

    canvas.setFont(font);
    canvas.setPen(textColour);
    // The text is written on the cell's own grey.
    canvas.setBackgroundMode(Qt::OpaqueMode);
    canvas.setBackground(MarginGrey);
    canvas.drawText(x, y + metrics.ascent(), text);
}

void TfmBraet::sgLoesningDrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect)
{
    FillOutlined(canvas, Rect, MarginGrey);
    if (sgLoesning->Cell(ACol, ARow) == CellCode::Ball)
        canvas.drawImage(Rect.left() + 2, Rect.top() + 2, SolutionBitmap);
}
