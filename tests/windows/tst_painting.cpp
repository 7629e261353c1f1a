// The painters of the board and the solution grid, checked on the pixels they paint, and the ball
// pictures they draw.
#include "support/gamefixture.h"
#include "support/inkextent.h"

#include <QFontInfo>
#include <QPainter>

namespace {

// qRgb sets full alpha, and the comparisons below cover the whole 32-bit value. They therefore
// match opaque pixels of exactly this colour and no blended ones.
const QRgb White = qRgb(0xFF, 0xFF, 0xFF);
const QRgb Grey = qRgb(0x80, 0x80, 0x80);
const QRgb Silver = qRgb(0xC0, 0xC0, 0xC0);
const QRgb Yellow = qRgb(0xFF, 0xFF, 0x00);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(0xFF, 0, 0);
const QRgb Maroon = qRgb(0x80, 0, 0);
const QRgb Lime = qRgb(0, 0xFF, 0);
const QRgb Green = qRgb(0, 0x80, 0);

// The cell's pixels, its one-pixel outline included.
QImage CellImage(const QImage &image, StringGrid *grid, int col, int row)
{
    // CellRect is in the grid's own coordinates, so the image has to be a painting of that whole
    // grid, unscaled.
    return image.copy(grid->CellRect(col, row));
}

int Count(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// True when the ring one pixel wide at `inset` from the edge is all `colour`.
bool Ring(const QImage &cell, int inset, QRgb colour)
{
    // The width serves for both directions, so the cell must be square. In a 29 pixel cell an
    // inset of 1 checks rows and columns 1 and 27.
    const int last = cell.width() - 1 - inset;
    for (int i = inset; i <= last; ++i) {
        if (cell.pixel(i, inset) != colour || cell.pixel(i, last) != colour || cell.pixel(inset, i) != colour
            || cell.pixel(last, i) != colour)
            return false;
    }
    return true;
}

// The text drawn on a grey margin cell: the pixels inside the outline that are not grey, with
// their anti-aliased edges; yellow ink is told from white by its missing blue.
enum class Ink { White, Yellow };
bool IsInk(QRgb pixel, Ink ink)
{
    if (pixel == Grey)
        return false;
    // Smoothed edges mix ink with grey. Half yellow is about (191, 191, 64), and 64 + 40 is below
    // 191, so it is yellow. Half white is (191, 191, 191), whose blue is above 128 and level with
    // its red, so it is white.
    return ink == Ink::Yellow ? qBlue(pixel) + 40 < qRed(pixel) : qBlue(pixel) > 0x80 && qBlue(pixel) + 8 >= qRed(pixel);
}

int CountInk(const QImage &cell, Ink ink)
{
    int count = 0;
    for (int y = 1; y < cell.height() - 1; ++y)
        for (int x = 1; x < cell.width() - 1; ++x)
            count += IsInk(cell.pixel(x, y), ink) ? 1 : 0;
    return count;
}

QRect Bounds(const QImage &cell, Ink ink)
{
    // The outline is left out of the search, because its silver has equal red and blue above 128
    // and would count as white ink.
    return InkExtent(cell, cell.rect().adjusted(1, 1, -1, -1), [ink](QRgb pixel) { return IsInk(pixel, ink); });
}

} // namespace

// Game state is changed through ChangeGame or SetBoardCell, the grid is then painted into an
// image, and the pixels are compared. GameFixture is rebuilt for every row, so each starts from a
// new game with a net size of 3.
class TestPainting : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;

