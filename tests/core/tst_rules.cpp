// The rules of the puzzle on a board with no window: tables of boards in the notation of
// boardnotation.h ("FTT/FFT/TTF", targets "212|122", marks "HH.|..H").
#include "support/coregame.h"

#include "core/rules.h"

#include <QTest>

Q_DECLARE_METATYPE(Rules::Surface)

// A margin's contents as a failed comparison shows them; found by argument lookup.
namespace Rules {
static char *toString(const MarginShows &shows)
{
    return QTest::toString(QStringLiteral("digits \"%1\", %2").arg(shows.digits, shows.checkMark ? "mark" : "no mark"));
}
}

class TestRules : public QObject
{
    Q_OBJECT

    // Runs the steps: "new" a generated puzzle, "design", "tCR" a toggle of column C, row R,
    // "handover", "seen" the solution shown, "solve" the solution put on the board and checked,
    // "abandon".
    static void Play(Game &game, const QString &script)
    {
        for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
            if (step == QLatin1String("new")) {
                Rules::BeginPuzzle(true, game.random, 3, game.board, game.solution);
            } else if (step == QLatin1String("design")) {
                Rules::BeginDesign(game.board, 3);
            } else if (step.startsWith(u't')) {
                QVERIFY(Rules::ToggleCell(game.board, step[1].digitValue(), step[2].digitValue()));
            } else if (step == QLatin1String("handover")) {
                Rules::HandOver(game.board, game.solution, 3);
            } else if (step == QLatin1String("seen")) {
                Rules::SolutionShown(3);
            } else if (step == QLatin1String("solve")) {
                Notation::SetInner(game.board, game.Solution());
                QVERIFY2(Rules::CheckSolution(game.board, 3), qPrintable(game.Solution()));
            } else {
                QCOMPARE(step, QStringLiteral("abandon"));
                Rules::AbandonPuzzle();
            }
        }
    }

    static QString Stats()
    {
        return QStringLiteral("%1/%2/%3").arg(SizeStats[3].Given).arg(SizeStats[3].Solved).arg(SizeStats[3].Seen);
    }

