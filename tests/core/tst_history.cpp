// Taking toggles back and doing them again, over the game states, with no window: each case is a
// script of rule calls on a board of net size 3 and the board, targets and state it ends in
// (boardnotation.h). The first puzzle of size 3 has the targets "212|122" and the solution
// "FTT/FFT/TTF".
#include "support/coregame.h"

#include "core/history.h"
#include "core/rules.h"

#include <QTest>

namespace {

// Everything an undo or a redo must leave alone besides the cells and the targets, and, while a
// puzzle is being solved, the marks and the solution grid, which it clears and hides as a press does.
struct Untouched
{
    SizeStat stats;
    bool seen;
    TGameState state;
    QString solution;
    QString marks;
    bool solutionVisible;

    static Untouched Of(const Game &game)
    {
        const bool pressed = Rules::InPlay(game);
        return {game.SizeStats[3], game.SolutionSeen, game.GameState, Notation::Whole(game.Solution),
                pressed ? QString() : Notation::Marks(game.Board), !pressed && game.SolutionVisible};
    }
    bool operator==(const Untouched &) const = default;
};

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

    // Runs the steps: "new" a generated puzzle, "restart" the same one again, "design", "handover",
    // "check", "seen" (the solution shown), "abandon", "idle" (the state alone set to gsIdle),
    // "tCR" a toggle of column C, row R, "u" an undo, "r" a redo.
    static void Run(Game &game, const QString &script)
    {
        for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
            if (step == QLatin1String("new")) {
                Rules::BeginPuzzle(game, true);
            } else if (step == QLatin1String("restart")) {
                Rules::RestartPuzzle(game);
            } else if (step == QLatin1String("design")) {
                Rules::BeginDesign(game);
            } else if (step == QLatin1String("handover")) {
                Rules::HandOver(game);
            } else if (step == QLatin1String("check")) {
                Rules::CheckSolution(game);
            } else if (step == QLatin1String("seen")) {
                if (!game.SolutionVisible)
                    Rules::ToggleSolution(game);
                QVERIFY(game.SolutionVisible);
            } else if (step == QLatin1String("abandon")) {
                Rules::AbandonPuzzle(game);
            } else if (step == QLatin1String("idle")) {
                game.GameState = gsIdle;
            } else if (step.startsWith(u't')) {
                QVERIFY(Rules::ToggleCell(game, step[1].digitValue(), step[2].digitValue()));
            } else {
                QVERIFY(step == QLatin1String("u") || step == QLatin1String("r"));
                const bool undo = step == QLatin1String("u");
                const bool possible = undo ? Rules::CanUndo(game) : Rules::CanRedo(game);
                const Untouched before = Untouched::Of(game);
                const QString board = Notation::Whole(game.Board);
                const bool done = undo ? Rules::Undo(game) : Rules::Redo(game);
                QCOMPARE(done, possible);
                if (!done) {
                    QCOMPARE(Notation::Whole(game.Board), board);
                    continue;
                }
                QVERIFY(Untouched::Of(game) == before);
                if (Rules::InPlay(game)) {
                    QVERIFY(!game.SolutionVisible);
                    QCOMPARE(Notation::Marks(game.Board), QStringLiteral("...|..."));
                }
            }
            if (game.GameState == gsDesigning) {
                for (int i = 1; i <= 3; ++i) {
                    QCOMPARE(int(game.RowTargets[i]), Notation::RowBalls(game.Board, 3, i));
                    QCOMPARE(int(game.ColTargets[i]), Notation::ColBalls(game.Board, 3, i));
                }
            }
        }
    }

