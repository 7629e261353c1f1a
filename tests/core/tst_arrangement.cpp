// The main window's layout rule: the desktop's exact geometry wherever 640 x 480 fits, and on
// phone-sized pages every button, the board and the solution on the screen with cells for a finger.
#include "core/arrangement.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace Arrangement;

namespace {

QString Text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void AddSizes(const char *name, QSize page, const QList<int> &cells)
{
    for (int n = 3; n <= 9; ++n)
        QTest::addRow("%s, size %d", name, n) << page << n << cells[n - 3];
}

} // namespace

class TestArrangement : public QObject
{
    Q_OBJECT

private slots:
    // The numbers of the desktop's layout, for a desktop window and a page alike.
    void desktopGeometry_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("fillsPage");
        QTest::addColumn<int>("n");
        for (int n = 3; n <= 9; ++n) {
            QTest::addRow("page 640 x 480, size %d", n) << QSize(640, 480) << true << n;
            QTest::addRow("window 640 x 480, size %d", n) << QSize(640, 480) << false << n;
        }
        QTest::newRow("page 1024 x 768") << QSize(1024, 768) << true << 5;
        QTest::newRow("tablet 768 x 1024") << QSize(768, 1024) << true << 9;
        // A desktop window's client is smaller than its outer floor: still the desktop's layout.
        QTest::newRow("framed window 636 x 455") << QSize(636, 455) << false << 3;
    }

    void desktopGeometry()
    {
        QFETCH(QSize, client);
        QFETCH(bool, fillsPage);
        QFETCH(int, n);
        const Layout layout = Arrange(client, n, fillsPage);
        const int W = client.width();
        QVERIFY(!layout.compact);
        QCOMPARE(layout.toolBar, QRect(0, 0, W, 40));
        const QList<int> lefts {8, 48, 88, 232, 272, W - 216, W - 176, W - 136, W - 84, W - 44};
        for (int i = 0; i < ToolCount; ++i)
            QCOMPARE(layout.tools[i], QRect(lefts[i], 2, 36, 36));
        QCOMPARE(layout.board, QPoint(8, 48));
        QCOMPARE(layout.cell, 29);
        QCOMPARE(layout.solutionCell, 29);
        const int board = (n + 2) * 30;
        QCOMPARE(layout.BoardRect(n), QRect(8, 48, board, board));
        QCOMPARE(layout.solution, QPoint(8 + board + 20, 80));
        QCOMPARE(layout.SolutionRect(n).size(), QSize(n * 30, n * 30));
        QCOMPARE(layout.designButton, QRect(8 + (board - 105) / 2, 48 + board + 8, 105, 27));
        QCOMPARE(layout.targetFontPixels, 19);
    }

    void desktopGeometryAtTheExtremes()
    {
        // Sizes 3 and 9 written out.
        const Layout three = Arrange(QSize(640, 480), 3, true);
        QCOMPARE(three.BoardRect(3), QRect(8, 48, 150, 150));
        QCOMPARE(three.SolutionRect(3), QRect(178, 80, 90, 90));
        QCOMPARE(three.designButton, QRect(30, 206, 105, 27));
        const Layout nine = Arrange(QSize(640, 480), 9, true);
        QCOMPARE(nine.BoardRect(9), QRect(8, 48, 330, 330));
        QCOMPARE(nine.SolutionRect(9), QRect(358, 80, 270, 270));
        QCOMPARE(nine.designButton, QRect(120, 386, 105, 27));
    }

    void compactOnlyForASmallPage_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("fillsPage");
        QTest::addColumn<bool>("compact");
        QTest::newRow("page 639 wide") << QSize(639, 480) << true << true;
        QTest::newRow("page 479 high") << QSize(640, 479) << true << true;
        QTest::newRow("page 640 x 480") << QSize(640, 480) << true << false;
        QTest::newRow("desktop window below the floor") << QSize(300, 200) << false << false;
    }

    void compactOnlyForASmallPage()
    {
        QFETCH(QSize, client);
        QFETCH(bool, fillsPage);
        QFETCH(bool, compact);
        QCOMPARE(IsCompact(client, fillsPage), compact);
        QCOMPARE(Arrange(client, 5, fillsPage).compact, compact);
    }

    // Every size on the phones of the table: the cell each gets, and what must hold for all of
    // them. The board and its twin, the solution in the same cells, share the screen beside the
    // tool bar; cells grow up to 54 where the screen has room.
    void phonePages_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("cell");
        // 374 across: 54 up to size 4, then 374 / (n + 2) less the grid line.
        AddSizes("390 x 844", QSize(390, 844), {54, 54, 52, 45, 40, 36, 33});
        AddSizes("844 x 390", QSize(844, 390), {54, 54, 52, 45, 40, 36, 33});
        // 446 high below the tool bar for the board and the solution in the same cells:
        // (446 - 12) / (2n + 2) less the grid line.
        AddSizes("320 x 568", QSize(320, 568), {53, 42, 35, 30, 26, 23, 20});
        // 446 across beside the tool bar; at size 3 the design button (171) beside the board
        // is wider than the solution.
        AddSizes("568 x 320", QSize(568, 320), {51, 42, 35, 30, 26, 23, 20});
        // A square page is a portrait one: the buttons in two rows above, the board and the
        // solution in 278 pixels of height: (278 - 12) / (2n + 2) less the grid line.
        AddSizes("400 x 400", QSize(400, 400), {32, 25, 21, 18, 15, 13, 12});
        AddSizes("400 x 401", QSize(400, 401), {32, 25, 21, 18, 15, 13, 12});
        // One pixel wider is landscape: 279 across beside the two columns of buttons, the design
        // button under the board, where beside it (171 wide) it would leave the board smaller.
        AddSizes("401 x 400", QSize(401, 400), {32, 25, 21, 18, 15, 13, 12});
    }

    void phonePages()
    {
        QFETCH(QSize, page);
        QFETCH(int, n);
        QFETCH(int, cell);
        const Layout layout = Arrange(page, n, true);
        const QRect screen(QPoint(0, 0), page);
        const bool portrait = page.height() >= page.width();
        QVERIFY(layout.compact);
        QCOMPARE(layout.cell, cell);

        // The ten buttons: at least 36 square, on the screen on the tool bar, none over another,
        // in the tool bar's order (row by row in portrait, column by column in landscape).
        QVERIFY(screen.contains(layout.toolBar));
        for (int i = 0; i < ToolCount; ++i) {
            const QRect tool = layout.tools[i];
            QVERIFY2(tool.width() >= MinToolSide && tool.width() == tool.height(), qPrintable(Text(tool)));
            QVERIFY2(layout.toolBar.contains(tool), qPrintable(Text(tool)));
            for (int j = 0; j < i; ++j)
                QVERIFY(!tool.intersects(layout.tools[j]));
            if (i > 0) {
                const QRect before = layout.tools[i - 1];
                const bool inOrder = portrait ? (tool.y() > before.y() || (tool.y() == before.y() && tool.x() > before.x()))
                                              : (tool.x() > before.x() || (tool.x() == before.x() && tool.y() > before.y()));
                QVERIFY2(inOrder, qPrintable(Text(before) + " then " + Text(tool)));
            }
        }

        // The board and the solution wholly on the screen, clear of the tool bar and of each
        // other; the solution below the board in portrait, beside it in landscape.
        const QRect board = layout.BoardRect(n);
        const QRect solution = layout.SolutionRect(n);
        QVERIFY2(screen.contains(board) && !board.intersects(layout.toolBar), qPrintable(Text(board)));
        QVERIFY2(screen.contains(solution) && !solution.intersects(layout.toolBar), qPrintable(Text(solution)));
        if (portrait)
            QVERIFY2(solution.top() > board.bottom(), qPrintable(Text(board) + " / " + Text(solution)));
        else
            QVERIFY2(solution.left() > board.right(), qPrintable(Text(board) + " / " + Text(solution)));
        // The solution is the board's twin: its cells the board's, each under (or level with)
        // the board's inner column (row) of the same number.
        QCOMPARE(layout.solutionCell, layout.cell);
        const int pitch = layout.cell + 1;
        if (portrait)
            QCOMPARE(solution.left(), board.left() + pitch);
        else
            QCOMPARE(solution.top(), board.top() + pitch);
        QVERIFY(layout.cell <= MaxCell);

        // What the board and the solution leave free is shared out evenly on either side of them.
        const QRect design = layout.designButton;
        if (portrait) {
            const int above = board.top() - layout.toolBar.bottom();
            const int below = screen.bottom() - std::max(solution.bottom(), design.bottom());
            QVERIFY2(std::abs(above - below) <= 1, qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
            QVERIFY(std::abs(board.left() - (screen.right() - board.right())) <= 1);
        } else {
            const int before = board.left() - layout.toolBar.right();
            const int after = screen.right() - std::max(solution.right(), design.right());
            QVERIFY2(std::abs(before - after) <= 1, qPrintable(QStringLiteral("%1 before, %2 after").arg(before).arg(after)));
            // The design button may stand under the board on a page nearly square.
            const int bottom = std::max(board.bottom(), design.bottom());
            QVERIFY(std::abs(board.top() - (screen.bottom() - bottom)) <= 1);
        }

        // The design button, where the solution goes, large enough for a finger.
        QVERIFY(screen.contains(layout.designButton));
        QVERIFY(!layout.designButton.intersects(board) && !layout.designButton.intersects(layout.toolBar));
        QVERIFY(layout.designButton.height() >= TouchTarget);

        // The targets' font grows and shrinks with the cell.
        QCOMPARE(layout.targetFontPixels, qRound(19.0 * cell / 29));
    }

    // Where things stand on a phone, written out: the buttons in two rows above a board in the
    // middle, or two columns beside it, the solution the board's twin.
    void phoneGeometryWrittenOut()
    {
        const Layout portrait = Arrange(QSize(390, 844), 3, true);
        QCOMPARE(portrait.toolBar, QRect(0, 0, 390, 106));
        for (int i = 0; i < ToolCount; ++i)
            QCOMPARE(portrait.tools[i], QRect(73 + (i % 5) * 50, i < 5 ? 6 : 56, 44, 44));
        QCOMPARE(portrait.BoardRect(3), QRect(57, 249, 275, 275));
        QCOMPARE(portrait.SolutionRect(3), QRect(112, 536, 165, 165));
        QCOMPARE(portrait.designButton, QRect(109, 532, 171, 44));

        const Layout landscape = Arrange(QSize(844, 390), 9, true);
        QCOMPARE(landscape.toolBar, QRect(0, 0, 106, 390));
        for (int i = 0; i < ToolCount; ++i)
            QCOMPARE(landscape.tools[i], QRect(i < 5 ? 6 : 56, 73 + (i % 5) * 50, 44, 44));
        QCOMPARE(landscape.BoardRect(9), QRect(129, 8, 374, 374));
        QCOMPARE(landscape.SolutionRect(9), QRect(515, 42, 306, 306));
        QCOMPARE(landscape.designButton, QRect(515, 42, 171, 44));

        // Regression: on the smallest phone the solution had cells of 15 under the board's 26,
        // out of line with its columns.
        const Layout small = Arrange(QSize(320, 568), 9, true);
        QCOMPARE(small.BoardRect(9), QRect(44, 121, 231, 231));
        QCOMPARE(small.SolutionRect(9), QRect(65, 364, 189, 189));
        QCOMPARE(small.designButton, QRect(74, 360, 171, 44));
    }

    // A page too narrow for two rows of 44 still gets buttons of 36, and all ten fit one row
    // where the page is wide enough.
    void toolButtonsShrinkToThirtySixAndShareARowWhereTheyFit()
    {
        const Layout narrow = Arrange(QSize(230, 600), 3, true);
        QCOMPARE(narrow.tools[Begynd].size(), QSize(38, 38));
        QVERIFY(narrow.tools[Afslut].right() < 230);
        QCOMPARE(Arrange(QSize(200, 600), 3, true).tools[Begynd].size(), QSize(36, 36));
        const Layout wide = Arrange(QSize(600, 700), 3, true);
        QCOMPARE(wide.tools[Afslut].y(), wide.tools[Begynd].y());
        QVERIFY(wide.tools[Print].x() - wide.tools[Vis].right() > wide.tools[Vis].x() - wide.tools[Check].right());
        QCOMPARE(wide.toolBar.height(), 56);
    }

    void wholePixelSide_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<double>("dpr");
        QTest::addColumn<int>("side");
        QTest::newRow("the desktop's ball") << 25 << 1.0 << 25;
        QTest::newRow("doubled at ratio 2") << 25 << 2.0 << 50;
        QTest::newRow("a cell of 44 at ratio 3") << 40 << 3.0 << 100;
        QTest::newRow("a cell of 44 at ratio 2") << 40 << 2.0 << 75;
        QTest::newRow("a cell of 44 at ratio 1") << 40 << 1.0 << 25;
        QTest::newRow("the largest cell, 54, at ratio 3") << 50 << 3.0 << 150;
        QTest::newRow("the largest cell at ratio 2") << 50 << 2.0 << 100;
        QTest::newRow("ratio 1.5: no third of a pixel") << 25 << 1.5 << 25;
        QTest::newRow("too small for one: the whole square") << 10 << 2.0 << 20;
        QTest::newRow("nothing") << 0 << 3.0 << 0;
    }

    void wholePixelSide()
    {
        QFETCH(int, available);
        QFETCH(double, dpr);
        QFETCH(int, side);
        QCOMPARE(WholePixelSide(available, dpr, BallArt), side);
    }
};

QTEST_GUILESS_MAIN(TestArrangement)
#include "tst_arrangement.moc"