    // Paints anew on every call. Tests that look at many cells keep one image instead of calling
    // Cell in a loop.
    QImage Board() { return game->PaintedBoard(); }
    QImage Cell(int col, int row) { return CellImage(Board(), BoardGrid(), col, row); }

private slots:
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    void ballPicturesAreSixteenColourDrawingsOfOneBall_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QRgb>("outside");
        QTest::addColumn<QRgb>("ball");
        QTest::addColumn<QRgb>("shade");
        QTest::newRow("REDBALL") << ":/images/REDBALL.bmp" << White << Red << Maroon;
        QTest::newRow("GREENBALL") << ":/images/GREENBALL.bmp" << Grey << Lime << Green;
        QTest::newRow("WINNERBALL") << ":/images/WINNERBALL.bmp" << White << Lime << Green;
    }
    void ballPicturesAreSixteenColourDrawingsOfOneBall()
    {
        QFETCH(QString, resource);
        QFETCH(QRgb, outside);
        QFETCH(QRgb, ball);
        QFETCH(QRgb, shade);
        const QImage image(resource);
        QCOMPARE(image.size(), QSize(25, 25));
        // A sixteen-colour bitmap is loaded as an indexed image with eight bits per pixel, so the
        // number of colours shows in the table and not in the format.
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        const QList<QRgb> standard {qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0),
                                    qRgb(0, 0, 128), qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
                                    qRgb(192, 192, 192), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0),
                                    qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
        QList<QRgb> table;
        // The alpha byte is forced to opaque so that only the colours are compared, in table
        // order.
        for (QRgb entry : image.colorTable())
            table << (entry | 0xFF000000u);
        QCOMPARE(table, standard);
        // The five counts add up to 136 + 109 + 55 + 243 + 82 = 625, which is 25 by 25. No pixel
        // can therefore have a sixth colour.
        QCOMPARE(Count(image, outside), 136);
        QCOMPARE(Count(image, Black), 109);
        QCOMPARE(Count(image, Silver), 55);
        QCOMPARE(Count(image, ball), 243);
        QCOMPARE(Count(image, shade), 82);
    }

    // Each look carries the pictures of its grids: red on the board, green of a solved board,
    // green on grey in the solution grid, which has no winner.
    void looksCarryTheirBallPictures_data()
    {
        QTest::addColumn<bool>("paper");
        QTest::newRow("screen") << false;
        QTest::newRow("paper") << true;
    }
    void looksCarryTheirBallPictures()
    {
        QFETCH(bool, paper);
        const BoardRender::Look look = paper ? BoardRender::PaperLook(BoardRender::BoardFont(), 21, 5)
                                             : BoardRender::ScreenLook(BoardRender::BoardFont());
        QCOMPARE(look.board.ball, QImage(QStringLiteral(":/images/REDBALL.bmp")));
        QCOMPARE(look.board.winner, QImage(QStringLiteral(":/images/WINNERBALL.bmp")));
        QCOMPARE(look.solution.ball, QImage(QStringLiteral(":/images/GREENBALL.bmp")));
        // A null image, and not a copy of another ball, is what marks the solution look as having
        // no winner picture.
        QVERIFY(look.solution.winner.isNull());
    }

    void innerCellsAreWhiteWithASilverOutline_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("picture");     // empty: no ball
        QTest::newRow("empty") << "" << "";
        QTest::newRow("F") << "F" << "";
        // H is a mark for the margins. In an inner cell it must leave the cell as white as an
        // empty one.
        QTest::newRow("H is no ball") << "H" << "";
        QTest::newRow("T red ball") << "T" << ":/images/REDBALL.bmp";
        QTest::newRow("V winner ball") << "V" << ":/images/WINNERBALL.bmp";
    }
    void innerCellsAreWhiteWithASilverOutline()
    {
        QFETCH(QString, code);
        QFETCH(QString, picture);
        SetBoardCell(2, 3, code);
        const QImage cell = Cell(2, 3);
        QCOMPARE(cell.size(), QSize(29, 29));
        QVERIFY(Ring(cell, 0, Silver));
        QVERIFY(Ring(cell, 1, White));      // the ball leaves one white pixel on every side
        // Leaving out the outline and the white ring gives 29 - 2 * 2 = 25 pixels, exactly the
        // size of the picture, so the two can be compared pixel for pixel.
        const QImage inside = cell.copy(2, 2, 25, 25);
        // The picture is converted first because QImage compares as unequal when the formats
        // differ, even if the colours agree.
        if (picture.isEmpty())
            QCOMPARE(Count(inside, White), 25 * 25);
        else
            QCOMPARE(inside, QImage(picture).convertToFormat(QImage::Format_RGB32));
        // The grid line after the cell is silver too.
        const QRect rect = BoardGrid()->CellRect(2, 3);
        QCOMPARE(Board().pixel(rect.right() + 1, rect.center().y()), Silver);
    }

    void marginsArePlainGreyAtStart()
    {
        // The margins lie at index 0 and N + 1. With a net of 3 that is 0 and 4, and the loop
        // below visits all four sides.
        const int last = Shown().N + 1;
        const QImage board = Board();
        for (int i = 0; i <= last; ++i) {
            for (const QPoint &cell : {QPoint(0, i), QPoint(i, 0), QPoint(last, i), QPoint(i, last)}) {
                const QImage image = CellImage(board, BoardGrid(), cell.x(), cell.y());
                QVERIFY2(Ring(image, 0, Silver), qPrintable(QStringLiteral("cell %1,%2").arg(cell.x()).arg(cell.y())));
                // Inside the outline 27 by 27 pixels remain, and each must be exactly grey, so
                // even a faint trace of text would fail.
                QCOMPARE(Count(image.copy(1, 1, 27, 27), Grey), 27 * 27);
            }
        }
    }

    // A target of 0 is hidden in play and when idle, but drawn while designing.
    void targetsShowAboveZeroOrWhileDesigning_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("shown");
        QTest::newRow("playing 0") << int(gsPlaying) << 0 << false;
        QTest::newRow("idle 0") << int(gsIdle) << 0 << false;
        QTest::newRow("own 0") << int(gsPlayingOwn) << 0 << false;
        QTest::newRow("designing 0") << int(gsDesigning) << 0 << true;
        QTest::newRow("playing 2") << int(gsPlaying) << 2 << true;
        QTest::newRow("idle 3") << int(gsIdle) << 3 << true;
    }
    void targetsShowAboveZeroOrWhileDesigning()
    {
        QFETCH(int, state);
        QFETCH(int, target);
        QFETCH(bool, shown);
        ChangeGame([&](Game &g) { g.GameState = TGameState(state); });
        // Targets are numbered from 1 like the net's rows and columns, so entry 1 belongs to the
        // margin cell at index 1.
        for (int i = 1; i <= 3; ++i)
            ChangeGame([&](Game &g) { g.RowTargets[i] = g.ColTargets[i] = std::uint8_t(target); });
        const QImage board = Board();
        for (int i = 1; i <= 3; ++i) {
            for (const QPoint &cell : {QPoint(0, i), QPoint(i, 0)}) {
                const QImage image = CellImage(board, BoardGrid(), cell.x(), cell.y());
                QCOMPARE(CountInk(image, Ink::White) > 0, shown);
                QCOMPARE(CountInk(image, Ink::Yellow), 0);
                if (shown) {
                    // White bold digits, placed where a centred "8" stands.
                    const QRect digit = Bounds(image, Ink::White);
                    // The middle of a 29 pixel cell is pixel 14. The 3 pixels of tolerance allow
                    // for digit shapes and fonts that do not sit exactly in the middle.
                    QVERIFY2(std::abs(digit.center().x() - 14) <= 3 && std::abs(digit.center().y() - 14) <= 3,
                             qPrintable(QStringLiteral("digit at %1,%2").arg(digit.center().x()).arg(digit.center().y())));
                    // Rules out a fallback to a tiny font, which could still be well centred.
                    QVERIFY(digit.height() >= 12);
                }
            }
        }
        // The corners never show anything, nor do targets beyond the net.
        for (const QPoint &corner : {QPoint(0, 0), QPoint(4, 0), QPoint(0, 4), QPoint(4, 4)})
            QCOMPARE(Count(CellImage(board, BoardGrid(), corner.x(), corner.y()), Grey), 27 * 27);
    }

    // With a net of 3, marks belong in column 4 and row 4 at indexes 1 to 3. The corner and target
    // rows hold an H as well, to show that the place matters and not just the code.
    void checkMarksOnlyInMarkCellsHoldingH_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("mark");
        QTest::newRow("row mark H") << 4 << 2 << "H" << true;
        QTest::newRow("column mark H") << 1 << 4 << "H" << true;
        QTest::newRow("row mark F") << 4 << 1 << "F" << false;
        QTest::newRow("column mark empty") << 3 << 4 << "" << false;
        QTest::newRow("corner H") << 4 << 4 << "H" << false;
        QTest::newRow("top right corner H") << 4 << 0 << "H" << false;
        QTest::newRow("target cell H") << 0 << 2 << "H" << false;
    }
    void checkMarksOnlyInMarkCellsHoldingH()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, code);
        QFETCH(bool, mark);
        ChangeGame([&](Game &g) { g.GameState = gsPlaying; });
        SetBoardCell(col, row, code);
        const QImage cell = Cell(col, row);
        QVERIFY(Ring(cell, 0, Silver));
        // A tick must cover more than 20 pixels. For the rows without a mark the test after this
        // is stricter and wants the cell wholly grey.
        QCOMPARE(CountInk(cell, Ink::Yellow) > 20, mark);
        QCOMPARE(CountInk(cell, Ink::White), 0);
        if (!mark)
            QCOMPARE(Count(cell.copy(1, 1, 27, 27), Grey), 27 * 27);
    }

    // A symbol font that is only a stand-in draws a u-umlaut for 0xFC, not a check mark.
    void checkMarkIsATickNotAnUmlaut()
    {
        ChangeGame([&](Game &g) { g.GameState = gsPlaying; });
        SetBoardCell(4, 1, CellCode::Satisfied);
        const QImage cell = Cell(4, 1);
        const QRect tick = Bounds(cell, Ink::Yellow);
        QVERIFY(tick.isValid());
        // Pixels 0 and 28 are the outline. Bounds does not look there, so the tick is confined to
        // 1 to 27.
        QVERIFY2(tick.left() >= 1 && tick.right() <= 27 && tick.top() >= 1 && tick.bottom() <= 27, "inside the cell");

        // The same cell drawn with the character 0xFC in whatever "Wingdings" resolves to.
        QFont wingdings(QStringLiteral("Wingdings"));
        wingdings.setPixelSize(19);
        wingdings.setBold(true);
        QImage umlaut(29, 29, QImage::Format_RGB32);
        umlaut.fill(Grey);
        {
            // The painter lives in its own scope and has finished with the image before the pixels
            // are read.
            QPainter painter(&umlaut);
            painter.setFont(wingdings);
            painter.setPen(Yellow);
            const QFontMetrics metrics(wingdings, &umlaut);
            // The starting point comes from the width of an "8" and not from the character drawn,
            // so it does not shift with the glyph. drawText takes the baseline, hence the added
            // ascent.
            const int x = (29 - metrics.horizontalAdvance(QStringLiteral("8"))) / 2;
            const int y = (29 - metrics.height()) / 2;
            painter.drawText(x, y + metrics.ascent(), QString(QChar(0xFC)));
        }
        // In the real Wingdings 0xFC is itself a tick, so equal bounds would prove nothing. With a
        // substitute font the character is a letter, and the painted mark must differ from it.
        if (QFontInfo(wingdings).family() != QStringLiteral("Wingdings"))
            QVERIFY(Bounds(umlaut, Ink::Yellow) != tick);
        // The top of a tick is its long stroke's end on the right; a letter with two dots
        // would have ink on the left there too.
        for (int y = tick.top(); y < tick.top() + tick.height() / 4; ++y)
            for (int x = tick.left(); x < tick.center().x() - 1; ++x)
                QVERIFY2(!IsInk(cell.pixel(x, y), Ink::Yellow), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }

    void solutionGridIsGreyWithGreenBalls_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("ball");
        QTest::newRow("T") << "T" << true;
        QTest::newRow("F") << "F" << false;
        // V brings up the winner ball on the board, but the solution look has no such picture, so
        // the cell stays grey.
        QTest::newRow("V is no ball here") << "V" << false;
        QTest::newRow("empty") << "" << false;
    }
    void solutionGridIsGreyWithGreenBalls()
    {
        QFETCH(QString, code);
        QFETCH(bool, ball);
        StringGrid *grid = SolutionGrid();
        ChangeGame([&](Game &g) { g.Solution.SetCell(1, 2, code); });
        const QImage cell = CellImage(GameFixture::PaintedGrid(grid), grid, 1, 2);
        QVERIFY(Ring(cell, 0, Silver));
        QVERIFY(Ring(cell, 1, Grey));
        const QImage inside = cell.copy(2, 2, 25, 25);
        if (ball)
            QCOMPARE(inside, QImage(QStringLiteral(":/images/GREENBALL.bmp")).convertToFormat(QImage::Format_RGB32));
        else
            QCOMPARE(Count(inside, Grey), 25 * 25);
        // Red and white are the board's colours. Finding none shows that the solution grid was
        // painted with its own look.
        QCOMPARE(Count(cell, Red), 0);
        QCOMPARE(Count(cell, White), 0);
    }

    void paintedWidgetShowsTheSamePixels()
    {
        // The grid's own paint event goes through the same painter as PaintCells.
        SetBoardCell(1, 1, CellCode::Ball);
        // Together with the ball this puts both a picture and text into the comparison, so the two
        // painting paths are matched on each.
        ChangeGame([&](Game &g) { g.RowTargets[1] = 2; });
        const QImage rendered = BoardGrid()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(rendered, Board());
    }

    void paintingNeverReadsBeyondTheTargets()
    {
        // A grid larger than the net (as after a size change that has not yet been applied)
        // paints without touching targets beyond the arrays.
        ChangeGame([&](Game &g) { std::fill(std::begin(g.RowTargets), std::end(g.RowTargets), 1); });
        ChangeGame([&](Game &g) { std::fill(std::begin(g.ColTargets), std::end(g.ColTargets), 1); });
        // The board grows to 14 by 14 while the net size stays at 3, so the grid has more rows
        // than the net has targets to show.
        ChangeGame([&](Game &g) { g.Board.Resize(14, 14); });
        // A cell takes 30 pixels, 29 for its rectangle and 1 for the grid line, so 14 of them need
        // 420. Without the resize the added cells could fall outside the painted image.
        BoardGrid()->resize(14 * 30, 14 * 30);
        const QImage board = Board();
        // The net size is 3: targets show in rows and columns 1..3 only.
        QVERIFY(CountInk(CellImage(board, BoardGrid(), 0, 3), Ink::White) > 0);
        // Row 4 has a target of 1 in the array, so its blank margin shows that the painter stops
        // at the net size and not at the end of the grid.
        QCOMPARE(CountInk(CellImage(board, BoardGrid(), 0, 4), Ink::White), 0);
    }
};

QTEST_MAIN(TestPainting)
#include "tst_painting.moc"