private slots:
    void classify_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        // A board of 5 x 5 cells: net size 3.
        QTest::newRow("inner, top left") << 1 << 1 << int(CellKind::Inner);
        QTest::newRow("inner, bottom right") << 3 << 3 << int(CellKind::Inner);
        QTest::newRow("row target") << 0 << 2 << int(CellKind::RowTarget);
        QTest::newRow("column target") << 3 << 0 << int(CellKind::ColTarget);
        QTest::newRow("row mark") << 4 << 1 << int(CellKind::RowMark);
        QTest::newRow("column mark") << 2 << 4 << int(CellKind::ColMark);
        QTest::newRow("corner 0,0") << 0 << 0 << int(CellKind::Corner);
        QTest::newRow("corner 4,0") << 4 << 0 << int(CellKind::Corner);
        QTest::newRow("corner 0,4") << 0 << 4 << int(CellKind::Corner);
        QTest::newRow("corner 4,4") << 4 << 4 << int(CellKind::Corner);
        QTest::newRow("no cell, -1") << -1 << -1 << int(CellKind::Outside);
        QTest::newRow("no cell, right") << 5 << 2 << int(CellKind::Outside);
        QTest::newRow("no cell, below") << 2 << 5 << int(CellKind::Outside);
    }

    void classify()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, kind);
        QCOMPARE(int(ClassifyCell(col, row, 5, 5)), kind);
        Game game;
        QCOMPARE(int(game.board.Kind(col, row)), kind);
    }

    // The target behind a margin cell: its row's or column's, none beyond the net or elsewhere.
    void marginTarget_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("cells");      // the board's columns and rows
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("target");     // -1: none
        QTest::newRow("row target") << 0 << 2 << 5 << 3 << 5;
        QTest::newRow("column target") << 3 << 0 << 5 << 3 << 7;
        QTest::newRow("row beyond the net") << 0 << 4 << 7 << 3 << -1;
        QTest::newRow("column beyond the arrays") << 10 << 0 << 14 << 12 << -1;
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
        Game game;
        RowTargets[2] = 5;
        ColTargets[3] = 7;
        RowTargets[9] = ColTargets[9] = 1;
        const CellKind kind = ClassifyCell(col, row, cells, cells);
        QCOMPARE(Rules::MarginTarget(kind, col, row, n).value_or(-1), target);
    }

    // What a margin cell shows, by surface and state: the screen hides a target of 0 except in a
    // design and shows the marks always; the paper shows nothing while idle, and otherwise every
    // target, 0 included.
    void marginText_data()
    {
        QTest::addColumn<Rules::Surface>("surface");
        QTest::addColumn<int>("state");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<int>("cells");         // the board's columns and rows, for net size 3
        QTest::addColumn<int>("target");        // every row's and column's
        QTest::addColumn<bool>("satisfied");    // the cell holds "H"
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("mark");
        const auto screen = Rules::Surface::Screen;
        const auto paper = Rules::Surface::Paper;
        const QPoint rowTarget(0, 2), colTarget(3, 0), rowMark(4, 2), colMark(2, 4);
        QTest::newRow("screen, idle: a target") << screen << int(gsIdle) << rowTarget << 5 << 2 << false << "2" << false;
        QTest::newRow("screen, idle: a target of 0 blank") << screen << int(gsIdle) << rowTarget << 5 << 0 << false << "" << false;
        QTest::newRow("screen, playing: a target of 0 blank") << screen << int(gsPlaying) << colTarget << 5 << 0 << false << "" << false;
        QTest::newRow("screen, designing: a target of 0") << screen << int(gsDesigning) << rowTarget << 5 << 0 << false << "0" << false;
        QTest::newRow("screen, idle: a satisfied row's mark") << screen << int(gsIdle) << rowMark << 5 << 2 << true << "" << true;
        QTest::newRow("screen, playing: a satisfied column's mark") << screen << int(gsPlaying) << colMark << 5 << 2 << true << "" << true;
        QTest::newRow("screen, playing: no mark unsatisfied") << screen << int(gsPlaying) << rowMark << 5 << 2 << false << "" << false;
        QTest::newRow("screen: a corner shows nothing") << screen << int(gsPlaying) << QPoint(4, 4) << 5 << 2 << true << "" << false;
        QTest::newRow("screen: an inner cell is no margin") << screen << int(gsDesigning) << QPoint(1, 1) << 5 << 2 << true << "" << false;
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
        QFETCH(Rules::Surface, surface);
        QFETCH(int, state);
        QFETCH(QPoint, cell);
        QFETCH(int, cells);
        QFETCH(int, target);
        QFETCH(bool, satisfied);
        QFETCH(QString, digits);
        QFETCH(bool, mark);
        Game game;
        std::fill(std::begin(RowTargets), std::end(RowTargets), target);
        std::fill(std::begin(ColTargets), std::end(ColTargets), target);
        GameState = TGameState(state);
        const CellKind kind = ClassifyCell(cell.x(), cell.y(), cells, cells);
        QCOMPARE(Rules::MarginText(kind, cell.x(), cell.y(), game.n, satisfied, surface),
                 (Rules::MarginShows {digits, mark}));
    }

    void stateGates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("inPuzzle");
        QTest::addColumn<bool>("inPlay");
        QTest::addColumn<bool>("zeroShown");
        QTest::newRow("idle") << int(gsIdle) << false << false << false;
        QTest::newRow("playing") << int(gsPlaying) << true << true << false;
        QTest::newRow("designing") << int(gsDesigning) << true << false << true;
        QTest::newRow("playing own") << int(gsPlayingOwn) << true << true << false;
    }

    void stateGates()
    {
        QFETCH(int, state);
        QFETCH(bool, inPuzzle);
        QFETCH(bool, inPlay);
        QFETCH(bool, zeroShown);
        Game game;
        GameState = TGameState(state);
        QCOMPARE(Rules::InPuzzle(), inPuzzle);
        QCOMPARE(Rules::InPlay(), inPlay);
        QCOMPARE(Rules::TargetShown(0), zeroShown);
        QVERIFY(Rules::TargetShown(1));
    }

    void clearBoard_data()
    {
        QTest::addColumn<bool>("zero");
        QTest::newRow("zeroing the targets") << true;
        QTest::newRow("keeping the targets") << false;
    }

    void clearBoard()
    {
        QFETCH(bool, zero);
        Game game;
        Notation::SetBlock(game.board, 0, QStringLiteral("....H/.TVT./.F.TH/.VTT./HH.H."));
        Notation::SetBlock(game.solution, 0, QStringLiteral("TFT/FTF/TTT"));
        std::fill(std::begin(RowTargets), std::end(RowTargets), 7);    // entries beyond N too
        std::fill(std::begin(ColTargets), std::end(ColTargets), 2);
        GameState = gsPlaying;
        Rules::ClearBoard(game.board, zero);
        QCOMPARE(game.Frame(), QStringLiteral("FFFFF/FFFFF/FFFFF/FFFFF/FFFFF"));
        QCOMPARE(game.Solution(), QStringLiteral("TFT/FTF/TTT"));
        for (int i = 0; i <= MaxNetSize; ++i)
            QVERIFY(RowTargets[i] == (zero ? 0 : 7) && ColTargets[i] == (zero ? 0 : 2));
        QCOMPARE(GameState, gsPlaying);     // clearing is no change of state
    }

    void firstPuzzleOfSizeThree()
    {
        Game game;
        Notation::SetInner(game.board, QStringLiteral("TTT/VVV/..."));
        SolutionSeen = true;
        Rules::BeginPuzzle(true, game.random, 3, game.board, game.solution);
        QCOMPARE(Notation::Targets(3), QStringLiteral("212|122"));
        QCOMPARE(game.Solution(), QStringLiteral("FTT/FFT/TTF"));
        QCOMPARE(game.Frame(), QStringLiteral("FFFFF/FFFFF/FFFFF/FFFFF/FFFFF"));
        QCOMPARE(GameState, gsPlaying);
        QCOMPARE(SizeStats[3].Given, 1);
        QVERIFY(ConstructionOk);
        QVERIFY(!SolutionSeen);
        QCOMPARE(int(SolutionMatrix[1][2]), 1);
        // Six draws in all.
        RandomSource sixDraws;
        for (int i = 0; i < 6; ++i)
            sixDraws.RandomBelow(2);
        QCOMPARE(game.random.RandomState, sixDraws.RandomState);
    }

    void firstPuzzleOfSizeSevenTakesTwoAttempts()
    {
        Game game(7);
        QCOMPARE(Rules::GeneratePuzzle(game.random, 7, game.solution), 2);
        QCOMPARE(Notation::Targets(7), QStringLiteral("4141546|1536442"));
        QVERIFY(ConstructionOk);
        // The solution meets the second targets.
        for (int i = 1; i <= 7; ++i) {
            int rowBalls = 0;
            int colBalls = 0;
            for (int j = 1; j <= 7; ++j) {
                rowBalls += game.solution.Cell(j - 1, i - 1) == CellCode::Ball;
                colBalls += game.solution.Cell(i - 1, j - 1) == CellCode::Ball;
            }
            QCOMPARE(rowBalls, int(RowTargets[i]));
            QCOMPARE(colBalls, int(ColTargets[i]));
        }
    }

    void restartKeepsTargetsAndSolution()
    {
        Game game;
        Rules::BeginPuzzle(true, game.random, 3, game.board, game.solution);
        Rules::ToggleCell(game.board, 1, 1);
        Rules::SolutionShown(3);
        const std::uint32_t state = game.random.RandomState;
        QVERIFY(Rules::CanRestart(3));

        Rules::BeginPuzzle(false, game.random, 3, game.board, game.solution);
        QCOMPARE(game.Board(), QStringLiteral("FFF/FFF/FFF"));
        QCOMPARE(game.Solution(), QStringLiteral("FTT/FFT/TTF"));
        QCOMPARE(Notation::Targets(3), QStringLiteral("212|122"));
        QCOMPARE(game.random.RandomState, state);   // nothing drawn
        QCOMPARE(SizeStats[3].Given, 2);
        QVERIFY(!SolutionSeen);
        // So showing the solution of the restarted puzzle counts again.
        Rules::SolutionShown(3);
        QCOMPARE(SizeStats[3].Seen, 2);
    }

    void restartNeedsAPuzzle()
    {
        Game game;
        QVERIFY(!Rules::CanRestart(3));     // at start every target is 0
        Notation::SetTargets(QStringLiteral("230|111"));
        QVERIFY(!Rules::CanRestart(3));     // a design whose last row holds no ball
        QVERIFY(Rules::CanRestart(2));
    }

    void abandonKeepsEverything()
    {
        Game game;
        Rules::BeginPuzzle(true, game.random, 3, game.board, game.solution);
        Rules::ToggleCell(game.board, 2, 2);
        Rules::AbandonPuzzle();
        QCOMPARE(GameState, gsIdle);
        QCOMPARE(game.Board(), QStringLiteral("FFF/FTF/FFF"));
        QCOMPARE(Notation::Targets(3), QStringLiteral("212|122"));
        QCOMPARE(game.Solution(), QStringLiteral("FTT/FFT/TTF"));
    }

    void check_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("targets");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("solved");
        const int playing = gsPlaying;
        const int own = gsPlayingOwn;
        QTest::newRow("the solution") << playing << "212|122" << "FTT/FFT/TTF" << "HHH|HHH" << "FVV/FFV/VVF" << 1;
        QTest::newRow("another arrangement") << playing << "212|122" << "TTF/FFT/FTT" << "HHH|HHH" << "VVF/FFV/FVV" << 1;
        QTest::newRow("own puzzle counts nothing") << own << "212|122" << "FTT/FFT/TTF" << "HHH|HHH" << "FVV/FFV/VVF" << 0;
        QTest::newRow("rows right, two columns wrong") << playing << "212|122" << "TFT/FFT/TTF" << "HHH|..H" << "TFT/FFT/TTF" << 0;
        QTest::newRow("nothing right") << playing << "212|122" << "FFF/FFF/FFF" << "...|..." << "FFF/FFF/FFF" << 0;
        QTest::newRow("winner balls and empty text are no balls") << playing << "212|122" << "VVF/.FT/FFF"
                                                                  << ".H.|..." << "VVF/.FT/FFF" << 0;
        QTest::newRow("a target of 0 is met by an empty line") << own << "301|211" << "FFF/FFF/FFF" << ".H.|..." << "FFF/FFF/FFF" << 0;
        QTest::newRow("a design with full and empty lines") << own << "301|211" << "TTT/FFF/TFF" << "HHH|HHH" << "VVV/FFF/VFF" << 0;
        // More balls than the target satisfies no row or column.
        QTest::newRow("an over-full row and column") << playing << "212|122" << "TTT/FFT/TTF" << ".HH|.HH" << "TTT/FFT/TTF" << 0;
        QTest::newRow("every line over-full") << playing << "111|111" << "TTT/TTT/TTT" << "...|..." << "TTT/TTT/TTT" << 0;
        QTest::newRow("over-full lines of an own puzzle") << own << "101|200" << "TTF/FFF/TTF" << ".H.|H.H" << "TTF/FFF/TTF" << 0;
    }

    void check()
    {
        QFETCH(int, state);
        QFETCH(QString, targets);
        QFETCH(QString, board);
        QFETCH(QString, marks);
        QFETCH(QString, after);
        QFETCH(int, solved);
        Game game;
        GameState = TGameState(state);
        Notation::SetTargets(targets);
        Notation::SetInner(game.board, board);
        // Stale marks of every kind: a check leaves only its own.
        for (int i = 1; i <= 3; ++i) {
            game.board.SetCell(4, i, CellCode::Satisfied);
            game.board.SetCell(i, 4, CellCode::NoBall);
        }
        game.board.SetCell(4, 4, CellCode::Satisfied);
        const bool done = marks == QLatin1String("HHH|HHH");

        QCOMPARE(Rules::CheckSolution(game.board, 3), done);
        QCOMPARE(Notation::Marks(game.board), marks);
        for (int i = 1; i <= 3; ++i) {
            for (const QString &mark : {game.board.Cell(4, i), game.board.Cell(i, 4)})
                QVERIFY(mark == CellCode::Satisfied || mark.isEmpty());
        }
        QCOMPARE(game.board.Cell(4, 4), CellCode::Satisfied);      // corners untouched
        QCOMPARE(game.Board(), after);
        QCOMPARE(Notation::Targets(3), targets);
        QCOMPARE(GameState, done ? gsIdle : TGameState(state));
        QCOMPARE(SizeStats[3].Solved, solved);
        QCOMPARE(SizeStats[3].Given, 0);
        if (!done) {
            // The same unsolved board checked again gets the same marks.
            QVERIFY(!Rules::CheckSolution(game.board, 3));
            QCOMPARE(Notation::Marks(game.board), marks);
        }
    }

    void toggle_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("targets");
        const QString before = QStringLiteral("TFV/.FF/FFF");
        const QString unchanged = QStringLiteral("212|122");
        QTest::newRow("idle: nothing") << int(gsIdle) << 1 << 1 << before << unchanged;
        QTest::newRow("playing: ball off") << int(gsPlaying) << 1 << 1 << "FFV/.FF/FFF" << unchanged;
        QTest::newRow("playing: ball on") << int(gsPlaying) << 2 << 3 << "TFV/.FF/FTF" << unchanged;
        QTest::newRow("playing: winner ball becomes a ball") << int(gsPlaying) << 3 << 1 << "TFT/.FF/FFF" << unchanged;
        QTest::newRow("playing: empty text becomes a ball") << int(gsPlaying) << 1 << 2 << "TFV/TFF/FFF" << unchanged;
        QTest::newRow("playing own: ball on") << int(gsPlayingOwn) << 3 << 3 << "TFV/.FF/FFT" << unchanged;
        QTest::newRow("designing: targets follow a ball on") << int(gsDesigning) << 3 << 2 << "TFV/.FT/FFF" << "222|123";
        QTest::newRow("designing: targets follow a ball off") << int(gsDesigning) << 1 << 1 << "FFV/.FF/FFF" << "112|022";
        for (const QPoint cell : {QPoint(0, 1), QPoint(2, 0), QPoint(4, 2), QPoint(1, 4), QPoint(0, 0), QPoint(4, 4),
                                  QPoint(-1, -1), QPoint(5, 1)}) {
            QTest::addRow("playing: no inner cell at %d,%d", cell.x(), cell.y())
                << int(gsPlaying) << cell.x() << cell.y() << before << unchanged;
        }
    }

    void toggle()
    {
        QFETCH(int, state);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, after);
        QFETCH(QString, targets);
        Game game;
        GameState = TGameState(state);
        Notation::SetTargets(QStringLiteral("212|122"));
        Notation::SetInner(game.board, QStringLiteral("TFV/.FF/FFF"));
        const QString frame = game.Frame();
        const QString cell = game.board.Cell(col, row);

        const std::optional<Rules::Toggle> toggle = Rules::ToggleCell(game.board, col, row);
        QCOMPARE(game.Board(), after);
        QCOMPARE(Notation::Targets(3), targets);
        QCOMPARE(int(GameState), state);
        QCOMPARE(toggle.has_value(), after != QLatin1String("TFV/.FF/FFF"));
        if (!toggle) {
            QCOMPARE(game.Frame(), frame);
            return;
        }
        // What a toggle tells is enough to take it back.
        QCOMPARE(toggle->before, cell);
        game.board.SetCell(toggle->col, toggle->row, toggle->before);
        RowTargets[toggle->row] = std::uint8_t(RowTargets[toggle->row] - toggle->targetStep);
        ColTargets[toggle->col] = std::uint8_t(ColTargets[toggle->col] - toggle->targetStep);
        QCOMPARE(game.Frame(), frame);
        QCOMPARE(Notation::Targets(3), QStringLiteral("212|122"));
    }

    // While designing, the targets are the ball counts of the rows and columns.
    void designTargetsFollowTheBalls()
    {
        Game game(5);
        Rules::BeginDesign(game.board, 5);
        RandomSource draws;
        bool everHadBall = false;
        for (int step = 0; step < 400; ++step) {
            QVERIFY(Rules::ToggleCell(game.board, draws.RandomBelow(5) + 1, draws.RandomBelow(5) + 1));
            bool anyBall = false;
            for (int i = 1; i <= 5; ++i) {
                QCOMPARE(int(RowTargets[i]), Rules::CountRowBalls(game.board, 5, i));
                QCOMPARE(int(ColTargets[i]), Rules::CountColBalls(game.board, 5, i));
                anyBall = anyBall || RowTargets[i] > 0;
            }
            QCOMPARE(Rules::DesignHasBall(game.board), anyBall);
            everHadBall = everHadBall || anyBall;
        }
        QVERIFY(everHadBall);
    }

    void beginDesign()
    {
        Game game;
        Rules::BeginPuzzle(true, game.random, 3, game.board, game.solution);
        Notation::SetInner(game.board, QStringLiteral("TVF/.TT/FFF"));
        Rules::CheckSolution(game.board, 3);
        QCOMPARE(Notation::Marks(game.board), QStringLiteral("...|H.."));
        SolutionSeen = true;

        Rules::BeginDesign(game.board, 3);
        QCOMPARE(GameState, gsDesigning);
        QCOMPARE(game.Board(), QStringLiteral("FFF/FFF/FFF"));
        QCOMPARE(game.board.Cell(1, 4), QString());
        for (int i = 0; i <= MaxNetSize; ++i)
            QVERIFY(RowTargets[i] == 0 && ColTargets[i] == 0);
        QVERIFY(!Rules::DesignHasBall(game.board));
        // The solution, the flag and the counters stay.
        QCOMPARE(game.Solution(), QStringLiteral("FTT/FFT/TTF"));
        QVERIFY(SolutionSeen);
        QCOMPARE(SizeStats[3].Given, 1);
    }

    void handOverMakesTheDesignThePuzzle()
    {
        Game game;
        Rules::BeginDesign(game.board, 3);
        for (const QPoint cell : {QPoint(1, 1), QPoint(2, 1), QPoint(3, 1), QPoint(1, 3)})
            Rules::ToggleCell(game.board, cell.x(), cell.y());      // row 1 full, row 2 empty
        QVERIFY(Rules::DesignHasBall(game.board));
        Rules::HandOver(game.board, game.solution, 3);
        QCOMPARE(GameState, gsPlayingOwn);
        QCOMPARE(game.Solution(), QStringLiteral("TTT/FFF/TFF"));
        QCOMPARE(game.Board(), QStringLiteral("FFF/FFF/FFF"));
        QCOMPARE(Notation::Targets(3), QStringLiteral("301|211"));
        QCOMPARE(SizeStats[3].Given, 0);
        // A toggle while playing it leaves the targets alone.
        Rules::ToggleCell(game.board, 2, 2);
        QCOMPARE(Notation::Targets(3), QStringLiteral("301|211"));
    }

    void seenCounting_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("seenBefore");
        QTest::addColumn<int>("seen");
        QTest::newRow("first showing of a generated puzzle") << int(gsPlaying) << false << 1;
        QTest::newRow("shown before") << int(gsPlaying) << true << 0;
        QTest::newRow("own design") << int(gsPlayingOwn) << false << 0;
    }

    void seenCounting()
    {
        QFETCH(int, state);
        QFETCH(bool, seenBefore);
        QFETCH(int, seen);
        Game game;
        GameState = TGameState(state);
        SolutionSeen = seenBefore;
        Rules::SolutionShown(3);
        QCOMPARE(SizeStats[3].Seen, seen);
        QVERIFY(SolutionSeen);
        Rules::SolutionShown(3);
        QCOMPARE(SizeStats[3].Seen, seen);
    }

    // The restart command over the four states and the kinds of puzzle left in gsIdle, with the
    // statistics after the restart and again after the solution was shown and the board solved.
    void restart_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("asks");         // a puzzle or design is in progress
        QTest::addColumn<int>("state");         // the state afterwards; gsIdle: restart did nothing
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("targets");
        QTest::addColumn<QString>("solution");
        QTest::addColumn<QString>("stats");     // Given/Solved/Seen of size 3 after the restart
        QTest::addColumn<QString>("played");    // the same once the restarted puzzle was seen and solved
        const int idle = gsIdle;
        const int playing = gsPlaying;
        const int designing = gsDesigning;
        const int own = gsPlayingOwn;
        const QString empty = QStringLiteral("FFF/FFF/FFF");
        const QString first = QStringLiteral("FTT/FFT/TTF");   // the first generated puzzle's solution

        QTest::newRow("idle at start") << "" << false << idle << empty << "000|000" << "FFF/FFF/FFF"
                                       << "0/0/0" << "0/0/0";
        QTest::newRow("idle, a generated puzzle solved") << "new seen solve" << false << playing << empty
                                                         << "212|122" << first << "2/1/1" << "2/2/2";
        QTest::newRow("idle, a generated puzzle abandoned") << "new t11 abandon" << false << playing << empty
                                                            << "212|122" << first << "2/0/0" << "2/1/1";
        QTest::newRow("playing") << "new t11 seen" << true << playing << empty << "212|122" << first << "2/0/1"
                                 << "2/1/2";
        QTest::newRow("designing: the design begins again") << "new design t22 t13" << true << designing << empty
                                                            << "000|000" << first << "1/0/0" << "1/0/0";
        QTest::newRow("designing, handed over and begun again") << "design t22 handover design t11" << true
                                                                << designing << empty << "000|000" << "FFF/FTF/FFF"
                                                                << "0/0/0" << "0/0/0";
        QTest::newRow("idle, a design abandoned") << "design t13 abandon" << false << designing << empty
                                                  << "000|000" << "FFF/FFF/FFF" << "0/0/0" << "0/0/0";
        QTest::newRow("playing own") << "new design t11 t13 handover t11 seen" << true << own << empty << "101|200"
                                     << "TFF/FFF/TFF" << "1/0/0" << "1/0/0";
        QTest::newRow("idle, an own puzzle solved") << "design t11 t13 handover seen solve" << false << own << empty
                                                    << "101|200" << "TFF/FFF/TFF" << "0/0/0" << "0/0/0";
        QTest::newRow("idle, an own puzzle abandoned") << "design t33 handover t11 abandon" << false << own << empty
                                                       << "001|001" << "FFF/FFF/FFT" << "0/0/0" << "0/0/0";
        // The last row's target tells whether a puzzle waits on the board.
        QTest::newRow("idle, an own puzzle with an empty last row solved") << "design t11 handover solve" << false
                                                                            << idle << "VFF/FFF/FFF" << "100|100"
                                                                            << "TFF/FFF/FFF" << "0/0/0" << "0/0/0";
    }

    void restart()
    {
        QFETCH(QString, script);
        QFETCH(bool, asks);
        QFETCH(int, state);
        QFETCH(QString, board);
        QFETCH(QString, targets);
        QFETCH(QString, solution);
        QFETCH(QString, stats);
        QFETCH(QString, played);
        Game game;
        Play(game, script);
        QCOMPARE(Rules::InPuzzle(), asks);

        QCOMPARE(Rules::RestartPuzzle(game.random, 3, game.board, game.solution), state != gsIdle);
        QCOMPARE(int(GameState), state);
        QCOMPARE(game.Board(), board);
        QCOMPARE(Notation::Targets(3), targets);
        QCOMPARE(game.Solution(), solution);
        QCOMPARE(Stats(), stats);
        QVERIFY(!Rules::CanUndo() && !Rules::CanRedo());
        if (Rules::InPlay()) {
            // The solution shown solves the board's targets.
            QVERIFY(!SolutionSeen);
            Play(game, QStringLiteral("seen solve"));
        }
        QCOMPARE(Stats(), played);
    }
};

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
