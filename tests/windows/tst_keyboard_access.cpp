// Keyboard play on the board, and the board as assistive technology sees it.
#include "support/gamefixture.h"

#include "dialogs/About.h"
#include "dialogs/Faelles.h"
#include "dialogs/Navn.h"
#include "dialogs/Visstat.h"
#include "platform/picturebutton.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>

// Plays the board through key and mouse events sent straight to it, then compares the game that
// results, the pixels painted and the names read out through Qt's accessibility interfaces. Qt
// Test calls init before and cleanup after each test function and each of its data rows, so a row
// starts from a new, shown and active window with the focus on the board. Functions ending in
// _data only fill the table that the function of the same name fetches from. The game and its
// grids are reached through global functions such as Shown() and BoardGrid(), which is why the
// fixture has to exist before any of them is used.
class TestKeyboardAccess : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;

    QImage Board() const { return game->PaintedBoard(); }

    // Sends press and release to the board itself, whichever widget holds the focus. Tests that
    // are about the focus therefore check QApplication::focusWidget() separately.
    void Keys(std::initializer_list<Qt::Key> keys)
    {
        for (Qt::Key key : keys)
            QTest::keyClick(BoardGrid(), key);
    }

private slots:
    void init()
    {
        game = std::make_unique<GameFixture>();
        game->ShowActive();
        BoardGrid()->setFocus();
    }
    // Destroys the fixture here and not in the next init: there make_unique would build the new
    // window before the assignment destroyed the old one, and two would be alive at once.
    void cleanup() { game.reset(); }

    void arrowsMoveWithinTheInnerCells_data()
    {
        QTest::addColumn<QString>("keys");      // L R U D
        QTest::addColumn<QPoint>("cursor");
        // The first arrow only reveals the cursor at column 1, row 1, whatever its direction, so a
        // row's first letter moves nothing. RRR thus ends in column 3 and not 4.
        QTest::newRow("first arrow shows the cursor") << "R" << QPoint(1, 1);
        QTest::newRow("right twice") << "RRR" << QPoint(3, 1);
        QTest::newRow("stops at the right edge") << "RRRRRR" << QPoint(3, 1);
        QTest::newRow("stops at the top") << "DUUU" << QPoint(1, 1);
        QTest::newRow("stops at the left edge") << "DLLL" << QPoint(1, 1);
        // The first D shows the cursor in row 1, the next two reach row 3, two more are stopped
        // there, and R goes to column 2. The point is column first, then row.
        QTest::newRow("down to the last row") << "DDDDDR" << QPoint(2, 3);
    }

    void arrowsMoveWithinTheInnerCells()
    {
        QFETCH(QString, keys);
        QFETCH(QPoint, cursor);
        // (-1, -1) means that no cursor is shown. Checked first, because the expected positions
        // count on the first key being used up by showing it.
        QCOMPARE(BoardGrid()->CursorCell(), QPoint(-1, -1));
        // Any letter other than L, R and U is sent as Down, so a mistyped key in the table would
        // move the cursor down and not be reported.
        for (QChar k : keys)
            Keys({k == u'L' ? Qt::Key_Left : k == u'R' ? Qt::Key_Right : k == u'U' ? Qt::Key_Up : Qt::Key_Down});
        QCOMPARE(BoardGrid()->CursorCell(), cursor);
    }

    void mousePressHidesTheCursor()
    {
        Keys({Qt::Key_Down});
        QVERIFY(BoardGrid()->CursorCell().x() > 0);
        QTest::mousePress(BoardGrid(), Qt::LeftButton, {}, game->CellCentre(2, 2));
        // Compared between press and release, so the press alone must have hidden the cursor.
        QCOMPARE(BoardGrid()->CursorCell(), QPoint(-1, -1));
        QTest::mouseRelease(BoardGrid(), Qt::LeftButton, {}, game->CellCentre(2, 2));
    }

    void cursorFrameIsDrawnInBlue()
    {
        // The first key shows the cursor at (1, 1) and the second moves it to (2, 1), so the frame
        // has been drawn around one cell and must be gone from it again.
        Keys({Qt::Key_Right, Qt::Key_Right});
        const QImage image = Board();
        const QRect cell = BoardGrid()->CellRect(2, 1);
        QCOMPARE(image.pixelColor(cell.left(), cell.center().y()), QColor(0, 0, 0xFF));
        const QRect other = BoardGrid()->CellRect(1, 1);
        // The left edge of the cell just left is looked at because the frame around (2, 1) reaches
        // only one pixel past that cell and cannot colour it. Blue here would be a remnant of the
        // earlier position.
        QVERIFY(image.pixelColor(other.left() + 1, other.center().y()) != QColor(0, 0, 0xFF));
        QVERIFY(image.pixelColor(other.left(), other.center().y()) != QColor(0, 0, 0xFF));
    }

    // The cursor once cut the ball into a rounded square: it now takes the grid line and the cell's
    // outline in blue and keeps the gap white, so the ball stays whole and the blue never meets the
    // red or green of a ball, nor the grey of a margin.
    void cursorLeavesTheBallWhole_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("empty, inside") << "F" << QPoint(2, 2);
        QTest::newRow("ball, inside") << "T" << QPoint(2, 2);
        QTest::newRow("winner, inside") << "V" << QPoint(2, 2);
        // Cell (1, 1) borders the target row and column, and (3, 3) the marks in row and column 4,
        // so the frame's outer line is tested against the margins as well as between inner cells.
        QTest::newRow("ball beside the targets") << "T" << QPoint(1, 1);
        QTest::newRow("winner beside the marks") << "V" << QPoint(3, 3);
    }

    void cursorLeavesTheBallWhole()
    {
        QFETCH(QString, code);
        QFETCH(QPoint, cell);
        StringGrid &grid = *BoardGrid();
        SetBoardCell(cell.x(), cell.y(), code);
        // Both pictures are taken with the cell already set, so the cursor is the only thing that
        // differs between them.
        const QImage without = Board();
        grid.SetCursorCell(cell);
        const QImage with = Board();
        // Pictures are saved only when the variable names a folder; an ordinary run writes none.
        // They are enlarged eight times so that single pixels can be told apart by eye.
        if (const QByteArray folder = qgetenv("RUNDFANG_SHOTS"); !folder.isEmpty())
            with.scaled(with.size() * 8).save(QStringLiteral("%1/cursor-%2-%3-%4.png").arg(QString::fromLocal8Bit(folder), code).arg(cell.x()).arg(cell.y()));

        const QRect around = grid.CursorRect(cell.x(), cell.y());
        QCOMPARE(around, grid.CellRect(cell.x(), cell.y()).adjusted(-1, -1, 1, 1));
        // True for the one-pixel outline of r: inside r, but outside r shrunk by one pixel on each
        // side.
        const auto ring = [](const QRect &r, const QPoint &p) { return r.contains(p) && !r.adjusted(1, 1, -1, -1).contains(p); };
        // A cell is 29 pixels square, so the cursor's rectangle is 31. Its outlines of 31 and 29
        // pixels must be blue and that of 27 white, which leaves 25 by 25 for the ball. All other
        // pixels of the board must match the picture without the cursor.
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                const QPoint p(x, y);
                const QColor shown = with.pixelColor(p);
                if (ring(around, p) || ring(around.adjusted(1, 1, -1, -1), p))
                    QCOMPARE(shown, QColor(0, 0, 0xFF));
                else if (ring(around.adjusted(2, 2, -2, -2), p))
                    QCOMPARE(shown, QColor(Qt::white));
                else
                    QCOMPARE(shown, without.pixelColor(p));    // the ball and everything else as before
            }
        }
        const QRect ball = grid.CellRect(cell.x(), cell.y()).adjusted(2, 2, -2, -2);
        QCOMPARE(ball.size(), QSize(25, 25));
        // For an empty cell this loads the winner's picture too, but the comparison below is
        // skipped for it.
        const QImage bitmap(code == CellCode::Ball ? QStringLiteral(":/images/REDBALL.bmp")
                                                   : QStringLiteral(":/images/WINNERBALL.bmp"));
        // Both sides are brought to one format first, since QImage counts images of different
        // formats as unequal even when their pixels agree.
        if (code != QStringLiteral("F"))
            QCOMPARE(with.copy(ball).convertToFormat(QImage::Format_RGB32), bitmap.convertToFormat(QImage::Format_RGB32));
    }

    // Space does what a click does, in every state.
    void spaceActsAsAClick_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("marks");
        // States travel as int and are cast back in the test. Idle ignores Space, designing sets
        // the ball and keeps the marks, and the two playing states set the ball and clear the
        // marks.
        QTest::newRow("idle") << int(gsIdle) << "FFF/FFF/FFF" << "HHH|HHH";
        QTest::newRow("playing") << int(gsPlaying) << "FFF/FTF/FFF" << "...|...";
        QTest::newRow("designing") << int(gsDesigning) << "FFF/FTF/FFF" << "HHH|HHH";
        QTest::newRow("playing own") << int(gsPlayingOwn) << "FFF/FTF/FFF" << "...|...";
    }

    void spaceActsAsAClick()
    {
        QFETCH(int, state);
        QFETCH(QString, board);
        QFETCH(QString, marks);
        Apply(Rules::BeginPuzzle, true);
        // Fills all six marks, row marks in column 4 and column marks in row 4, so that a move
        // that clears them can be told from one that leaves them.
        for (int i = 1; i <= 3; ++i) {
            SetBoardCell(4, i, CellCode::Satisfied);
            SetBoardCell(i, 4, CellCode::Satisfied);
        }
        // Brings the solution up so that its hiding can be observed. The state is set only
        // afterwards, so the row's state holds whatever this command does to it.
        Trigger("acVis");
        ChangeGame([&](Game &g) { g.GameState = TGameState(state); });
        // In a design the targets equal the ball counts. The board is still empty here, so they
        // have to start at zero.
        if (state == gsDesigning)
            ChangeGame([&](Game &g) { std::fill(std::begin(g.RowTargets), std::end(g.RowTargets), 0), std::fill(std::begin(g.ColTargets), std::end(g.ColTargets), 0); });

        // Down shows the cursor at (1, 1), Down and Right take it to (2, 2), and Space acts there:
        // the middle cell, the T in FFF/FTF/FFF.
        Keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Space});
        QCOMPARE(game->Board(), board);
        QCOMPARE(game->Marks(), marks);
        const bool playing = state == gsPlaying || state == gsPlayingOwn;
        QCOMPARE(SolutionGrid()->isHidden(), playing);
        QCOMPARE(BoardGrid()->CursorCell(), QPoint(2, 2));      // Space keeps the cursor
    }

    void spaceInDesignKeepsTargetsEqualToBallCounts()
    {
        Apply(Rules::BeginDesign);
        // Balls go to (1, 1), (2, 1) and (2, 2); then Up returns to (2, 1) and Space takes that
        // ball away again. The counts must follow the removal too: rows 1, 1, 0 and columns 1, 1,
        // 0.
        Keys({Qt::Key_Right, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Space,
              Qt::Key_Up, Qt::Key_Space});
        QCOMPARE(game->Board(), QStringLiteral("TFF/FTF/FFF"));
        QCOMPARE(QList<int>({Shown().RowTargets[1], Shown().RowTargets[2], Shown().RowTargets[3]}), (QList<int> {1, 1, 0}));
        QCOMPARE(QList<int>({Shown().ColTargets[1], Shown().ColTargets[2], Shown().ColTargets[3]}), (QList<int> {1, 1, 0}));
        QVERIFY(Button("bbOK")->isEnabled());
        QTest::keyClick(BoardGrid(), Qt::Key_Return);     // Enter still hands the design over
        QCOMPARE(Shown().GameState, gsPlayingOwn);
    }

    // Regression: after a click on the design button the focus jumped to the last tool button,
    // "Afslut", as the button it was on hid. However the design is handed over, the board keeps
    // (or takes back) the focus, and the arrows and Space go on playing there.
    void handOverLeavesTheFocusOnTheBoard_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a click on the button") << "click";
        QTest::newRow("Enter on the board") << "enter";
        QTest::newRow("Space on the button, reached by Tab") << "tab";
    }

    void handOverLeavesTheFocusOnTheBoard()
    {
        QFETCH(QString, how);
        Apply(Rules::BeginDesign);
        game->Click(2, 2);
        QCOMPARE(QApplication::focusWidget(), BoardGrid());
        PictureButton *button = Button("bbOK");
        if (how == u"click") {
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (how == u"enter") {
            QTest::keyClick(BoardGrid(), Qt::Key_Return);
        } else {
            // Here the button itself holds the focus when it hides, and Qt moves the focus on from
            // a widget that hides. The board has to take it back.
            button->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), button);
            QTest::keyClick(button, Qt::Key_Space);
        }
        QCOMPARE(Shown().GameState, gsPlayingOwn);
        QVERIFY(button->isHidden());
        QCOMPARE(QApplication::focusWidget(), BoardGrid());
        // The earlier click hid the cursor, so Right shows it at (1, 1) and Space puts a ball
        // there. The design's own ball at (2, 2) is gone, because the board is emptied for play.
        Keys({Qt::Key_Right, Qt::Key_Space});
        QCOMPARE(game->Board(), QStringLiteral("TFF/FFF/FFF"));
    }

    void escapeStillRestartsFromTheBoard()
    {
        Apply(Rules::BeginPuzzle, true);
        Trigger("acCheck");
        ChangeGame([&](Game &g) { g.GameState = gsIdle; });     // a solved puzzle: restart asks nothing
        Keys({Qt::Key_Escape});
        QCOMPARE(Shown().GameState, gsPlaying);
        // Starting the puzzle counted once and the restart counts again, which gives 2.
        QCOMPARE(Shown().SizeStats[3].Given, 2);
    }

    void toolButtonsAreNamed()
    {
        const QList<std::pair<PictureButton *, QString>> buttons = {
            {Button("bbBegynd"), "Start opgave"}, {Button("bbBegyndIgen"), "Genstart opgave"}, {Button("bbLavOpgave"), "Lav opgave"},
            {Button("bbCheck"), "Check løsning"}, {Button("bbVis"), "Vis løsning"}, {Button("bbPrint"), "Udskriv opgave"},
            {Button("bbIndstil"), "Indstillinger"}, {Button("bbStatistik"), "Spiller-statistik"},
            {Button("bbHelp"), "Hjælp & Om Rundfang"}, {Button("bbAfslut"), "Luk Rundfang"}};
        for (const auto &[button, name] : buttons) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
            // The query can return null for an object without an interface, so it is checked
            // before use.
            QVERIFY(iface);
            QCOMPARE(iface->text(QAccessible::Name), name);
            QCOMPARE(iface->role(), QAccessible::Button);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(Button("bbOK"))->text(QAccessible::Name), QStringLiteral("Løs opgaven"));
    }

    // Every control that takes the focus in the dialogs has a name to be read by.
    void dialogControlsAreNamed()
    {
        // Returns the names and classes of the controls without a name, not just a yes or no, so
        // that a failed comparison with the empty list says which ones they are.
        auto unnamed = [](QWidget *dialog) {
            QStringList missing;
            for (QWidget *control : dialog->findChildren<QWidget *>()) {
                // A control with a focus proxy passes the focus on, so the proxy is the one that
                // needs the name.
                if (control->focusPolicy() == Qt::NoFocus || control->focusProxy())
                    continue;
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
                // Containers such as tab lists and panes are let off, and a name of blanks only
                // counts as none.
                if (iface && iface->text(QAccessible::Name).trimmed().isEmpty()
                    && iface->role() != QAccessible::PageTabList && iface->role() != QAccessible::LayeredPane
                    && iface->role() != QAccessible::Client && iface->role() != QAccessible::Pane)
                    missing << QStringLiteral("%1 (%2)").arg(control->objectName(), control->metaObject()->className());
            }
            return missing;
        };
        TfmIndstil settings;
        QCOMPARE(unnamed(&settings), QStringList());
        TfmStatistik statistics;
        QCOMPARE(unnamed(&statistics), QStringList());
        TfmAbout about;
        QCOMPARE(unnamed(&about), QStringList());
        TfmBrugerNavn prompt;
        QCOMPARE(unnamed(&prompt), QStringList());
        std::unique_ptr<ModalForm> question(CreateMsgForm(QStringLiteral("Ny opgave?"), dtQuestion, YES | NO | HELP));
        QCOMPARE(unnamed(question.get()), QStringList());
    }

    void boardIsATable()
    {
        Apply(Rules::BeginPuzzle, true);     // rows 2,1,2; columns 1,2,2
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(BoardGrid());
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Table);
        QAccessibleTableInterface *table = iface->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->columnCount(), 5);
        // The margins are cells as well: 3 inner rows and columns plus one for targets and one for
        // marks make 5 by 5.
        QCOMPARE(iface->childCount(), 25);

        // The table interface takes row before column, while Click and SetBoardCell take column
        // before row. Click(3, 2) below therefore hits this same cell.
        QAccessibleInterface *cell = table->cellAt(2, 3);    // row 2, column 3
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Række 2, søjle 3: tom"));
        QCOMPARE(iface->indexOfChild(cell), 2 * 5 + 3);
        game->Click(3, 2);
        // Asked of the interface fetched before the click, so the name must be made from the
        // cell's present content and not kept from the first reading.
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Række 2, søjle 3: kugle"));

        QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Række 1: mål 2"));
        QCOMPARE(table->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("Søjle 2: mål 2"));
        QCOMPARE(table->cellAt(2, 4)->text(QAccessible::Name), QStringLiteral("Række 2: ikke opfyldt"));
        Trigger("acCheck");      // row 2 holds its one ball
        QCOMPARE(table->cellAt(2, 4)->text(QAccessible::Name), QStringLiteral("Række 2: opfyldt"));
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Hjørne"));

        QAccessibleInterface *solution = QAccessible::queryAccessibleInterface(SolutionGrid());
        // The solution grid has no margins, so its indices start at zero while the spoken numbers
        // start at one: cell (0, 1) is read as row 1, column 2.
        QCOMPARE(solution->tableInterface()->rowCount(), 3);
        QCOMPARE(solution->tableInterface()->cellAt(0, 1)->text(QAccessible::Name),
                 QStringLiteral("Løsning, række 1, søjle 2: kugle"));

        game->SetSize(5);   // a new size gives a new table
        // The interfaces obtained at size 3 are used on purpose: they must report the new size, 5
        // + 2 = 7 each way and 49 cells, without being queried again.
        QCOMPARE(table->rowCount(), 7);
        QCOMPARE(iface->childCount(), 49);
    }
};

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboard_access.moc"
