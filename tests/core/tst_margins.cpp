// What the board's margins show on the screen and on paper, on a board with no window.
#include "support/coregame.h"

#include "core/margins.h"

#include <QPoint>
#include <QTest>

// Checks which target number lies behind a margin cell, and which digits and check mark the cell
// then shows. Qt Test calls the _data function first and then the test function once for each row.
// Every row builds a new game and sets the fields it needs, so nothing carries over from one row
// to the next. The first pair classifies the cell itself and passes the kind in; the second passes
// only the game and the position, so there the board must have its size beforehand.
Q_DECLARE_METATYPE(Margins::Surface)

// A margin's contents as a failed comparison shows them; found by argument lookup.
namespace Margins {
// QCOMPARE calls this when a comparison fails and deletes the text afterwards, so it must return
// memory from QTest::toString, not a literal. The quotes keep blank digits visible in the message.
static char *toString(const MarginShows &shows)
{
    return QTest::toString(QStringLiteral("digits \"%1\", %2").arg(shows.digits, shows.checkMark ? "mark" : "no mark"));
}
}

class TestMargins : public QObject
{
    Q_OBJECT

private slots:
    // The target behind a margin cell: its row's or column's, none beyond the net or elsewhere.
    void marginTarget_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("cells");      // the board's columns and rows
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("target");     // -1: none
        // Net size 3 plus a margin on either side makes 5 cells across: index 0 holds the targets
        // and index 4 the marks.
        QTest::newRow("row target") << 0 << 2 << 5 << 3 << 5;
        QTest::newRow("column target") << 3 << 0 << 5 << 3 << 7;
        // Row 4 is not the last row of a board of 7, so it is the net size of 3 that rules the
        // target out.
        QTest::newRow("row beyond the net") << 0 << 4 << 7 << 3 << -1;
        // Column 10 is inside a net of 12, so the net size alone does not exclude it; the lookup
        // must also stop where the target arrays end.
        QTest::newRow("column beyond the arrays") << 10 << 0 << 14 << 12 << -1;
        // Row 2 does have a target, 5, so a lookup that ignored the cell's kind would return it
        // here and for the row mark.
        QTest::newRow("inner cell") << 2 << 2 << 5 << 3 << -1;
        QTest::newRow("row mark") << 4 << 2 << 5 << 3 << -1;
        QTest::newRow("corner") << 0 << 0 << 5 << 3 << -1;
    }

    void marginTarget()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, cells);
        QFETCH(int, n);
        QFETCH(int, target);
        Game game = NewGame();
        // Different numbers at different indexes, so that mixing up rows and columns fails.
        game.RowTargets[2] = 5;
        game.ColTargets[3] = 7;
        // With a target at index 9, a column of 10 cut down to 9 would give 1 instead of none.
        game.RowTargets[9] = game.ColTargets[9] = 1;
        game.N = n;
        const CellKind kind = ClassifyCell(col, row, cells, cells);
        // No target can be -1, so an empty result stays distinct from a target of 0.
        QCOMPARE(Margins::MarginTarget(game, kind, col, row).value_or(-1), target);
    }

    // What a margin cell shows, by surface and state: the screen hides a target of 0 except in a
    // design and shows the marks always; the paper shows nothing while idle, and otherwise every
    // target, 0 included.
    void marginText_data()
    {
        QTest::addColumn<Margins::Surface>("surface");
        // A value fed into a row must have exactly its column's type, hence the int casts below;
        // marginText casts back.
        QTest::addColumn<int>("state");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<int>("cells");         // the board's columns and rows, for net size 3
        QTest::addColumn<int>("target");        // every row's and column's
        QTest::addColumn<bool>("satisfied");    // the cell holds "H"
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("mark");
        const auto screen = Margins::Surface::Screen;
        const auto paper = Margins::Surface::Paper;
        // x is the column and y the row.
        const QPoint rowTarget(0, 2), colTarget(3, 0), rowMark(4, 2), colMark(2, 4);
        QTest::newRow("screen, idle: a target") << screen << int(gsIdle) << rowTarget << 5 << 2 << false << "2" << false;
        QTest::newRow("screen, idle: a target of 0 blank") << screen << int(gsIdle) << rowTarget << 5 << 0 << false << "" << false;
        QTest::newRow("screen, playing: a target of 0 blank") << screen << int(gsPlaying) << colTarget << 5 << 0 << false << "" << false;
        QTest::newRow("screen, designing: a target of 0") << screen << int(gsDesigning) << rowTarget << 5 << 0 << false << "0" << false;
        QTest::newRow("screen, idle: a satisfied row's mark") << screen << int(gsIdle) << rowMark << 5 << 2 << true << "" << true;
        QTest::newRow("screen, playing: a satisfied column's mark") << screen << int(gsPlaying) << colMark << 5 << 2 << true << "" << true;
        QTest::newRow("screen, playing: no mark unsatisfied") << screen << int(gsPlaying) << rowMark << 5 << 2 << false << "" << false;
        // The cell holds "H" here and in the next row, yet no mark may appear: the text counts
        // only in a mark cell.
        QTest::newRow("screen: a corner shows nothing") << screen << int(gsPlaying) << QPoint(4, 4) << 5 << 2 << true << "" << false;
        QTest::newRow("screen: an inner cell is no margin") << screen << int(gsDesigning) << QPoint(1, 1) << 5 << 2 << true << "" << false;
        // Row 4 has a target of 2 like the others, so the blank digits must come from its place
        // outside the net.
        QTest::newRow("screen: a row beyond the net") << screen << int(gsDesigning) << QPoint(0, 4) << 7 << 2 << false << "" << false;
        QTest::newRow("paper, idle: no target") << paper << int(gsIdle) << rowTarget << 5 << 2 << false << "" << false;
        QTest::newRow("paper, idle: no mark") << paper << int(gsIdle) << colMark << 5 << 2 << true << "" << false;
        QTest::newRow("paper, playing: a target of 0 as 0") << paper << int(gsPlaying) << rowTarget << 5 << 0 << false << "0" << false;
        QTest::newRow("paper, playing own: a target") << paper << int(gsPlayingOwn) << colTarget << 5 << 3 << false << "3" << false;
        QTest::newRow("paper, designing: a target of 0 as 0") << paper << int(gsDesigning) << colTarget << 5 << 0 << false << "0" << false;
        QTest::newRow("paper, playing: a satisfied row's mark") << paper << int(gsPlaying) << rowMark << 5 << 2 << true << "" << true;
        QTest::newRow("paper, playing own: no mark unsatisfied") << paper << int(gsPlayingOwn) << colMark << 5 << 2 << false << "" << false;
        QTest::newRow("paper: a corner shows nothing") << paper << int(gsPlaying) << QPoint(0, 0) << 5 << 2 << true << "" << false;
        QTest::newRow("paper: a row beyond the net") << paper << int(gsPlaying) << QPoint(0, 4) << 7 << 2 << false << "" << false;
    }

    void marginText()
    {
        QFETCH(Margins::Surface, surface);
        QFETCH(int, state);
        QFETCH(QPoint, cell);
        QFETCH(int, cells);
        QFETCH(int, target);
        QFETCH(bool, satisfied);
        QFETCH(QString, digits);
        QFETCH(bool, mark);
        Game game = NewGame();
        // MarginText gets no size argument, so the board has to carry it, and must have it before
        // the cell is written.
        game.Board.Resize(cells, cells);
        // Fills the whole arrays, beyond the net too, so that a target wrongly read from there
        // would show.
        std::fill(std::begin(game.RowTargets), std::end(game.RowTargets), target);
        std::fill(std::begin(game.ColTargets), std::end(game.ColTargets), target);
        game.GameState = TGameState(state);
        // The mark depends on this text, the digits on the target arrays.
        game.Board.SetCell(cell.x(), cell.y(), satisfied ? CellCode::Satisfied : QString());
        QCOMPARE(Margins::MarginText(game, cell.x(), cell.y(), surface), (Margins::MarginShows {digits, mark}));
    }
};

QTEST_GUILESS_MAIN(TestMargins)
#include "tst_margins.moc"