private slots:
    void undoRedo_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("targets");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("canUndo");     // what the history holds, whatever the state
        QTest::addColumn<bool>("canRedo");
        const int idle = gsIdle;
        const int playing = gsPlaying;
        const int designing = gsDesigning;
        const int own = gsPlayingOwn;
        const QString empty = QStringLiteral("FFF/FFF/FFF");
        const QString first = QStringLiteral("212|122");
        const QString solve = QStringLiteral("t21 t31 t32 t13 t23");     // the first puzzle's solution

        QTest::newRow("idle at start: nothing to take back") << "u r" << empty << "000|000" << idle << false << false;

        // Playing a generated puzzle.
        QTest::newRow("playing: the last toggle back") << "new t11 t22 u" << "TFF/FFF/FFF" << first << playing << true << true;
        QTest::newRow("playing: back to the start, then nothing") << "new t11 t22 u u u" << empty << first << playing
                                                                  << false << true;
        QTest::newRow("playing: a removed ball back") << "new t11 t11 u" << "TFF/FFF/FFF" << first << playing << true << true;
        QTest::newRow("playing: redo once") << "new t11 t22 u u r" << "TFF/FFF/FFF" << first << playing << true << true;
        QTest::newRow("playing: redo to the end, then nothing") << "new t11 t22 u u r r r" << "TFF/FTF/FFF" << first
                                                                << playing << true << false;
        // A redo list that survived would let the redo bring t22 back, or the undos reach it.
        QTest::newRow("playing: a new toggle forgets what was taken back") << "new t11 t22 u t33 r u u" << empty
                                                                           << first << playing << false << true;
        QTest::newRow("playing: an unsolved check and a shown solution keep the history")
            << "new t11 t22 check seen u" << "TFF/FFF/FFF" << first << playing << true << true;

        // A solving check ends the history: the solved board stays solved.
        QTest::newRow("idle after a solving check") << "new " + solve + " check u r" << "FVV/FFV/VVF" << first << idle
                                                    << false << false;
        QTest::newRow("idle after a solving check, with moves taken back before")
            << "new " + solve + " t11 u check r r" << "FVV/FFV/VVF" << first << idle << false << false;
        QTest::newRow("idle after abandoning") << "new t11 t22 u abandon u r" << "TFF/FFF/FFF" << first << idle
                                               << false << false;
        QTest::newRow("idle: a history left over is not used") << "new t11 t22 u idle u r" << "TFF/FFF/FFF" << first
                                                               << idle << true << true;

        // Every beginning starts afresh.
        QTest::newRow("restart of a solved puzzle") << "new " + solve + " check restart u r" << empty << first
                                                    << playing << false << false;
        QTest::newRow("restart during play") << "new t11 t22 u restart u r" << empty << first << playing << false
                                             << false;
        QTest::newRow("restart, then its own moves") << "new t11 abandon restart t33 u" << empty << first << playing
                                                     << false << true;
        QTest::newRow("new puzzle during play") << "new t11 t22 u new r u" << empty << "122|212" << playing << false
                                                << false;
        QTest::newRow("design after play") << "new t11 t22 u design u r" << empty << "000|000" << designing << false
                                           << false;
        QTest::newRow("design during a design") << "design t11 t22 u design u r" << empty << "000|000" << designing
                                                << false << false;

        // Designing: the targets follow the ball back and forth.
        QTest::newRow("designing: a placed ball back") << "design t11 t21 u" << "TFF/FFF/FFF" << "100|100" << designing
                                                       << true << true;
        QTest::newRow("designing: a removed ball back") << "design t11 t22 t11 u" << "TFF/FTF/FFF" << "110|110"
                                                        << designing << true << true;
        QTest::newRow("designing: the only ball back leaves an empty design") << "design t22 u" << empty << "000|000"
                                                                              << designing << false << true;
        QTest::newRow("designing: redo places it again") << "design t22 t23 u u r" << "FFF/FTF/FFF" << "010|010"
                                                         << designing << true << true;

        // Hand-over: the design's moves are gone, the own puzzle's moves leave the targets alone.
        QTest::newRow("hand-over starts afresh") << "design t11 t22 handover u" << empty << "110|110" << own << false
                                                 << false;
        QTest::newRow("hand-over forgets what was taken back") << "design t11 t22 u handover r" << empty << "100|100"
                                                               << own << false << false;
        QTest::newRow("playing own: the last toggle back") << "design t11 t22 handover t33 t11 u" << "FFF/FFF/FFT"
                                                           << "110|110" << own << true << true;
        QTest::newRow("playing own: idle once solved") << "design t11 handover t22 t11 t22 check u r" << "VFF/FFF/FFF"
                                                       << "100|100" << idle << false << false;
        QTest::newRow("playing own: restart starts afresh") << "design t13 handover t11 abandon restart u" << empty
                                                            << "001|100" << own << false << false;
        QTest::newRow("designing: restart starts afresh") << "design t11 t22 u restart r" << empty << "000|000"
                                                          << designing << false << false;
    }

    void undoRedo()
    {
        QFETCH(QString, script);
        QFETCH(QString, board);
        QFETCH(QString, targets);
        QFETCH(int, state);
        QFETCH(bool, canUndo);
        QFETCH(bool, canRedo);
        Game game = NewGame();
        Run(game, script);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Notation::Inner(game.Board), board);
        QCOMPARE(Notation::Targets(game), targets);
        QCOMPARE(int(game.GameState), state);
        QCOMPARE(game.Moves.CanUndo(), canUndo);
        QCOMPARE(game.Moves.CanRedo(), canRedo);
        QCOMPARE(Rules::CanUndo(game), canUndo && state != gsIdle);
        QCOMPARE(Rules::CanRedo(game), canRedo && state != gsIdle);
        // Where there is nothing to take back or do again, trying changes nothing.
        Run(game, QString(Rules::CanUndo(game) ? "" : "u ") + QString(Rules::CanRedo(game) ? "" : "r"));
    }

    // What was in the cell comes back, whatever text it was.
    void undoWritesBackTheCellsText()
    {
        Game game = NewGame();
        Rules::BeginPuzzle(game, true);
        Notation::SetInner(game.Board, QStringLiteral("V.F/FFF/FFF"));
        Run(game, QStringLiteral("t11 t21 u u"));
        QCOMPARE(Notation::Inner(game.Board), QStringLiteral("V.F/FFF/FFF"));
        Run(game, QStringLiteral("r r"));
        QCOMPARE(Notation::Inner(game.Board), QStringLiteral("TTF/FFF/FFF"));
    }

    // The history keeps the last Limit positions: a long game goes back that far and no farther,
    // and forward again all the way.
    void boundedToTheLastPositions()
    {
        Game game = NewGame();
        Rules::BeginDesign(game);
        const int extra = 7;
        for (int i = 0; i < int(History::Limit) + extra; ++i)
            QVERIFY(Rules::ToggleCell(game, 1 + i % 3, 1));
        const QString end = Notation::Inner(game.Board);
        int back = 0;
        while (Rules::Undo(game))
            ++back;
        QCOMPARE(back, int(History::Limit));
        // The oldest position kept is the one after the first `extra` toggles of column 1..3.
        Game replay = NewGame();
        Rules::BeginDesign(replay);
        for (int i = 0; i < extra; ++i)
            Rules::ToggleCell(replay, 1 + i % 3, 1);
        QCOMPARE(Notation::Inner(game.Board), Notation::Inner(replay.Board));
        QCOMPARE(Notation::Targets(game), Notation::Targets(replay));
        while (Rules::Redo(game))
            --back;
        QCOMPARE(back, 0);
        QCOMPARE(Notation::Inner(game.Board), end);

        // A history handed in whole is bounded the same way, the farthest dropped.
        const Position one {CellGrid(3, 3), {}, {}};
        const History kept(std::vector<Position>(History::Limit, one), std::vector<Position>(3, one));
        QCOMPARE(kept.Earlier().size() + kept.Later().size(), History::Limit);
        QCOMPARE(kept.Later().size(), std::size_t(3));
    }

    // A long random walk of toggles, undos and redos in a design of size 3 keeps the targets equal
    // to the ball counts (Run checks that after every step) and ends where a replay of the moves
    // still done ends.
    void randomWalkInADesign()
    {
        Game game = NewGame();
        Rules::BeginDesign(game);
        RandomSource draws;
        QStringList done;
        QStringList takenBack;
        for (int step = 0; step < 600 && !QTest::currentTestFailed(); ++step) {
            const int what = draws.RandomBelow(3);
            if (what == 0) {
                const QString toggle = QStringLiteral("t%1%2").arg(draws.RandomBelow(3) + 1).arg(draws.RandomBelow(3) + 1);
                Run(game, toggle);
                done << toggle;
                takenBack.clear();
            } else if (what == 1) {
                Run(game, QStringLiteral("u"));
                if (!done.isEmpty())
                    takenBack << done.takeLast();
            } else {
                Run(game, QStringLiteral("r"));
                if (!takenBack.isEmpty())
                    done << takenBack.takeLast();
            }
        }
        const QString board = Notation::Inner(game.Board);
        const QString targets = Notation::Targets(game);
        Game replay = NewGame();
        Run(replay, QStringLiteral("design ") + done.join(u' '));
        QCOMPARE(Notation::Inner(replay.Board), board);
        QCOMPARE(Notation::Targets(replay), targets);
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
