// Visstat: the statistics window and its printout.
#include "dialogs/Visstat.h"

#include "core/arrangement.h"
#include "core/printgeometry.h"
#include "core/statreport.h"
#include "core/titlelines.h"
#include "dialogs/Faelles.h"
#include "dialogs/Udskrift.h"
#include "platform/currentprinter.h"
#include "platform/picturebutton.h"
#include "platform/windowplacement.h"

#include <QFontMetrics>
#include <QFrame>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QShowEvent>

#include <algorithm>

// Shows the statistics report as fixed-pitch text under a button panel and prints the same lines
// on a page. SetReport stores the lines that the text box, the compact layout and the printout all
// read, so it has to run before Arrange for the window to fit them. Printing goes from the button
// through the name prompt to PaintPage, which walks down the page with PrintText and NewLine.
// These two share the canvas, the position and the line height as members.
TfmStatistik *fmStatistik = nullptr;

namespace {

QFont SansFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

}

TfmStatistik::TfmStatistik(QWidget *parent)
    : ModalForm(parent)
{
    // Unlike the other dialogs this window can be resized and maximised.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Spil statistik"));
    // The form's own font is the text box's full-size one: Arrange copies it back from here after
    // a compact layout has shrunk it.
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(13);
    setFont(font);

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);

    BitBtn1 = new PictureButton(Panel1);
    BitBtn1->setText(tr("Udskriv"));
    BitBtn1->setFont(SansFont());
    BitBtn1->SetGlyph(QStringLiteral(":/images/glyph_udskriv.bmp"), 2);
    BitBtn1->setGeometry(9, 2, 80, 33);
    connect(BitBtn1, &QAbstractButton::clicked, this, [this] { RunCommand([this] { BitBtn1Click(); }); });

    bbClose = new PictureButton(Panel1);
    bbClose->setText(tr("Luk"));
    bbClose->setFont(SansFont());
    bbClose->SetGlyph(QStringLiteral(":/images/glyph_luk.bmp"));
    // The left edge is provisional, as FormResize moves the button to 8 from the right: 374 in a
    // window 462 wide.
    bbClose->setGeometry(377, 2, 80, 33);
    connect(bbClose, &QAbstractButton::clicked, this, &TfmStatistik::bbCloseClick);

    meStat = new QPlainTextEdit(this);
    meStat->setReadOnly(true);
    meStat->setAccessibleName(tr("Spil statistik"));
    meStat->setFont(font);
    meStat->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    meStat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    meStat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    resize(462, 369);
}

void TfmStatistik::SetReport(const QStringList &lines)
{
    m_report = lines;
    meStat->setPlainText(lines.join(u'\n'));
}

void TfmStatistik::resizeEvent(QResizeEvent *event)
{
    ModalForm::resizeEvent(event);
    FormResize();
}

// Both layouts start with the desktop one, which undoes an earlier compact pass; the compact
// branch then works from the window width this gives. FormResize is called outright because a
// hidden widget gets its resize event only when shown, and an unchanged size sends none.
void TfmStatistik::Arrange(bool compact)
{
    // The rule counts in the memo font's character height and point size at 96 pixels per inch,
    // not in measured metrics, so the window has the same size on every screen.
    m_panelHeight = 37;
    BitBtn1->setGeometry(9, 2, 80, 33);
    BitBtn1->setFont(SansFont());
    bbClose->setGeometry(bbClose->x(), 2, 80, 33);
    bbClose->setFont(SansFont());
    meStat->setFont(font());
    const int charHeight = meStat->font().pixelSize();
    const int pointSize = PrintGeometry::PointsFromPixels(std::abs(charHeight));
    resize(StatReport::ClientSize(Lines(), charHeight, pointSize));
    FormResize();
    if (!compact)
        return;
    constexpr int Finger = Arrangement::TouchTarget;
    constexpr int ButtonWidth = 120;
    constexpr int Gap = 6;
    const QSize room = Placement::AvailableClient(this);
    const int width = std::min(this->width(), room.width());
    m_panelHeight = Finger + 2 * Gap;
    QFont buttons = SansFont();
    buttons.setPixelSize(CompactFontPixels);
    BitBtn1->setGeometry(8, Gap, ButtonWidth, Finger);
    BitBtn1->setFont(buttons);
    bbClose->setGeometry(width - 8 - ButtonWidth, Gap, ButtonWidth, Finger);
    bbClose->setFont(buttons);
    // The columns line up only while no line wraps.
    QString longest;
    // Counting characters finds the widest line only because the font is fixed-pitch. An empty
    // report leaves the text empty, which fits at once.
    for (const QString &line : std::as_const(m_report))
        longest = line.size() > longest.size() ? line : longest;
    const int margins = 2 * meStat->frameWidth() + 2 * int(meStat->document()->documentMargin()) + 2;
    QFont font = meStat->font();
    int pixels = font.pixelSize();
    // Tries sizes from the full one down to 7 and stops at the first that fits. When none does,
    // the font stays at 7, since the size is set before the test, and long lines wrap.
    for (; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(longest) + margins <= width)
            break;
    }
    meStat->setFont(font);
    const int lines = int(std::max<qsizetype>(m_report.size(), 1));
    const int height = m_panelHeight + lines * QFontMetrics(meStat->font()).lineSpacing() + margins;
    resize(width, std::min(height, room.height()));
    FormResize();
}

