// The rules of the puzzle on a board with no window: tables of boards in the notation of
// boardnotation.h ("FTT/FFT/TTF", targets "212|122", marks "HH.|..H").
#include "support/coregame.h"

#include "core/construction.h"
#include "core/margins.h"
#include "core/rules.h"

#include <QTest>

// Drives the puzzle rules directly on Game values and compares boards, targets, marks, counters
// and random states with expected text. Slots ending in _data fill the table for the slot of the
// same name without that ending, which Qt Test runs once per row. A test builds a fresh game, puts
// it into the wanted state by rule calls or by writing its fields, applies the rule under test and
// reads the result back through Notation. Play turns a script of short words into rule calls, and
// Stats condenses the counters of size 3, so that long histories fit into one table row.
class TestRules : public QObject
{
    Q_OBJECT

    // Runs the steps: "new" a generated puzzle, "design", "tCR" a toggle of column C, row R,
    // "handover", "seen" the solution shown by its command, "solve" the solution put on the board
    // and checked,
    // "abandon".
    static void Play(Game &game, const QString &script)
    {
        // Empty parts are skipped, so the empty script of the row "idle at start" runs no step and
        // leaves the game as it was created.
        for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
            if (step == QLatin1String("new")) {
                Rules::BeginPuzzle(game, true);
            } else if (step == QLatin1String("design")) {
                Rules::BeginDesign(game);
            } else if (step.startsWith(u't')) {
                // Column and row are one digit apiece, column first: "t13" toggles column 1, row
                // 3. The toggle must succeed, so a script may use it only while playing or
                // designing and only on inner cells.
                QVERIFY(Rules::ToggleCell(game, step[1].digitValue(), step[2].digitValue()));
            } else if (step == QLatin1String("handover")) {
                Rules::HandOver(game);
            } else if (step == QLatin1String("seen")) {
                // ToggleSolution works both ways, so calling it while the grid is already shown
                // would hide it. The check after it also fails the step when the state does not
                // allow showing, as in gsIdle.
                if (!game.SolutionVisible)
                    Rules::ToggleSolution(game);
                QVERIFY(game.SolutionVisible);
            } else if (step == QLatin1String("solve")) {
                // The solution is written straight into the inner cells, past ToggleCell, so balls
                // toggled earlier in the script are overwritten and no target changes.
                // CheckSolution must then find every line satisfied, which also ends the puzzle in
                // gsIdle.
                Notation::SetInner(game.Board, Notation::Whole(game.Solution));
                QVERIFY2(Rules::CheckSolution(game), qPrintable(Notation::Whole(game.Solution)));
            } else {
                // Whatever is left has to be "abandon"; a misspelt step fails here instead of
                // being passed over in silence.
                QCOMPARE(step, QStringLiteral("abandon"));
                Rules::AbandonPuzzle(game);
            }
        }
    }

    static QString Stats(const Game &game)
    {
        // The index is fixed at 3, so the text says something only about games of net size 3.
        // "2/0/1" reads as two puzzles given, none solved, one solution seen.
        return QStringLiteral("%1/%2/%3").arg(game.SizeStats[3].Given).arg(game.SizeStats[3].Solved).arg(game.SizeStats[3].Seen);
    }

