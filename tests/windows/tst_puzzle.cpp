// The puzzle operations on the real main window: clearing, beginning, generating, checking,
// toggling and designing, with the board read back from the grid cells.
// The accessibility bridge that records events is a plugin built into this test.
#define QT_STATICPLUGIN
#include "support/gamefixture.h"

#include "core/construction.h"
#include "platform/picturebutton.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QPaintEvent>
#include <QtPlugin>

namespace {

// The regions a widget is asked to paint.
struct PaintWatch : QObject
{
    // Grows for as long as the watch lives and is never emptied, so a test must let earlier
    // painting finish before it installs the filter. The coordinates are those of the watched
    // widget, the same as CellRect gives.
    QRegion painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // False lets the event go on to the widget, which paints as usual while being watched.
        return false;
    }
};

// The accessibility events sent while it lives, as a screen reader gets them: through an
// accessibility bridge (built in below), with accessibility switched on as a screen reader
// switches it on.
class AccessibilityEvents
{
public:
    // A copy of the event's fields, because the event itself belongs to its sender and need not
    // outlive the notification. The child is the index that leads back to the cell.
    struct Sent
    {
        QObject *object;
        QAccessible::Event type;
        int child;
    };

    AccessibilityEvents()
    {
        // The list is static and outlives this object, so events left from an earlier use are
        // dropped before recording starts.
        All().clear();
        QAccessible::setActive(true);
    }
    ~AccessibilityEvents() { QAccessible::setActive(false); }
    AccessibilityEvents(const AccessibilityEvents &) = delete;
    AccessibilityEvents &operator=(const AccessibilityEvents &) = delete;

    // One list shared by the whole program: Qt creates the bridge through the plugin, so the
    // bridge has no other link to the test that reads the events.
    static QList<Sent> &All()
    {
        static QList<Sent> events;
        return events;
    }
};

class RecordingBridge : public QAccessibleBridge
{
public:
    void setRootObject(QAccessibleInterface *) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent *event) override
    {
        AccessibilityEvents::All().append({event->object(), event->type(), event->child()});
    }
};

} // namespace

// Qt finds the bridge as a static plugin. QT_STATICPLUGIN, defined above the includes, makes the
// metadata below produce a static plugin entry, and Q_IMPORT_PLUGIN registers it. Without both, no
// bridge would be created here and the event list would stay empty.
class RecordingBridgePlugin : public QAccessibleBridgePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "../support/recordingbridge.json")

public:
    // The caller takes over the new bridge. Whichever bridge is notified, the events end in the
    // same static list.
    QAccessibleBridge *create(const QString &) override { return new RecordingBridge; }
};

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

class TestPuzzle : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;