void TfmStatistik::FormResize()
{
    Panel1->setGeometry(0, 0, width(), m_panelHeight);
    meStat->setGeometry(0, m_panelHeight, width(), std::max(0, height() - m_panelHeight));
    // 88 from the right edge for the desktop's 80-pixel button.
    bbClose->move(Panel1->width() - bbClose->width() - 8, bbClose->y());
}

void TfmStatistik::bbCloseClick()
{
    close();
}

void TfmStatistik::BitBtn1Click()
{
    // The lambda runs only after the name prompt is answered, so PrintPage sees the name just
    // entered.
    PrintForPlayer(this, [this](QPrinter &printer) { return PrintPage(printer); });
}

bool TfmStatistik::PrintPage(QPrinter &printer)
{
    return CurrentPrinter::PrintPage(printer, PrintGeometry::StatisticsTitle(GameTitle, PlayerName),
                                     [this, &printer](QPainter &canvas) {
                                         PaintPage(canvas, m_report, CurrentPrinter::PageWidth(printer),
                                                   printer.logicalDpiY());
                                     });
}

// PrintText draws only while m_canvas is set, so it is set first and cleared last. PrintX and
// PrintY must be in place before PrintTitleLines, which subtracts them from the page to find the
// room left.
void TfmStatistik::PaintPage(QPainter &canvas, const QStringList &lines, int pageWidth, int dpiY)
{
    m_canvas = &canvas;
    m_canvasDpiY = dpiY;
    canvas.save();
    // Only the family is taken over: the screen's pixel size would be tiny on a printer, and
    // PrintText sets a point size for each text.
    canvas.setFont(QFont(meStat->font().family()));
    canvas.setPen(Qt::black);
    canvas.setBackground(Qt::white);
    canvas.setBackgroundMode(Qt::OpaqueMode);

    PrintX = PrintGeometry::StatMargin(pageWidth);
    PrintY = PrintGeometry::StatMargin(pageWidth);
    for (const QString &line : PrintTitleLines(canvas, int(lines.size()), dpiY)) {
        PrintText(line, 12, fsUnderline);
        NewLine(LineHeight);
    }
    // A blank still raises LineHeight to that of 12 points, so the gap is as high as a title line.
    PrintText(QStringLiteral(" "), 12, 0);
    NewLine(LineHeight);
    for (const QString &line : lines) {
        PrintText(line, 10, 0);
        NewLine(LineHeight);
    }
    PrintText(QStringLiteral(" "), 12, 0);
    NewLine(LineHeight);

    canvas.restore();
    m_canvas = nullptr;
}

QStringList TfmStatistik::PrintTitleLines(QPainter &canvas, int reportLines, int dpiY) const
{
    // A long name wraps within the printable width, on as many lines as leave the report on the page.
    QFont font = canvas.font();
    font.setPointSizeF(12);
    font.setUnderline(true);
    const QFontMetricsF metrics(font, canvas.device());
    // The same maximum that PrintText and NewLine arrive at, so the estimate matches the advance
    // on the page.
    const int titleAdvance = PrintGeometry::NextLineY(
        0, std::max(PrintGeometry::LineHeightAfterAdvance, PrintGeometry::CharHeight(12, dpiY)));
    const int reportAdvance = PrintGeometry::NextLineY(
        0, std::max(PrintGeometry::LineHeightAfterAdvance, PrintGeometry::CharHeight(10, dpiY)));
    // The two title advances are the blank lines before and after the report. With advances of 100
    // and 80, 20 report lines take 200 + 1600 = 1800.
    const int report = 2 * titleAdvance + reportLines * reportAdvance;
    return TitleLines::Fit([this](const QString &name) { return PrintGeometry::StatisticsTitle(GameTitle, name); },
                           PlayerName, [&metrics](const QString &text) { return metrics.horizontalAdvance(text); },
                           canvas.device()->width() - PrintX,
                           TitleLines::LinesIn(canvas.device()->height() - PrintY - report, titleAdvance, titleAdvance));
}

// Draws at the current position without moving it. Each style bit is set or cleared explicitly,
// because the font stays on the canvas and an underlined title would otherwise underline the
// report. LineHeight only grows here, so the tallest text on a line decides its advance.
void TfmStatistik::PrintText(const QString &text, int size, FontStyles style)
{
    if (!m_canvas)
        return;
    QFont font = m_canvas->font();
    font.setPointSizeF(size);
    font.setBold(style & fsBold);
    font.setItalic(style & fsItalic);
    font.setUnderline(style & fsUnderline);
    font.setStrikeOut(style & fsStrikeOut);
    m_canvas->setFont(font);
    // The text's top, not its base line, stands at PrintY.
    m_canvas->drawText(QPoint(PrintX, PrintY + m_canvas->fontMetrics().ascent()), text);
    // The character height is the point size at the printer's resolution, not the font's
    // measured line height, which is larger.
    LineHeight = std::max(LineHeight, PrintGeometry::CharHeight(size, m_canvasDpiY));
}

// The advance arrives by value, so callers can pass LineHeight itself although it is reset here
// for the next line.
void TfmStatistik::NewLine(int advance)
{
    PrintY = PrintGeometry::NextLineY(PrintY, advance);
    LineHeight = PrintGeometry::LineHeightAfterAdvance;
}
