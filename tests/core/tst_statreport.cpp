// The statistics report lines, the window size that fits them and the printed page geometry.
#include "core/printgeometry.h"
#include "core/statreport.h"

#include <QTest>

namespace {

// Checks the text of the statistics report to the exact column, then the window and page measures
// that depend on such lines. A zeroed Stats table, indexed directly by net size, goes through
// StatReport::Lines, and the lines it gives feed StatReport::ClientSize. The PrintGeometry tests
// stand apart from the table: they turn resolutions and font sizes into squares, line positions
// and titles. The expected numbers are worked values, so a change to a spacing or a rounding rule
// shows up here as a different column or pixel.
struct Stats
{
    SizeStatArray table = {};
};

} // namespace

class TestStatReport : public QObject
{
    Q_OBJECT

private slots:
    void linesAtStart()
    {
        const Stats stats;
        const QStringList lines = StatReport::Lines(stats.table);
        // Two heading lines, a blank, seven sizes, a blank and the total. The three lines before
        // the sizes put the line for n x n at index n, which the loop below uses.
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines[0], QStringLiteral("Størrelse   Antal givne  Antal løste   Antal sete"));
        QCOMPARE(lines[0].size(), 49);
        QCOMPARE(lines[1], QStringLiteral("             opgaver      opgaver       opgaver"));
        QCOMPARE(lines[1].size(), 47);
        // The blank lines hold one space; they are not empty strings.
        QCOMPARE(lines[2], QStringLiteral(" "));
        for (int n = 3; n <= 9; ++n) {
            const QString expected = QStringLiteral("  %1 x %1         0            0             0").arg(n);
            QCOMPARE(lines[n], expected);
            QCOMPARE(lines[n].size(), 44);
        }
        QCOMPARE(lines[10], QStringLiteral(" "));
        QCOMPARE(lines[11], QStringLiteral("  Total         0            0             0"));
        // The numbers stand in columns 17, 30 and 44, under the middles of "opgaver".
        for (int column : {17, 30, 44}) {
            // Columns are counted from 1 and string indexes from 0, hence the - 1.
            QCOMPARE(lines[1][column - 1], u'a');
            QCOMPARE(lines[3][column - 1], u'0');
            QCOMPARE(lines[11][column - 1], u'0');
        }
    }

    void linesWithCounters()
    {
        Stats stats;
        // The gaps between the counters have a fixed width, 12 and 13 spaces, instead of fixed
        // columns. A longer number thus pushes the later ones to the right, while 123456 in the
        // last place moves nothing.
        stats.table[4] = {10, 3, 1};
        stats.table[9] = {2, 0, 123456};
        const QStringList lines = StatReport::Lines(stats.table);
        QCOMPARE(lines.size(), 12);
        // A counter of 10 moves what follows it one column to the right.
        QCOMPARE(lines[4], QStringLiteral("  4 x 4         10            3             1"));
        QCOMPARE(lines[4].size(), 45);
        QCOMPARE(lines[3], QStringLiteral("  3 x 3         0            0             0"));
        QCOMPARE(lines[8], QStringLiteral("  8 x 8         0            0             0"));
        QCOMPARE(lines[9], QStringLiteral("  9 x 9         2            0             123456"));
        QCOMPARE(lines[10], QStringLiteral(" "));
        // The totals are 10 + 2 = 12, 3 + 0 = 3 and 1 + 123456 = 123457.
        QCOMPARE(lines[11], QStringLiteral("  Total         12            3             123457"));
        QCOMPARE(lines[0].size(), 49);
    }

    void totalsDoNotOverflow()
    {
        // Regression: the sums of seven 32-bit counters wrapped around to negative totals.
        Stats stats;
        // Seven times 2147483647 is 15032385529, which needs a 64-bit sum even though each counter
        // fits in 32 bits.
        for (int n = 3; n <= 9; ++n)
            stats.table[n] = {std::numeric_limits<std::int32_t>::max(), 0, 0};
        const QStringList lines = StatReport::Lines(stats.table);
        QCOMPARE(lines[11], QStringLiteral("  Total         15032385529            0             0"));
    }

    void clientSize_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QSize>("size");
        const Stats empty;
        // The longest line is the heading with 49 characters: 49 * 9 + 8 = 449. Twelve lines of 17
        // pixels make only 204, so the least height of 360 applies.
        QTest::newRow("standard report") << StatReport::Lines(empty.table) << QSize(449, 360);
        Stats wide;
        wide.table[3] = {1000, 1000, 1000};     // 12 digits on one line: 53 characters
        QTest::newRow("wide line") << StatReport::Lines(wide.table) << QSize(53 * 9 + 8, 360);
        // With nothing to measure, the least size remains, 400 by 360.
        QTest::newRow("no lines") << QStringList() << QSize(400, 360);
        // One character stays below the least width, but 30 lines of 17 pixels make 510 and exceed
        // the least height.
        QTest::newRow("many lines") << QStringList(30, QStringLiteral("x")) << QSize(400, 30 * 17);
    }

    void clientSize()
    {
        QFETCH(QStringList, lines);
        QFETCH(QSize, size);
        QCOMPARE(StatReport::ClientSize(lines, 13, 10), size);
        // The sign of the font height makes no difference to the size.
        QCOMPARE(StatReport::ClientSize(lines, -13, 10), size);
    }

    void puzzleGeometry_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("e");
        // The square c is 0.6 times the resolution, rounded, and e is a tenth of c, cut off: 75
        // gives 45 and, from 4.5, 4.
        QTest::newRow("75") << 75 << 45 << 4;
        QTest::newRow("150") << 150 << 90 << 9;
        QTest::newRow("300") << 300 << 180 << 18;
        QTest::newRow("600") << 600 << 360 << 36;
        // Regression: other resolutions got 100-pixel squares, tiny on a 1200 ppi printer.
        QTest::newRow("1200") << 1200 << 720 << 72;
        QTest::newRow("72") << 72 << 43 << 4;
        // 57.6 rounds up to 58, while 5.8 is cut to 5; this row tells the two ways of rounding
        // apart.
        QTest::newRow("96") << 96 << 58 << 5;
        // 121.8 pixels: label and receipt printers.
        QTest::newRow("203") << 203 << 122 << 12;
    }

    void puzzleGeometry()
    {
        QFETCH(int, resolution);
        QFETCH(int, c);
        QFETCH(int, e);
        const PrintGeometry::PuzzleSizes sizes = PrintGeometry::Puzzle(resolution, 14);
        QCOMPARE(sizes.c, c);
        QCOMPARE(sizes.e, e);
        // Regression: the digits shrank to 2 and 5 points at 75 and 150 ppi.
        QCOMPARE(sizes.b, 21);
        QCOMPARE(sizes.d, 21);
        QCOMPARE(sizes.t, 16);
    }

    // The worked page at 300 ppi, size 3: the title at one square, the net from x 180 to 1080 and
    // y 540 to 1440, its squares touching.
    void puzzleSquares()
    {
        const PrintGeometry::PuzzleSizes sizes = PrintGeometry::Puzzle(300, 14);
        QCOMPARE(sizes.TitleAt(), QPoint(180, 180));
        QCOMPARE(sizes.Square(0, 0), QRect(180, 540, 180, 180));
        // A size 3 net with its border has five squares a side: 180 + 5 * 180 = 1080 and 540 + 5 *
        // 180 = 1440. QRect::bottomRight is the last pixel inside, so 1 is added to reach the
        // edge.
        QCOMPARE(sizes.Square(4, 4).bottomRight() + QPoint(1, 1), QPoint(1080, 1440));
        // The first index is the column: Square(2, 1) lies to the right of Square(1, 1), and
        // Square(1, 2) below it.
        QCOMPARE(sizes.Square(2, 1).topLeft(), sizes.Square(1, 1).topRight() + QPoint(1, 0));
        QCOMPARE(sizes.Square(1, 2).topLeft(), sizes.Square(1, 1).bottomLeft() + QPoint(0, 1));
    }

    void fontSizes()
    {
        QCOMPARE(PrintGeometry::PointsFromPixels(19), 14);
        QCOMPARE(PrintGeometry::PointsFromPixels(13), 10);
        // b rounds a half to the even neighbour.
        QCOMPARE(PrintGeometry::Puzzle(300, 13).b, 20);
        QCOMPARE(PrintGeometry::Puzzle(300, 15).b, 22);
        QCOMPARE(PrintGeometry::Puzzle(300, 15).t, 17);
        QCOMPARE(PrintGeometry::RoundHalfEven(2.5), 2);
        QCOMPARE(PrintGeometry::RoundHalfEven(3.5), 4);
        // Points become pixels at 72 to the inch: 12 * 300 / 72 = 50, and for 10 points 41.67
        // rounds to 42.
        QCOMPARE(PrintGeometry::CharHeight(12, 300), 50);
        QCOMPARE(PrintGeometry::CharHeight(10, 300), 42);
        QCOMPARE(PrintGeometry::CharHeight(12, 1200), 200);
    }

    void statisticsPositions()
    {
        // A page 2480 pixels wide at 300 ppi: the title at 275, the blank at 337, the report at
        // 399, 453, ..., 993 and the closing blank at 1047.
        QCOMPARE(PrintGeometry::StatMargin(2480), 275);
        int y = PrintGeometry::StatMargin(2480);
        QList<int> tops;
        // The title and a blank in 12 points, the twelve report lines in 10 and a closing blank in
        // 12.
        const QList<int> points = {12, 12, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 12};
        for (int p : points) {
            tops << y;
            // The position is noted before the advance, so tops holds the upper edge of each line.
            // The step is the character height plus 12 here: 50 + 12 = 62 from 275 to 337, and 42
            // + 12 = 54 between report lines.
            y = PrintGeometry::NextLineY(y, std::max(PrintGeometry::LineHeightAfterAdvance, PrintGeometry::CharHeight(p, 300)));
        }
        QCOMPARE(tops.first(), 275);
        QCOMPARE(tops[1], 337);
        QCOMPARE(tops[2], 399);
        QCOMPARE(tops[3], 453);
        QCOMPARE(tops[13], 993);
        QCOMPARE(tops[14], 1047);
    }

    void pageWidthFallback()
    {
        QCOMPARE(PrintGeometry::PageWidth(2480, 300), 2480);
        // A width of zero or less is replaced by 8.27 inches, the width of A4: 8.27 * 300 = 2481.
        QCOMPARE(PrintGeometry::PageWidth(0, 300), 2481);
        QCOMPARE(PrintGeometry::PageWidth(-1, 600), 4962);
    }

    void titles()
    {
        QCOMPARE(PrintGeometry::PuzzleTitle(QString()), QStringLiteral("Rundfang"));
        // The name goes in as given, with its spaces; an empty name leaves out the brackets as
        // well.
        QCOMPARE(PrintGeometry::PuzzleTitle(QStringLiteral(" Ea ")), QStringLiteral("Rundfang ( Ea )"));
        QCOMPARE(PrintGeometry::StatisticsTitle(QStringLiteral("Rundfang"), QString()),
                 QStringLiteral("Statistik for Rundfang"));
        QCOMPARE(PrintGeometry::StatisticsTitle(QStringLiteral("Rundfang"), QStringLiteral("Ea")),
                 QStringLiteral("Statistik for Rundfang (Ea)"));
    }
};

QTEST_GUILESS_MAIN(TestStatReport)
#include "tst_statreport.moc"