private slots:
    void classify_data()
    {
        // Column comes before row here, as in the calls to Cell and ToggleCell, whereas the board
        // notation lists row after row.
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        // A board of 5 x 5 cells: net size 3.
        QTest::newRow("inner, top left") << 1 << 1 << int(CellKind::Inner);
        QTest::newRow("inner, bottom right") << 3 << 3 << int(CellKind::Inner);
        // With net size 3 the inner cells run from 1 to 3. Column 0 holds the row targets and row
        // 0 the column targets; column 4 and row 4 hold the marks.
        QTest::newRow("row target") << 0 << 2 << int(CellKind::RowTarget);
        QTest::newRow("column target") << 3 << 0 << int(CellKind::ColTarget);
        QTest::newRow("row mark") << 4 << 1 << int(CellKind::RowMark);
        QTest::newRow("column mark") << 2 << 4 << int(CellKind::ColMark);
        // A corner lies on two edges at once and counts as neither target nor mark, so it has to
        // be told apart before the edges are.
        QTest::newRow("corner 0,0") << 0 << 0 << int(CellKind::Corner);
        QTest::newRow("corner 4,0") << 4 << 0 << int(CellKind::Corner);
        QTest::newRow("corner 0,4") << 0 << 4 << int(CellKind::Corner);
        QTest::newRow("corner 4,4") << 4 << 4 << int(CellKind::Corner);
        // Valid indices of this board are 0 to 4, so -1 and 5 are the nearest values off the board
        // on either side.
        QTest::newRow("no cell, -1") << -1 << -1 << int(CellKind::Outside);
        QTest::newRow("no cell, right") << 5 << 2 << int(CellKind::Outside);
        QTest::newRow("no cell, below") << 2 << 5 << int(CellKind::Outside);
    }

    void classify()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, kind);
        // The same answer is asked for twice: from the free function with an explicit width and
        // height of 5, and from the board of a default game, which has to use its own size of net
        // size plus the frame.
        QCOMPARE(int(ClassifyCell(col, row, 5, 5)), kind);
        Game game = NewGame();
        QCOMPARE(int(game.Board.Kind(col, row)), kind);
    }

    void stateGates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("inPuzzle");
        QTest::addColumn<bool>("inPlay");
        QTest::addColumn<bool>("zeroShown");
        // InPuzzle covers designing as well, InPlay only the two states in which a puzzle is being
        // solved. The three flags together keep a design from being treated as a puzzle in play.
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
        Game game = NewGame();
        game.GameState = TGameState(state);
        QCOMPARE(Rules::InPuzzle(game), inPuzzle);
        QCOMPARE(Rules::InPlay(game), inPlay);
        // A target of 0 is shown only while designing; a target of 1 is shown in all four states.
        QCOMPARE(Margins::TargetShown(game, 0), zeroShown);
        QVERIFY(Margins::TargetShown(game, 1));
    }

    // The rules that clear the board write "F" into every cell, the frame included, keep the
    // solution and hide it: a new size (here the same) with zero targets, the same puzzle again
    // with its targets.
    void clearBoard_data()
    {
        QTest::addColumn<bool>("zero");
        QTest::newRow("a new size zeroes the targets") << true;
        QTest::newRow("the same puzzle again keeps the targets") << false;
    }

    void clearBoard()
    {
        QFETCH(bool, zero);
        Game game = NewGame();
        // The block starts at index 0, so it fills the frame too, with a mark text even in the
        // corner 4,0. Leftovers of every text therefore have to vanish, not just the balls inside.
        Notation::SetBlock(game.Board, 0, QStringLiteral("....H/.TVT./.F.TH/.VTT./HH.H."));
        Notation::SetBlock(game.Solution, 0, QStringLiteral("TFT/FTF/TTT"));
        std::fill(std::begin(game.RowTargets), std::end(game.RowTargets), 7);    // entries beyond N too
        std::fill(std::begin(game.ColTargets), std::end(game.ColTargets), 2);
        game.GameState = gsPlaying;
        game.SolutionVisible = true;
        if (zero)
            Rules::SetSize(game, 3);
        else
            Rules::BeginPuzzle(game, false);
        QCOMPARE(Notation::Whole(game.Board), QStringLiteral("FFFFF/FFFFF/FFFFF/FFFFF/FFFFF"));
        QCOMPARE(Notation::Whole(game.Solution), QStringLiteral("TFT/FTF/TTT"));
        // The loop runs over the whole arrays, index 0 and the entries above N included. Zeroing
        // only 1 to N would leave old targets behind that reappear when the net grows.
        for (int i = 0; i <= MaxNetSize; ++i)
            QVERIFY(game.RowTargets[i] == (zero ? 0 : 7) && game.ColTargets[i] == (zero ? 0 : 2));
        QVERIFY(!game.SolutionVisible);
        QCOMPARE(game.GameState, gsPlaying);     // a new size is no change of state
    }

    void firstPuzzleOfSizeThree()
    {
        Game game = NewGame();
        // Balls and winner balls from before, together with the seen flag set next, show that a
        // new puzzle does not depend on a clean start.
        Notation::SetInner(game.Board, QStringLiteral("TTT/VVV/..."));
        game.SolutionSeen = true;
        Rules::BeginPuzzle(game, true);
        // The targets follow from the solution: its rows FTT, FFT, TTF hold 2, 1, 2 balls and its
        // columns 1, 2, 2. The whole expectation rests on the fixed starting state of the random
        // source, so a change to the order or number of draws changes it.
        QCOMPARE(Notation::Targets(game), QStringLiteral("212|122"));
        QCOMPARE(Notation::Whole(game.Solution), QStringLiteral("FTT/FFT/TTF"));
        QCOMPARE(Notation::Whole(game.Board), QStringLiteral("FFFFF/FFFFF/FFFFF/FFFFF/FFFFF"));
        QCOMPARE(game.GameState, gsPlaying);
        QCOMPARE(game.SizeStats[3].Given, 1);
        QVERIFY(game.ConstructionOk);
        QVERIFY(!game.SolutionSeen);
        // The matrix is indexed row first, from 1: row 1 is FTT, so its column 2 holds a ball.
        // Read the other way round, column 1 of row 2 is F and the value would be 0.
        QCOMPARE(int(game.SolutionMatrix[1][2]), 1);
        // Six draws in all.
        RandomSource sixDraws;
        for (int i = 0; i < 6; ++i)
            sixDraws.RandomBelow(2);
        // Comparing the states of the two sources, rather than drawn values, also catches one draw
        // too many or too few, which would shift all later puzzles.
        QCOMPARE(game.Random.RandomState, sixDraws.RandomState);
    }

    void firstPuzzleOfSizeSevenTakesTwoAttempts()
    {
        Game game = NewGame(7);
        Rules::BeginPuzzle(game, true);
        // The rule drew what two constructions draw, and took the second targets.
        RandomSource construction;
        TargetArray rows {}, cols {};
        Matrix matrix {};
        // GenerateSolved returns the number of attempts it needed. Run on a source of its own, it
        // must reach the same state as the rule did, so the draws of the rejected attempt are used
        // up and not rolled back.
        QCOMPARE(GenerateSolved(construction, 7, rows, cols, matrix), 2);
        QCOMPARE(game.Random.RandomState, construction.RandomState);
        // Both halves add up to 25, as they must: a ball counts once in its row and once in its
        // column.
        QCOMPARE(Notation::Targets(game), QStringLiteral("4141546|1536442"));
        QVERIFY(game.ConstructionOk);
        // The solution meets the second targets.
        for (int i = 1; i <= 7; ++i) {
            int rowBalls = 0;
            int colBalls = 0;
            for (int j = 1; j <= 7; ++j) {
                // The solution grid has no frame, so its cells count from 0 while targets count
                // from 1; hence the -1 on both indices. Cell takes the column first, so j walks
                // along row i here and down column i in the next line.
                rowBalls += game.Solution.Cell(j - 1, i - 1) == CellCode::Ball;
                colBalls += game.Solution.Cell(i - 1, j - 1) == CellCode::Ball;
            }
            QCOMPARE(rowBalls, int(game.RowTargets[i]));
            QCOMPARE(colBalls, int(game.ColTargets[i]));
        }
    }

    void restartKeepsTargetsAndSolution()
    {
        Game game = NewGame();
        Rules::BeginPuzzle(game, true);
        // The ball and the shown solution give the restart something to clear; without them an
        // untouched board would pass as well.
        Rules::ToggleCell(game, 1, 1);
        Rules::ToggleSolution(game);
        QCOMPARE(game.SizeStats[3].Seen, 1);
        const std::uint32_t state = game.Random.RandomState;
        // Abandoning happens on a copy, so the checks further down still start from a game in
        // play. The copy can be restarted because its last row's target is 2.
        Game idle = game;
        Rules::AbandonPuzzle(idle);
        QVERIFY(Rules::RestartPuzzle(idle));      // the puzzle waits on the board

        Rules::BeginPuzzle(game, false);
        QCOMPARE(Notation::Inner(game.Board), QStringLiteral("FFF/FFF/FFF"));
        QCOMPARE(Notation::Whole(game.Solution), QStringLiteral("FTT/FFT/TTF"));
        QCOMPARE(Notation::Targets(game), QStringLiteral("212|122"));
        QCOMPARE(game.Random.RandomState, state);   // nothing drawn
        // A restart counts as another puzzle given, although neither targets nor solution are new.
        QCOMPARE(game.SizeStats[3].Given, 2);
        QVERIFY(!game.SolutionSeen);
        // So showing the solution of the restarted puzzle counts again.
        Rules::ToggleSolution(game);
        // BeginPuzzle had hidden the grid and cleared the seen flag, so this toggle shows the
        // solution instead of hiding it and raises Seen from 1 to 2.
        QCOMPARE(game.SizeStats[3].Seen, 2);
    }

    // From gsIdle the last row's target tells whether a puzzle waits on the board.
    void restartNeedsAPuzzle()
    {
        Game game = NewGame();
        // The copy lets a refused restart be compared as a whole game: it must change nothing at
        // all, not merely keep the state.
        const Game start = game;
        QVERIFY(!Rules::RestartPuzzle(game));     // at start every target is 0
        QVERIFY(game == start);
        Notation::SetTargets(game, QStringLiteral("230|111"));
        const Game design = game;
        QVERIFY(!Rules::RestartPuzzle(game));     // a design whose last row holds no ball
        QVERIFY(game == design);
        // Only N changes. The last row is now row 2 with target 3, so the very targets refused a
        // moment ago are accepted, which shows that the test looks at RowTargets[N] and at no
        // other row.
        game.N = 2;
        QVERIFY(Rules::RestartPuzzle(game));
        QCOMPARE(game.GameState, gsPlaying);
    }

    void abandonKeepsEverything()
    {
        Game game = NewGame();
        Rules::BeginPuzzle(game, true);
        Rules::ToggleCell(game, 2, 2);
        // Abandoning changes the state and leaves board, targets and solution in place;
        // RestartPuzzle relies on them to offer the same puzzle again from gsIdle.
        Rules::AbandonPuzzle(game);
        QCOMPARE(game.GameState, gsIdle);
        QCOMPARE(Notation::Inner(game.Board), QStringLiteral("FFF/FTF/FFF"));
        QCOMPARE(Notation::Targets(game), QStringLiteral("212|122"));
        QCOMPARE(Notation::Whole(game.Solution), QStringLiteral("FTT/FFT/TTF"));
    }

    void check_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("targets");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("solved");
        // Qt Test wants the type of a streamed value to be the type of its column. Going through
        // int constants gives that without a cast in each row.
        const int playing = gsPlaying;
        const int own = gsPlayingOwn;
        QTest::newRow("the solution") << playing << "212|122" << "FTT/FFT/TTF" << "HHH|HHH" << "FVV/FFV/VVF" << 1;
        // The check counts balls per line and does not compare with the stored solution.
        // TTF/FFT/FTT also has rows 2, 1, 2 and columns 1, 2, 2, so it wins although its first and
        // last rows are swapped.
        QTest::newRow("another arrangement") << playing << "212|122" << "TTF/FFT/FTT" << "HHH|HHH" << "VVF/FFV/FVV" << 1;
        // Solving an own design turns the balls into winner balls and ends the puzzle as usual,
        // but Solved stays 0, since the statistics count generated puzzles only.
        QTest::newRow("own puzzle counts nothing") << own << "212|122" << "FTT/FFT/TTF" << "HHH|HHH" << "FVV/FFV/VVF" << 0;
        // Rows hold 2, 1, 2 as asked. Columns hold 2, 1, 2 where 1, 2, 2 is wanted, so only column
        // 3 gets its mark, and the balls stay T because the board is not solved.
        QTest::newRow("rows right, two columns wrong") << playing << "212|122" << "TFT/FFT/TTF" << "HHH|..H" << "TFT/FFT/TTF" << 0;
        QTest::newRow("nothing right") << playing << "212|122" << "FFF/FFF/FFF" << "...|..." << "FFF/FFF/FFF" << 0;
        // Only T counts. If V counted as well, row 1 would reach its target 2 and column 1 its
        // target 1, and both would be marked.
        QTest::newRow("winner balls and empty text are no balls") << playing << "212|122" << "VVF/.FT/FFF"
                                                                  << ".H.|..." << "VVF/.FT/FFF" << 0;
        QTest::newRow("a target of 0 is met by an empty line") << own << "301|211" << "FFF/FFF/FFF" << ".H.|..." << "FFF/FFF/FFF" << 0;
        QTest::newRow("a design with full and empty lines") << own << "301|211" << "TTT/FFF/TFF" << "HHH|HHH" << "VVV/FFF/VFF" << 0;
        // More balls than the target satisfies no row or column.
        QTest::newRow("an over-full row and column") << playing << "212|122" << "TTT/FFT/TTF" << ".HH|.HH" << "TTT/FFT/TTF" << 0;
        QTest::newRow("every line over-full") << playing << "111|111" << "TTT/TTT/TTT" << "...|..." << "TTT/TTT/TTT" << 0;
        // Column 1 holds its 2 balls, and row 2 and column 3 are rightly empty. Rows 1 and 3 hold
        // 2 instead of 1 and column 2 holds 2 instead of 0, so equality is needed, not reaching
        // the target.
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
        Game game = NewGame();
        game.GameState = TGameState(state);
        Notation::SetTargets(game, targets);
        Notation::SetInner(game.Board, board);
        // Stale marks of every kind: a check leaves only its own.
        for (int i = 1; i <= 3; ++i) {
            // Rows start with a satisfied mark and columns with the "F" a cleared board carries,
            // so the check has to both take away old marks and replace other text.
            game.Board.SetCell(4, i, CellCode::Satisfied);
            game.Board.SetCell(i, 4, CellCode::NoBall);
        }
        game.Board.SetCell(4, 4, CellCode::Satisfied);
        // The puzzle is solved exactly when all six lines are marked, so the expected return value
        // is derived from the marks and needs no column of its own.
        const bool done = marks == QLatin1String("HHH|HHH");

        QCOMPARE(Rules::CheckSolution(game), done);
        QCOMPARE(Notation::Marks(game.Board), marks);
        for (int i = 1; i <= 3; ++i) {
            // The raw texts are looked at as well: a line that is not satisfied must end up empty,
            // so a leftover "F" in a mark cell fails here.
            for (const QString &mark : {game.Board.Cell(4, i), game.Board.Cell(i, 4)})
                QVERIFY(mark == CellCode::Satisfied || mark.isEmpty());
        }
        QCOMPARE(game.Board.Cell(4, 4), CellCode::Satisfied);      // corners untouched
        QCOMPARE(Notation::Inner(game.Board), after);
        QCOMPARE(Notation::Targets(game), targets);
        // A solved puzzle falls back to gsIdle; an unsolved one stays in the state it was checked
        // in.
        QCOMPARE(game.GameState, done ? gsIdle : TGameState(state));
        QCOMPARE(game.SizeStats[3].Solved, solved);
        QCOMPARE(game.SizeStats[3].Given, 0);
        // Solved boards are left out: their balls have become V, which no longer count as balls,
        // so a second check would start from a different board.
        if (!done) {
            // The same unsolved board checked again gets the same marks.
            QVERIFY(!Rules::CheckSolution(game));
            QCOMPARE(Notation::Marks(game.Board), marks);
        }
    }

    void toggle_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("targets");
        // One row holds a ball, a cell without ball and a winner ball, and the next starts with
        // empty text, so a single board covers the four texts a toggle can meet.
        const QString before = QStringLiteral("TFV/.FF/FFF");
        const QString unchanged = QStringLiteral("212|122");
        QTest::newRow("idle: nothing") << int(gsIdle) << 1 << 1 << before << unchanged;
        QTest::newRow("playing: ball off") << int(gsPlaying) << 1 << 1 << "FFV/.FF/FFF" << unchanged;
        QTest::newRow("playing: ball on") << int(gsPlaying) << 2 << 3 << "TFV/.FF/FTF" << unchanged;
        // A toggle asks whether the cell holds T, nothing else. V and empty text both count as no
        // ball and become one.
        QTest::newRow("playing: winner ball becomes a ball") << int(gsPlaying) << 3 << 1 << "TFT/.FF/FFF" << unchanged;
        QTest::newRow("playing: empty text becomes a ball") << int(gsPlaying) << 1 << 2 << "TFV/TFF/FFF" << unchanged;
        QTest::newRow("playing own: ball on") << int(gsPlayingOwn) << 3 << 3 << "TFV/.FF/FFT" << unchanged;
        // The preset targets do not match this board, which shows that a toggle moves them by one
        // rather than counting anew: row 2 goes from 1 to 2 and column 3 from 2 to 3. The next row
        // goes down instead, row 1 from 2 to 1 and column 1 from 1 to 0.
        QTest::newRow("designing: targets follow a ball on") << int(gsDesigning) << 3 << 2 << "TFV/.FT/FFF" << "222|123";
        QTest::newRow("designing: targets follow a ball off") << int(gsDesigning) << 1 << 1 << "FFV/.FF/FFF" << "112|022";
        // Targets, marks, corners and positions off the board: a toggle there must be refused even
        // in a state that allows toggling.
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
        Game game = NewGame();
        game.GameState = TGameState(state);
        Notation::SetTargets(game, QStringLiteral("212|122"));
        Notation::SetInner(game.Board, QStringLiteral("TFV/.FF/FFF"));
        // Taken with the frame, so a refused toggle is also shown to leave targets, marks and
        // corners of the grid alone.
        const QString frame = Notation::Whole(game.Board);
        const QString cell = game.Board.Cell(col, row);

        const bool toggled = Rules::ToggleCell(game, col, row);
        QCOMPARE(Notation::Inner(game.Board), after);
        QCOMPARE(Notation::Targets(game), targets);
        QCOMPARE(int(game.GameState), state);
        // The return value has to tell whether the board changed; in this table an accepted toggle
        // is exactly one that alters the inner text.
        QCOMPARE(toggled, after != QLatin1String("TFV/.FF/FFF"));
        if (!toggled) {
            QCOMPARE(Notation::Whole(game.Board), frame);
            return;
        }
        // The way back gives the cell its text again, whatever it was, and the targets theirs.
        QVERIFY(Rules::Undo(game));
        // Undo has to remember the old text, since toggling back is not enough: V turns into T,
        // and a second toggle would give F where undo gives V again.
        QCOMPARE(game.Board.Cell(col, row), cell);
        QCOMPARE(Notation::Inner(game.Board), QStringLiteral("TFV/.FF/FFF"));
        QCOMPARE(Notation::Targets(game), QStringLiteral("212|122"));
    }

    // While designing, the targets are the ball counts of the rows and columns.
    void designTargetsFollowTheBalls()
    {
        Game game = NewGame(5);
        Rules::BeginDesign(game);
        RandomSource draws;
        bool everHadBall = false;
        for (int step = 0; step < 400; ++step) {
            // The draws come from a source of the test's own that starts in a fixed state, so the
            // 400 toggles are repeatable. Adding 1 moves the drawn index past the frame onto the
            // inner cells 1 to 5.
            QVERIFY(Rules::ToggleCell(game, draws.RandomBelow(5) + 1, draws.RandomBelow(5) + 1));
            bool anyBall = false;
            for (int i = 1; i <= 5; ++i) {
                // A toggle adjusts the targets step by step; counting the balls afresh after every
                // toggle shows the first one at which the two drift apart.
                QCOMPARE(int(game.RowTargets[i]), Notation::RowBalls(game.Board, 5, i));
                QCOMPARE(int(game.ColTargets[i]), Notation::ColBalls(game.Board, 5, i));
                anyBall = anyBall || game.RowTargets[i] > 0;
            }
            // Looking at the row targets is enough, as any ball lies in some row.
            QCOMPARE(Rules::DesignHasBall(game), anyBall);
            everHadBall = everHadBall || anyBall;
        }
        // Makes sure the loop met boards with balls; otherwise a DesignHasBall that always answers
        // false could pass.
        QVERIFY(everHadBall);
    }

    void beginDesign()
    {
        Game game = NewGame();
        Rules::BeginPuzzle(game, true);
        Notation::SetInner(game.Board, QStringLiteral("TVF/.TT/FFF"));
        Rules::CheckSolution(game);
        // The V and the empty text do not count, so the rows hold 1, 2, 0 against 2, 1, 2 and only
        // column 1 with its single ball is satisfied. That leaves one real mark for BeginDesign to
        // remove.
        QCOMPARE(Notation::Marks(game.Board), QStringLiteral("...|H.."));
        game.SolutionSeen = true;

        Rules::BeginDesign(game);
        QCOMPARE(game.GameState, gsDesigning);
        QCOMPARE(Notation::Inner(game.Board), QStringLiteral("FFF/FFF/FFF"));
        // The mark of column 1 set by the check is gone, and the cell is empty rather than "F",
        // the text a new puzzle writes into the frame.
        QCOMPARE(game.Board.Cell(1, 4), QString());
        for (int i = 0; i <= MaxNetSize; ++i)
            QVERIFY(game.RowTargets[i] == 0 && game.ColTargets[i] == 0);
        QVERIFY(!Rules::DesignHasBall(game));
        // The solution, the flag and the counters stay.
        QCOMPARE(Notation::Whole(game.Solution), QStringLiteral("FTT/FFT/TTF"));
        // The flag belongs to the solution that is still stored, so it is not reset until a puzzle
        // begins.
        QVERIFY(game.SolutionSeen);
        QCOMPARE(game.SizeStats[3].Given, 1);
    }

    void handOverMakesTheDesignThePuzzle()
    {
        Game game = NewGame();
        Rules::BeginDesign(game);
        for (const QPoint cell : {QPoint(1, 1), QPoint(2, 1), QPoint(3, 1), QPoint(1, 3)})
            Rules::ToggleCell(game, cell.x(), cell.y());      // row 1 full, row 2 empty
        QVERIFY(Rules::DesignHasBall(game));
        Rules::HandOver(game);
        QCOMPARE(game.GameState, gsPlayingOwn);
        // Handing over moves the inner board into the solution and then empties the board. The
        // order matters: clearing first would store an empty solution. The targets built up while
        // designing, 3, 0, 1 and 2, 1, 1, stay as the puzzle's own.
        QCOMPARE(Notation::Whole(game.Solution), QStringLiteral("TTT/FFF/TFF"));
        QCOMPARE(Notation::Inner(game.Board), QStringLiteral("FFF/FFF/FFF"));
        QCOMPARE(Notation::Targets(game), QStringLiteral("301|211"));
        QCOMPARE(game.SizeStats[3].Given, 0);
        // A toggle while playing it leaves the targets alone.
        Rules::ToggleCell(game, 2, 2);
        QCOMPARE(Notation::Targets(game), QStringLiteral("301|211"));
    }

    void seenCounting_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("seenBefore");
        QTest::addColumn<int>("seen");
        QTest::newRow("first showing of a generated puzzle") << int(gsPlaying) << false << 1;
        QTest::newRow("shown before") << int(gsPlaying) << true << 0;
        // Showing an own design sets SolutionSeen like any other showing but leaves the counter at
        // 0.
        QTest::newRow("own design") << int(gsPlayingOwn) << false << 0;
    }

    void seenCounting()
    {
        QFETCH(int, state);
        QFETCH(bool, seenBefore);
        QFETCH(int, seen);
        Game game = NewGame();
        game.GameState = TGameState(state);
        game.SolutionSeen = seenBefore;
        Rules::ToggleSolution(game);
        QVERIFY(game.SolutionVisible);
        QCOMPARE(game.SizeStats[3].Seen, seen);
        QVERIFY(game.SolutionSeen);
        // Two toggles hide the grid and show it again. The flag set by the first showing keeps the
        // second from being counted.
        Rules::ToggleSolution(game);
        Rules::ToggleSolution(game);        // hidden and shown again
        QVERIFY(game.SolutionVisible);
        QCOMPARE(game.SizeStats[3].Seen, seen);
    }

    // A press on the board and the show-solution command in each state, with the solution grid
    // shown and a mark on the board: only a puzzle being solved hides the one and blanks the other.
    void pressAndShowSolution_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("inPlay");
        QTest::addColumn<int>("seen");          // counted by the first showing
        QTest::newRow("idle") << int(gsIdle) << false << 0;
        QTest::newRow("playing") << int(gsPlaying) << true << 1;
        QTest::newRow("designing") << int(gsDesigning) << false << 0;
        QTest::newRow("playing own") << int(gsPlayingOwn) << true << 0;
    }

    void pressAndShowSolution()
    {
        QFETCH(int, state);
        QFETCH(bool, inPlay);
        QFETCH(int, seen);
        Game game = NewGame();
        game.GameState = TGameState(state);
        game.SolutionVisible = true;
        // Column 4 of row 2 is that row's mark cell, which Notation::Marks reads as ".H.|...".
        game.Board.SetCell(4, 2, CellCode::Satisfied);
        Rules::PressBoard(game);
        QCOMPARE(game.SolutionVisible, !inPlay);
        QCOMPARE(Notation::Marks(game.Board), inPlay ? QStringLiteral("...|...") : QStringLiteral(".H.|..."));

        // Hidden by hand, because the press has left the grid shown in the states that are not in
        // play, and the toggle below has to start from the same point in all four.
        game.SolutionVisible = false;
        Rules::ToggleSolution(game);
        QCOMPARE(game.SolutionVisible, inPlay);
        QCOMPARE(game.SizeStats[3].Seen, seen);
        QCOMPARE(game.SolutionSeen, inPlay);
        // In play this hides the grid again; when idle or designing the toggle has no effect, so
        // the grid is hidden either way.
        Rules::ToggleSolution(game);
        QVERIFY(!game.SolutionVisible);
        QCOMPARE(game.SizeStats[3].Seen, seen);
        Rules::ToggleSolution(game);        // shown again: counted once per puzzle
        QCOMPARE(game.SizeStats[3].Seen, seen);
    }

    // A new size clears the board where it stood, with zero targets, and the grids then take the
    // size; a size outside 3..9 is brought into it.
    void setSize_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("n");
        QTest::newRow("larger") << 5 << 5;
        QTest::newRow("same") << 3 << 3;
        // Sizes outside the range are not refused but moved to the nearest end: 1 becomes 3 and 12
        // becomes 9.
        QTest::newRow("below") << 1 << 3;
        QTest::newRow("above") << 12 << 9;
    }

    void setSize()
    {
        QFETCH(int, asked);
        QFETCH(int, n);
        Game game = NewGame();
        Rules::BeginPuzzle(game, true);
        Rules::ToggleCell(game, 1, 1);
        // An abandoned puzzle could be restarted, since its last row's target is 2. Starting from
        // there gives the refusal at the end its meaning: the new size has taken the puzzle away.
        Rules::AbandonPuzzle(game);
        game.SolutionVisible = true;
        Rules::SetSize(game, asked);
        QCOMPARE(game.N, n);
        QCOMPARE(game.Board.ColCount(), n + 2);
        QCOMPARE(game.Solution.RowCount(), n);
        QCOMPARE(game.Board.Cell(1, 1), CellCode::NoBall);
        // Clearing comes before resizing, so "F" reaches only cells of the old 5 x 5 board. For
        // size 3 the corner 4,4 is one of them; for size 5 the corner 6,6 is new and still empty.
        QCOMPARE(game.Board.Cell(n + 1, n + 1), n == 3 ? CellCode::NoBall : QString());
        QCOMPARE(Notation::Targets(game), QString(n, u'0') + u'|' + QString(n, u'0'));
        QVERIFY(!game.SolutionVisible);
        QVERIFY(!Rules::RestartPuzzle(game));      // no puzzle waits on the board
    }

    // Games are values: each deals from its own random source, and a copy goes on alike without
    // touching the game it was copied from.
    void gamesAreValues()
    {
        Game first = NewGame();
        Game second = NewGame();
        Rules::BeginPuzzle(first, true);
        Rules::BeginPuzzle(second, true);
        // Both games start with the same random state, so their first puzzles are equal. A source
        // shared between games would deal the second one a different puzzle.
        QCOMPARE(Notation::Whole(second.Solution), Notation::Whole(first.Solution));
        QVERIFY(first == second);

        Game copy = first;
        // The script ends with "new", so the copy also has to draw from its own source: had the
        // copy used up draws of the original, the same script on first would end with another
        // puzzle.
        Play(copy, QStringLiteral("t11 t23 solve new"));
        Play(first, QStringLiteral("t11 t23 solve new"));
        QVERIFY(copy == first);
        QVERIFY(!(second == first));
        QCOMPARE(Notation::Inner(second.Board), QStringLiteral("FFF/FFF/FFF"));
        // The original has been given two puzzles by now, this game still one, so nothing reached
        // it through shared data.
        QCOMPARE(second.SizeStats[3].Given, 1);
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
        // The script leaves 1/1/1. The restart adds one given, 2/1/1, and clears the seen flag, so
        // seeing and solving the same puzzle once more gives 2/2/2.
        QTest::newRow("idle, a generated puzzle solved") << "new seen solve" << false << playing << empty
                                                         << "212|122" << first << "2/1/1" << "2/2/2";
        QTest::newRow("idle, a generated puzzle abandoned") << "new t11 abandon" << false << playing << empty
                                                            << "212|122" << first << "2/0/0" << "2/1/1";
        QTest::newRow("playing") << "new t11 seen" << true << playing << empty << "212|122" << first << "2/0/1"
                                 << "2/1/2";
        // The targets go back to zero with the board, while the solution is still that of the
        // generated puzzle, because designing does not write it; only a handover does.
        QTest::newRow("designing: the design begins again") << "new design t22 t13" << true << designing << empty
                                                            << "000|000" << first << "1/0/0" << "1/0/0";
        // Here the solution comes from the handover of the first design, the single ball in the
        // middle, and survives the second design and its restart.
        QTest::newRow("designing, handed over and begun again") << "design t22 handover design t11" << true
                                                                << designing << empty << "000|000" << "FFF/FTF/FFF"
                                                                << "0/0/0" << "0/0/0";
        // The ball in row 3 makes the last row's target 1, so the restart is accepted, and it
        // leads back to designing: the game still knows in gsIdle which kind of puzzle was left.
        QTest::newRow("idle, a design abandoned") << "design t13 abandon" << false << designing << empty
                                                  << "000|000" << "FFF/FFF/FFF" << "0/0/0" << "0/0/0";
        // The 1 given stems from the generated puzzle at the start of the script. Restarting,
        // showing and solving the own design all leave the counters alone.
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
        Game game = NewGame();
        Play(game, script);
        QCOMPARE(Rules::InPuzzle(game), asks);

        // The return value tells whether the restart happened; in this table a game that is still
        // idle afterwards is one that was refused.
        QCOMPARE(Rules::RestartPuzzle(game), state != gsIdle);
        QCOMPARE(int(game.GameState), state);
        QCOMPARE(Notation::Inner(game.Board), board);
        QCOMPARE(Notation::Targets(game), targets);
        QCOMPARE(Notation::Whole(game.Solution), solution);
        QCOMPARE(Stats(game), stats);
        // A restart must leave no history, or an undo could put a ball from before it onto the
        // emptied board.
        QVERIFY(!Rules::CanUndo(game) && !Rules::CanRedo(game));
        // After a refused restart or in a design there is nothing to show or solve, so those rows
        // expect the same statistics in both columns.
        if (Rules::InPlay(game)) {
            // The solution shown solves the board's targets.
            QVERIFY(!game.SolutionSeen);
            Play(game, QStringLiteral("seen solve"));
        }
        QCOMPARE(Stats(game), played);
    }
};

// Runs the tests with a core application only, so no display is needed. The moc output is included
// below because a class with Q_OBJECT is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