private slots:
    // Qt Test calls this before every test function and every data row, so each starts with a new
    // window, empty statistics and a random source at its start. The exact targets expected below
    // depend on that.
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    void clearBoardWritesEveryCellAndKeepsTheSolution()
    {
        // With true a new puzzle is drawn; with false the present one is begun again, as
        // restartKeepsTargetsAndSolution shows.
        Apply(Rules::BeginPuzzle, true);
        Trigger("acVis");
        const QString solution = game->Solution();
        ChangeGame([&](Game &g) { std::fill(std::begin(g.RowTargets), std::end(g.RowTargets), 7); });   // entries beyond N too
        game->SetSize(3);       // the same size again: a cleared board with zero targets
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r)
                QCOMPARE(BoardGrid()->Cell(c, r), CellCode::NoBall);
        QVERIFY(!!SolutionGrid()->isHidden());
        QCOMPARE(game->Solution(), solution);
        // Runs over index 0 and the entries above 3 as well, although a puzzle of size three uses
        // 1 to 3, because the 7s were written to the whole array.
        for (int i = 0; i <= MaxNetSize; ++i)
            QVERIFY(Shown().RowTargets[i] == 0 && Shown().ColTargets[i] == 0);
        QCOMPARE(Shown().GameState, gsPlaying);     // clearing is no change of state
    }

    void firstPuzzleOfSizeThree()
    {
        Apply(Rules::BeginPuzzle, true);
        QCOMPARE(QList<int>({Shown().RowTargets[1], Shown().RowTargets[2], Shown().RowTargets[3]}), (QList<int> {2, 1, 2}));
        QCOMPARE(QList<int>({Shown().ColTargets[1], Shown().ColTargets[2], Shown().ColTargets[3]}), (QList<int> {1, 2, 2}));
        // Rows are separated by slashes and read from column 1. The balls per row are 2, 1, 2, and
        // down the columns 1, 2, 2, which are the targets checked above.
        QCOMPARE(game->Solution(), QStringLiteral("FTT/FFT/TTF"));
        QCOMPARE(game->Board(), QStringLiteral("FFF/FFF/FFF"));
        QCOMPARE(Shown().GameState, gsPlaying);
        QCOMPARE(Shown().SizeStats[3].Given, 1);
        QVERIFY(Shown().ConstructionOk);
        // Six draws on a fresh source must leave the same state as making this puzzle did. A
        // change in how many numbers are drawn shows here even if the targets still agree.
        RandomSource sixDraws;
        for (int i = 0; i < 6; ++i)
            sixDraws.RandomBelow(2);
        QCOMPARE(Shown().Random.RandomState, sixDraws.RandomState);
    }

    void firstPuzzleOfSizeSevenTakesTheSecondTargets()
    {
        game->SetSize(7);
        Apply(Rules::BeginPuzzle, true);
        QList<int> rows;
        QList<int> cols;
        for (int i = 1; i <= 7; ++i) {
            rows << Shown().RowTargets[i];
            cols << Shown().ColTargets[i];
        }
        // Rows and columns count the same balls, so both lists must have the same sum: 25 here.
        QCOMPARE(rows, (QList<int> {4, 1, 4, 1, 5, 4, 6}));
        QCOMPARE(cols, (QList<int> {1, 5, 3, 6, 4, 4, 2}));
        QCOMPARE(Shown().SizeStats[7].Given, 1);
        // Puzzles are counted per size, so the size the window started with has none.
        QCOMPARE(Shown().SizeStats[3].Given, 0);
    }

    // The window draws from its own source, started at 0: a second window issuing the same
    // commands shows the same puzzles as the first, and both follow a fresh source.
    void samePuzzlesForTheSameCommands()
    {
        // The repeated 5 asks for two puzzles of one size in a row, which come from different
        // states of the source.
        const QList<int> sizes {3, 9, 5, 5, 7};
        auto play = [&sizes](GameFixture &g) {
            QList<QList<int>> targets;
            for (int n : sizes) {
                g.SetSize(n);
                Apply(Rules::BeginPuzzle, true);
                QList<int> t;
                // Row and column targets alternate. The loop over the fresh source below must fill
                // its list in the same order, or the comparison fails.
                for (int i = 1; i <= n; ++i)
                    t << Shown().RowTargets[i] << Shown().ColTargets[i];
                targets << t;
            }
            return targets;
        };
        const QList<QList<int>> first = play(*game);
        // Destroyed first on purpose: assigning directly would build the second window while the
        // first was still alive.
        game.reset();
        game = std::make_unique<GameFixture>();
        QCOMPARE(play(*game), first);

        // One source runs through all five puzzles, as in the window. Creating it anew inside the
        // loop would match the first puzzle but not follow the sequence after it.
        RandomSource fresh;
        TargetArray rows = {};
        TargetArray cols = {};
        Matrix matrix = {};
        for (int k = 0; k < sizes.size(); ++k) {
            const int n = sizes[k];
            GenerateSolved(fresh, n, rows, cols, matrix);
            QList<int> t;
            for (int i = 1; i <= n; ++i)
                t << rows[i] << cols[i];
            QCOMPARE(first[k], t);
        }
    }

    // Targets of 0 are shown only while designing: the board repaints when the design ends.
    void marginsRepaintWhenTheDesignEnds_data()
    {
        QTest::addColumn<bool>("handOver");
        QTest::newRow("handed over") << true;
        QTest::newRow("abandoned") << false;
    }

    void marginsRepaintWhenTheDesignEnds()
    {
        QFETCH(bool, handOver);
        PaintWatch watch;
        TfmBraet &w = *game->window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Apply(Rules::BeginDesign);
        // The ball gives row 1 and column 1 a target of 1, while rows 2 and 3 and columns 2 and 3
        // keep 0. The two margin cells checked at the end belong to row 2 and column 3.
        game->Click(1, 1);
        QCoreApplication::processEvents();
        // Installed after the pending events are handled, so that painting caused by the click is
        // not taken for the repaint at the end of the design.
        BoardGrid()->installEventFilter(&watch);
        if (handOver)
            Trigger("acOK");
        else
            Apply(Rules::AbandonPuzzle);
        QTRY_VERIFY(watch.painted.contains(BoardGrid()->CellRect(0, 2)));    // shows "0" while designing
        QVERIFY(watch.painted.contains(BoardGrid()->CellRect(3, 0)));
    }

    // A toggle repaints its own cell and no other, and tells a screen reader which cell it was:
    // cells off the diagonal show whether column and row were mixed up on the way.
    void toggleRepaintsAndAnnouncesThatCell_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        // The spoken name gives the row first, while Cell, Release and CellRect take the column
        // first.
        QTest::newRow("playing, a ball at column 1, row 2") << int(gsPlaying) << 1 << 2 << "Række 2, søjle 1: kugle";
        QTest::newRow("playing, a ball at column 3, row 1") << int(gsPlaying) << 3 << 1 << "Række 1, søjle 3: kugle";
        QTest::newRow("playing own, column 2, row 3") << int(gsPlayingOwn) << 2 << 3 << "Række 3, søjle 2: kugle";
    }

    void toggleRepaintsAndAnnouncesThatCell()
    {
        QFETCH(int, state);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, name);
        TfmBraet &w = *game->window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (state == gsPlaying) {
            Apply(Rules::BeginPuzzle, true);
        } else {
            Apply(Rules::BeginDesign);
            // A design needs at least one ball before it can be handed over, as the button is
            // disabled on an empty board.
            game->Click(1, 1);
            Trigger("acOK");
        }
        QCOMPARE(int(Shown().GameState), state);
        // Whatever the beginning left to paint is painted first.
        QTRY_VERIFY(!BoardGrid()->visibleRegion().isEmpty());
        QCoreApplication::processEvents();
        PaintWatch watch;
        BoardGrid()->installEventFilter(&watch);
        // Gives a late repaint time to arrive. The region must still be empty here, since the last
        // check compares it with exactly one cell.
        QTest::qWait(50);
        QCOMPARE(watch.painted, QRegion());

        {
            // Recording covers the release and the lookup of the cell, so events from beginning
            // the puzzle are not counted.
            AccessibilityEvents announced;
            // The release alone does the toggling, so no press is sent.
            game->Release(col, row);
            QCOMPARE(Shown().Board.Cell(col, row), CellCode::Ball);
            QList<AccessibilityEvents::Sent> changes;
            for (const AccessibilityEvents::Sent &sent : AccessibilityEvents::All()) {
                if (sent.object == BoardGrid() && sent.type == QAccessible::NameChanged)
                    changes << sent;
            }
            // A failed comparison returns from the test, so first() below is never called on an
            // empty list.
            QCOMPARE(changes.size(), 1);
            QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(BoardGrid());
            QAccessibleInterface *cell = grid->child(changes.first().child);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), name);
        }
        QTRY_VERIFY(!watch.painted.isEmpty());
        // The first paint has arrived by now. This wait lets any further one join the region,
        // where it would break the exact comparison.
        QTest::qWait(50);
        QCOMPARE(watch.painted, QRegion(BoardGrid()->CellRect(col, row)));
    }

    void restartKeepsTargetsAndSolution()
    {
        Apply(Rules::BeginPuzzle, true);
        // Puts a ball on the board, so that the empty board after the restart proves it was
        // cleared.
        game->Click(1, 1);
        Trigger("acVis");
        QVERIFY(Shown().SolutionSeen);
        const QString solution = game->Solution();
        const std::uint32_t state = Shown().Random.RandomState;

        Apply(Rules::BeginPuzzle, false);
        QCOMPARE(game->Board(), QStringLiteral("FFF/FFF/FFF"));
        QCOMPARE(game->Solution(), solution);
        QCOMPARE(QList<int>({Shown().RowTargets[1], Shown().RowTargets[2], Shown().RowTargets[3]}), (QList<int> {2, 1, 2}));
        QCOMPARE(Shown().Random.RandomState, state);   // nothing drawn
        // A restart counts as a puzzle given, although nothing new was drawn.
        QCOMPARE(Shown().SizeStats[3].Given, 2);
        QVERIFY(!Shown().SolutionSeen);
        QVERIFY(!!SolutionGrid()->isHidden());
    }

    void abandonKeepsBoardAndHidesDesignButton()
    {
        Apply(Rules::BeginDesign);
        game->Click(2, 2);
        // The window is never shown in this test, so isVisible would be false throughout.
        // isVisibleTo tells whether the button would appear along with the window.
        QVERIFY(Button("bbOK")->isVisibleTo(game->window));
        Apply(Rules::AbandonPuzzle);
        QCOMPARE(Shown().GameState, gsIdle);
        QVERIFY(!Button("bbOK")->isVisibleTo(game->window));
        // The ball and its target outlast the abandoned design; what changes is the state and the
        // button.
        QCOMPARE(game->Board(), QStringLiteral("FFF/FTF/FFF"));
        QCOMPARE(int(Shown().RowTargets[2]), 1);
    }

    // What a click on an inner cell does in each state.
    void clickByState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("toggles");
        QTest::addColumn<bool>("countsTargets");
        QTest::addColumn<bool>("pressClears");
        QTest::newRow("idle") << int(gsIdle) << false << false << false;
        QTest::newRow("playing") << int(gsPlaying) << true << false << true;
        QTest::newRow("designing") << int(gsDesigning) << true << true << false;
        QTest::newRow("playing own") << int(gsPlayingOwn) << true << false << true;
    }

    void clickByState()
    {
        QFETCH(int, state);
        QFETCH(bool, toggles);
        QFETCH(bool, countsTargets);
        QFETCH(bool, pressClears);

        Apply(Rules::BeginPuzzle, true);     // targets 2,1,2 / 1,2,2
        Trigger("acCheck");       // row 2 holds 0 balls, target 1: a mixed set of marks
        // Column 4 holds the row marks of a net of size three. With no target of 0 the check of an
        // empty board marks nothing, so row 1 is marked by hand to give the press something to
        // clear.
        SetBoardCell(4, 1, CellCode::Satisfied);
        Trigger("acVis");
        // The state is written directly, without a command, so that board, targets, marks and
        // shown solution are the same for all four rows of the table.
        ChangeGame([&](Game &g) { g.GameState = TGameState(state); });
        const QString marks = game->Marks();

        // Press and release are checked apart: in the two playing states the press removes the
        // marks and hides the solution, and the release then toggles the cell.
        game->Press(2, 3);
        QCOMPARE(game->Marks() == QStringLiteral("...|..."), pressClears);
        if (!pressClears)
            QCOMPARE(game->Marks(), marks);
        QCOMPARE(SolutionGrid()->isVisibleTo(game->window), !pressClears);

        game->Release(2, 3);
        QCOMPARE(BoardGrid()->Cell(2, 3), toggles ? CellCode::Ball : CellCode::NoBall);
        // Both targets start at 2. In a design the new ball adds one and gives 3, although the
        // board holds a single ball; a recount of the board would give 1.
        QCOMPARE(int(Shown().RowTargets[3]), countsTargets ? 3 : 2);
        QCOMPARE(int(Shown().ColTargets[2]), countsTargets ? 3 : 2);
        QCOMPARE(int(Shown().GameState), state);
    }

    void releaseTogglesTheCellUnderTheReleasePoint()
    {
        Apply(Rules::BeginPuzzle, true);
        game->Press(1, 1);
        // The press at column 1, row 1 leaves no ball there: the position of the release decides.
        game->Release(3, 2);
        QCOMPARE(game->Board(), QStringLiteral("FFF/FFT/FFF"));
        game->Click(3, 2, Qt::RightButton);     // every button toggles
        QCOMPARE(game->Board(), QStringLiteral("FFF/FFF/FFF"));
    }

    void releaseOutsideTheInnerCellsChangesNothing()
    {
        Apply(Rules::BeginPuzzle, true);
        Trigger("acVis");
        // With size three the inner cells are 1 to 3. These six are the left and top margins, the
        // right and bottom mark cells and two corners.
        for (const QPoint cell : {QPoint(0, 1), QPoint(2, 0), QPoint(4, 2), QPoint(1, 4), QPoint(0, 0), QPoint(4, 4)}) {
            // The command switches the solution on or off, so one call may hide it. The test below
            // calls it again in that case, and each round starts with the solution shown. In the
            // first round it is hidden here and shown again; later rounds find it hidden and need
            // one call.
            Trigger("acVis");
            if (!!SolutionGrid()->isHidden())
                Trigger("acVis");
            game->Click(cell.x(), cell.y());
            QCOMPARE(game->Board(), QStringLiteral("FFF/FFF/FFF"));
            QVERIFY(!!SolutionGrid()->isHidden());    // the press still hid it
        }
        // Two releases beyond the grid itself, one left of it and one far below it, where no cell
        // lies under the point.
        QTest::mouseRelease(BoardGrid(), Qt::LeftButton, Qt::NoModifier, QPoint(-5, 10));
        QTest::mouseRelease(BoardGrid(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 5000));
        QCOMPARE(game->Board(), QStringLiteral("FFF/FFF/FFF"));
    }

    void realMouseEventsReachTheHandlers()
    {
        game->window->show();
        Apply(Rules::BeginPuzzle, true);
        QTest::mouseClick(BoardGrid(), Qt::LeftButton, {}, game->CellCentre(2, 1));
        QCOMPARE(game->Board(), QStringLiteral("FTF/FFF/FFF"));
    }

    void toggleTreatsAnyOtherTextAsNoBall()
    {
        Apply(Rules::BeginPuzzle, true);
        // Neither V nor a full stop is the text of a ball, so a click turns each into a ball
        // instead of removing one.
        game->SetBoard(QStringLiteral("V.F/FFF/FFF"));
        game->Click(1, 1);
        game->Click(2, 1);
        QCOMPARE(game->Board(), QStringLiteral("TTF/FFF/FFF"));
    }

    void checkWithOneWrongColumn()
    {
        Apply(Rules::BeginPuzzle, true);     // rows 2,1,2; columns 1,2,2
        // Rows are right, column 1 has two balls and column 2 only one.
        game->SetBoard(QStringLiteral("TFT/FFT/TTF"));
        Trigger("acCheck");
        // Rows stand before the bar and columns after it. Column 1 has 2 balls for a target of 1
        // and column 2 has 1 for a target of 2, so both stay unmarked, while column 3 matches with
        // 2.
        QCOMPARE(game->Marks(), QStringLiteral("HHH|..H"));
        QCOMPARE(game->Board(), QStringLiteral("TFT/FFT/TTF"));
        QCOMPARE(Shown().GameState, gsPlaying);
        // A second check of the same board must give the same marks and still count nothing as
        // solved.
        Trigger("acCheck");
        QCOMPARE(game->Marks(), QStringLiteral("HHH|..H"));
        QCOMPARE(Shown().SizeStats[3].Solved, 0);
    }

    void checkBlanksStaleMarks()
    {
        Apply(Rules::BeginPuzzle, true);
        SetBoardCell(4, 2, CellCode::Satisfied);
        // The mark cell of column 1 gets a text that is no mark at all: the check must write over
        // whatever stands there.
        SetBoardCell(1, 4, CellCode::NoBall);
        Trigger("acCheck");      // empty board: no line matches
        QCOMPARE(BoardGrid()->Cell(4, 2), QString());
        QCOMPARE(BoardGrid()->Cell(1, 4), QString());
        QCOMPARE(BoardGrid()->Cell(4, 4), CellCode::NoBall);   // corners untouched
    }

    void solvedCheck_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("solved");
        QTest::newRow("the solution, playing") << int(gsPlaying) << "FTT/FFT/TTF" << 1;
        // The rows still hold 2, 1, 2 balls and the columns 1, 2, 2. A puzzle is solved when its
        // targets are met, even by a board that differs from the stored solution.
        QTest::newRow("another arrangement, playing") << int(gsPlaying) << "TTF/FFT/FTT" << 1;
        QTest::newRow("the solution, own puzzle") << int(gsPlayingOwn) << "FTT/FFT/TTF" << 0;
    }

    void solvedCheck()
    {
        QFETCH(int, state);
        QFETCH(QString, board);
        QFETCH(int, solved);
        Apply(Rules::BeginPuzzle, true);
        // Set after the puzzle has begun, so the row for an own puzzle is checked against the same
        // targets as the other two.
        ChangeGame([&](Game &g) { g.GameState = TGameState(state); });
        game->SetBoard(board);
        Trigger("acCheck");
        // Solving turns the balls from T to V and leaves the other cells as F.
        QCOMPARE(game->Board(), QString(board).replace(u'T', u'V'));
        QCOMPARE(game->Marks(), QStringLiteral("HHH|HHH"));
        QCOMPARE(Shown().GameState, gsIdle);
        QCOMPARE(Shown().SizeStats[3].Solved, solved);
        // The puzzle is over: clicks and checks do nothing now.
        game->Click(1, 1);
        QCOMPARE(game->Board(), QString(board).replace(u'T', u'V'));
        Trigger("acCheck");
        QCOMPARE(Shown().SizeStats[3].Solved, solved);
    }

    void designTargetsFollowTheBalls()
    {
        game->SetSize(5);
        // Leaves targets above 0 behind, so the counts below prove that beginning a design resets
        // them.
        Apply(Rules::BeginPuzzle, true);
        Apply(Rules::BeginDesign);
        QCOMPARE(Shown().GameState, gsDesigning);
        QVERIFY(!Button("bbOK")->isEnabled());
        // Size five takes seven cells across with the margins. The position comes to 8 + 105 / 2 =
        // 60 in whole pixels across, and 48 + 210 + 8 = 266 down.
        QCOMPARE(Button("bbOK")->pos(),
                 QPoint(8 + (7 * 30 - 105) / 2, 48 + 7 * 30 + 8));

        // A source of the test's own, which starts the same way each time, so the 400 clicks are
        // the same in every run and a failure can be repeated.
        RandomSource draws;
        bool everEnabled = false;
        for (int step = 0; step < 400; ++step) {
            game->Click(draws.RandomBelow(5) + 1, draws.RandomBelow(5) + 1);
            bool anyBall = false;
            for (int i = 1; i <= 5; ++i) {
                int rowBalls = 0;
                int colBalls = 0;
                for (int j = 1; j <= 5; ++j) {
                    // Cell takes the column first: (j, i) walks along row i, and (i, j) below
                    // walks down column i. A true comparison adds 1.
                    rowBalls += BoardGrid()->Cell(j, i) == CellCode::Ball;
                    colBalls += BoardGrid()->Cell(i, j) == CellCode::Ball;
                }
                QCOMPARE(int(Shown().RowTargets[i]), rowBalls);
                QCOMPARE(int(Shown().ColTargets[i]), colBalls);
                // Every ball lies in some row, so the row counts alone tell whether the board has
                // one.
                anyBall = anyBall || rowBalls > 0;
            }
            QCOMPARE(Button("bbOK")->isEnabled(), anyBall);
            everEnabled = everEnabled || anyBall;
        }
        // Guards the loop itself: without it, a board that never took a ball and a button that
        // stayed disabled would pass.
        QVERIFY(everEnabled);
    }

    void placingAndRemovingTheOnlyBallDisablesHandOver()
    {
        Apply(Rules::BeginDesign);
        game->Click(3, 3);
        QVERIFY(Button("bbOK")->isEnabled());
        game->Click(3, 3);
        QVERIFY(!Button("bbOK")->isEnabled());
        QVERIFY(Shown().RowTargets[3] == 0 && Shown().ColTargets[3] == 0);
    }

    void handOverMakesTheDesignThePuzzle()
    {
        Apply(Rules::BeginDesign);
        for (const QPoint cell : {QPoint(1, 1), QPoint(2, 1), QPoint(3, 1), QPoint(1, 3)})
            game->Click(cell.x(), cell.y());    // row 1 full, row 2 empty
        Trigger("acOK");
        QCOMPARE(Shown().GameState, gsPlayingOwn);
        QCOMPARE(game->Solution(), QStringLiteral("TTT/FFF/TFF"));
        QCOMPARE(game->Board(), QStringLiteral("FFF/FFF/FFF"));
        QVERIFY(!Button("bbOK")->isVisibleTo(game->window));
        // Row 1 is full, row 2 is empty and row 3 has its one ball. A target of 0 is allowed in a
        // puzzle handed over.
        QCOMPARE(QList<int>({Shown().RowTargets[1], Shown().RowTargets[2], Shown().RowTargets[3]}), (QList<int> {3, 0, 1}));
        QCOMPARE(Shown().SizeStats[3].Given, 0);

        // A row with target 0 is marked at every check while it holds no ball.
        Trigger("acCheck");
        QCOMPARE(game->Marks(), QStringLiteral(".H.|..."));
        game->SetBoard(QStringLiteral("TTT/FFF/TFF"));
        Trigger("acCheck");
        QCOMPARE(Shown().GameState, gsIdle);
        QCOMPARE(Shown().SizeStats[3].Solved, 0);
    }

    // Restarted after it was solved, an own puzzle is played again with its own solution beside
    // it, and nothing of it counts.
    void restartedOwnPuzzleCountsNothing()
    {
        TfmBraet &w = *game->window;
        w.show();
        Apply(Rules::BeginDesign);
        game->Click(1, 3);
        Trigger("acOK");
        // The same single ball as in the design, in column 1 of row 3, solves the puzzle.
        game->SetBoard(QStringLiteral("FFF/FFF/TFF"));
        Trigger("acCheck");
        QCOMPARE(Shown().GameState, gsIdle);

        Button("bbBegyndIgen")->click();
        QCOMPARE(Shown().GameState, gsPlayingOwn);
        QCOMPARE(game->Board(), QStringLiteral("FFF/FFF/FFF"));
        QVERIFY(!Button("bbOK")->isVisibleTo(&w));
        Button("bbVis")->click();
        QVERIFY(SolutionGrid()->isVisibleTo(&w));
        QCOMPARE(game->Solution(), QStringLiteral("FFF/FFF/TFF"));
        game->SetBoard(QStringLiteral("FFF/FFF/TFF"));
        Button("bbCheck")->click();
        QCOMPARE(Shown().GameState, gsIdle);
        // Compares the whole record with a new one, so neither the first round nor the restart may
        // have counted anywhere in it.
        QCOMPARE(Shown().SizeStats[3], SizeStat());
    }
};

QTEST_MAIN(TestPuzzle)
#include "tst_puzzle.moc"
