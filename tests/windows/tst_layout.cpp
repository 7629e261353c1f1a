// The main window's layout, its one-time set-up, the size floor, its keys and its closing; the
// border every other window asks of the window manager.
#include "support/gamefixture.h"
#include "support/modalanswers.h"

#include "dialogs/About.h"
#include "dialogs/Navn.h"
#include "dialogs/Splash.h"
#include "dialogs/Visstat.h"
#include "platform/picturebutton.h"

#include <QAction>
#include <QFrame>
#include <QMenu>

#include <memory>

namespace {

// A main window as start-up makes it: created, the settings, About and statistics windows after
// it, not yet shown and not yet activated.
struct StartUp : GameFixture
{
    // The base constructor has already created the game when the body runs, so ChangeGame has
    // something to change.
    StartUp()
        : GameFixture(Start::Created)
    {
        ChangeGame([&](Game &g) { g.GameState = gsPlaying; });      // so that the set-up visibly sets gsIdle
    }
};

} // namespace

// Checks the main window at two stages. Tests of the construction or of the first showing build a
// StartUp and show the window themselves if they need it; the others take a GameFixture that is
// ready to play. The fixture is a local variable in each test, so it is destroyed even when a
// failed comparison returns early, and no window is left for the next test.
class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void controlsStandWhereTheyBelong()
    {
        // Positions, fonts and colours are read without showing the window, so they have to be in
        // place after construction alone.
        StartUp start;
        TfmBraet *w = start.window;
        QCOMPARE(w->windowTitle(), QStringLiteral("Rundfang"));
        QVERIFY(w->autoFillBackground());
        QCOMPARE(w->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x40));
        QCOMPARE(w->font().family(), QStringLiteral("Arial"));
        QCOMPARE(w->font().pixelSize(), 12);
        QVERIFY(!w->windowIcon().isNull());

        QCOMPARE(Part<QFrame>("paTool")->frameShape(), QFrame::Panel);
        QCOMPARE(Part<QFrame>("paTool")->frameShadow(), QFrame::Raised);
        QCOMPARE(Part<QFrame>("paTool")->height(), 40);
        // The window's green is a palette colour, which child widgets inherit. The tool bar has to
        // set its own to stay in the ordinary button colour.
        QCOMPARE(Part<QFrame>("paTool")->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));

        const QList<std::pair<PictureButton *, QString>> tools {
            {Button("bbBegynd"), "Start opgave"}, {Button("bbBegyndIgen"), "Genstart opgave"}, {Button("bbLavOpgave"), "Lav opgave"},
            {Button("bbCheck"), "Check løsning"}, {Button("bbVis"), "Vis løsning"}, {Button("bbPrint"), "Udskriv opgave"},
            {Button("bbIndstil"), "Indstillinger"}, {Button("bbStatistik"), "Spiller-statistik"},
            {Button("bbHelp"), "Hjælp & Om Rundfang"}, {Button("bbAfslut"), "Luk Rundfang"}};
        for (const auto &[button, hint] : tools) {
            QCOMPARE(button->parentWidget(), Part<QFrame>("paTool"));
            QCOMPARE(button->toolTip(), hint);
            QCOMPARE(button->size(), QSize(36, 36));
            // Two pixels above and below a 36 pixel button fill the bar's height of 40.
            QCOMPARE(button->y(), 2);
            // The buttons carry a picture only, so the hint is the one text that tells the user
            // what they do.
            QVERIFY(button->text().isEmpty());
            QVERIFY2(!button->Glyph().isNull(), qPrintable(hint));
            QVERIFY(button->Glyph().hasAlpha());    // the silver background is transparent
        }
        // Neighbours stand 40 apart, 36 for the button and 4 between. The step from 88 to 232 is
        // the space between the two groups.
        QCOMPARE(QList<int>({Button("bbBegynd")->x(), Button("bbBegyndIgen")->x(), Button("bbLavOpgave")->x(), Button("bbCheck")->x(),
                             Button("bbVis")->x()}),
                 (QList<int> {8, 48, 88, 232, 272}));

        QCOMPARE(BoardGrid()->pos(), QPoint(8, 48));
        QCOMPARE(BoardGrid()->font().family(), QStringLiteral("Arial"));
        QCOMPARE(BoardGrid()->font().pixelSize(), 19);
        QVERIFY(BoardGrid()->font().bold());
        // The policy is a set of bits, so this accepts any policy that includes focus by clicking,
        // such as Qt::StrongFocus.
        QVERIFY(BoardGrid()->focusPolicy() & Qt::ClickFocus);
        QCOMPARE(SolutionGrid()->y(), 80);
        // The window is not shown yet, so isVisible() would be false for all its controls.
        // isHidden() tells whether this one was hidden by itself.
        QVERIFY(SolutionGrid()->isHidden());

        QCOMPARE(Button("bbOK")->geometry(), QRect(88, 314, 105, 27));
        QCOMPARE(Button("bbOK")->text(), QStringLiteral("Løs opgaven"));
        QCOMPARE(Button("bbOK")->GetKind(), PictureButton::Kind::OK);
        QVERIFY(Button("bbOK")->IsDefaultButton());
        QCOMPARE(Button("bbOK")->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(Button("bbOK")->font().pixelSize(), 11);
        QVERIFY(Button("bbOK")->isHidden());

        QStringList items;
        // Separators are written as a dash, so one comparison covers the texts, their order and
        // the place of the line.
        for (const QAction *action : Part<QMenu>("Popup")->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(items, (QStringList {"Vejledning", "-", "Om Rundfang"}));

        // The splash picture the window loaded, in the splash.
        QCOMPARE(fmSplash->Image1->pixmap().size(), QSize(270, 220));
    }

    void tabOrderRunsOverTheToolBarThenTheGrids()
    {
        StartUp start;
        Button("bbOK")->show();
        SolutionGrid()->show();
        // The order is not the one on screen: it begins with the close button at the far right. It
        // has to be stated separately from the positions.
        const QList<QWidget *> order {Button("bbAfslut"), Button("bbHelp"), Button("bbStatistik"), Button("bbBegynd"), Button("bbIndstil"),
                                      Button("bbBegyndIgen"), Button("bbLavOpgave"), Button("bbCheck"), Button("bbVis"), Button("bbPrint"),
                                      BoardGrid(), SolutionGrid(), Button("bbOK")};
        // Compares direct neighbours, so another widget slipped in between two of these fails the
        // test even if it takes no focus itself. The bound stops one short because the last entry
        // has no successor in the list.
        for (qsizetype i = 0; i + 1 < order.size(); ++i)
            QCOMPARE(order[i]->nextInFocusChain(), order[i + 1]);
    }

    void firstShowingRunsTheSetUpOnce()
    {
        StartUp start;
        TfmBraet *w = start.window;
        // An empty title shows that creating the windows did not run the set-up; it is filled in
        // at the first showing, checked below.
        QVERIFY(fmStatistik->GameTitle.isEmpty());     // the set-up has not run
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // StartUp left the game in gsPlaying, so gsIdle can only come from the set-up.
        QCOMPARE(Shown().GameState, gsIdle);
        // Five cells of 30 pixels each way: the 3 inner ones and a margin cell at either end.
        QCOMPARE(BoardGrid()->size(), QSize(150, 150));
        QCOMPARE(fmStatistik->GameTitle, QStringLiteral("Rundfang"));
        QCOMPARE(w->focusWidget(), Button("bbBegynd"));

        // Coming back to the window repeats nothing: a puzzle in play stays in play.
        ChangeGame([&](Game &g) { g.GameState = gsPlaying; });
        // Sent by hand, once while the window stands and again after hiding and showing it, so the
        // test does not depend on the window manager activating it. sendEvent delivers at once and
        // takes no ownership, which allows one event on the stack to be used twice.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(w, &activate);
        w->hide();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QApplication::sendEvent(w, &activate);
        // A second run of the set-up would have put the state back to gsIdle.
        QCOMPARE(Shown().GameState, gsPlaying);
    }

    void gridsFitTheNetSize_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("board");
        QTest::addColumn<int>("solution");
        // A cell takes 30 pixels. The board has n + 2 cells each way and the solution n, so 9
        // gives 11 * 30 = 330 and 9 * 30 = 270.
        QTest::newRow("3") << 3 << 150 << 90;
        QTest::newRow("6") << 6 << 240 << 180;
        QTest::newRow("9") << 9 << 330 << 270;
    }
    void gridsFitTheNetSize()
    {
        QFETCH(int, n);
        QFETCH(int, board);
        QFETCH(int, solution);
        GameFixture game;
        // A game whose size has changed, its cells as they were.
        ChangeGame([n](Game &g) {
            // Placed before the resize, so that the check below can tell kept cells from rebuilt
            // ones. N and both grids then change within one ChangeGame, so the windows are not
            // shown a size that disagrees with its cells.
            g.Board.SetCell(1, 1, CellCode::Ball);
            g.N = n;
            g.Board.Resize(n + 2, n + 2);
            g.Solution.Resize(n, n);
        });
        QCOMPARE(BoardGrid()->ColCount(), n + 2);
        QCOMPARE(BoardGrid()->RowCount(), n + 2);
        QCOMPARE(BoardGrid()->size(), QSize(board, board));
        QCOMPARE(SolutionGrid()->ColCount(), n);
        QCOMPARE(SolutionGrid()->RowCount(), n);
        QCOMPARE(SolutionGrid()->size(), QSize(solution, solution));
        QCOMPARE(BoardGrid()->pos(), QPoint(8, 48));
        QCOMPARE(SolutionGrid()->y(), 80);
        // Cells keep their text; cells the larger size adds are empty.
        QCOMPARE(BoardGrid()->Cell(1, 1), CellCode::Ball);
        // The bottom right corner. At sizes 6 and 9 it did not exist before the resize; at size 3
        // it is the old corner, still empty.
        QCOMPARE(BoardGrid()->Cell(n + 1, n + 1), QString());
    }

    void rightGroupFollowsTheRightEdge_data()
    {
        QTest::addColumn<int>("width");
        // The narrowest case: the right group starts at 640 - 216 = 424, clear of the left group,
        // which ends at 272 + 36 = 308.
        QTest::newRow("640") << 640;
        QTest::newRow("777") << 777;
        QTest::newRow("1000") << 1000;
    }
    void rightGroupFollowsTheRightEdge()
    {
        QFETCH(int, width);
        StartUp start;
        TfmBraet *w = start.window;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->resize(width, 600);
        // A resize may take effect only after the window system has answered, so the width is
        // waited for before positions are read.
        QTRY_COMPARE(w->width(), width);
        const int W = w->width();
        QCOMPARE(Part<QFrame>("paTool")->geometry(), QRect(0, 0, W, 40));
        // Offsets from the right edge. The last button starts at W - 44 and is 36 wide, which
        // leaves the same 8 pixels that the first button has at the left.
        QCOMPARE(QList<int>({Button("bbPrint")->x(), Button("bbIndstil")->x(), Button("bbStatistik")->x(), Button("bbHelp")->x(),
                             Button("bbAfslut")->x()}),
                 (QList<int> {W - 216, W - 176, W - 136, W - 84, W - 44}));
        // The left group and the board stay.
        QCOMPARE(Button("bbVis")->x(), 272);
        QCOMPARE(BoardGrid()->pos(), QPoint(8, 48));
    }

    // Sizes asked for as client sizes; the floor holds for the outer size, frame included.
    void tooSmallSpringsBackTo640By480_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<bool>("low");
        // The two floors work separately: only the width is raised here and the height stays as
        // asked, and the next row is the reverse.
        QTest::newRow("narrow") << QSize(500, 600) << true << false;
        QTest::newRow("low") << QSize(700, 300) << false << true;
        QTest::newRow("both") << QSize(200, 100) << true << true;
        QTest::newRow("just big enough") << QSize(700, 500) << false << false;
    }
    void tooSmallSpringsBackTo640By480()
    {
        QFETCH(QSize, asked);
        QFETCH(bool, narrow);
        QFETCH(bool, low);
        StartUp start;
        TfmBraet *w = start.window;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The frame depends on the window manager, so it is measured once the window is on screen
        // and not assumed.
        const QSize frame = w->frameGeometry().size() - w->size();
        w->resize(asked);
        // A side below the floor ends at exactly 640 or 480 with the frame included; the other
        // keeps its client size plus frame. Asked for 500 by 600, the outer size becomes 640 by
        // 600 plus the frame's height.
        const QSize expected(narrow ? 640 : asked.width() + frame.width(), low ? 480 : asked.height() + frame.height());
        QTRY_COMPARE(w->frameGeometry().size(), expected);
        QTest::qWait(20);
        // Looked at again after a moment, so that a size reached only in passing does not count.
        QCOMPARE(w->frameGeometry().size(), expected);
        QCOMPARE(Button("bbAfslut")->x(), w->width() - 44);
    }

    void opensMaximisedFromARestoredOuterSizeOf640By480()
    {
        StartUp start;
        TfmBraet *w = start.window;
        w->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Maximising can finish after the window is exposed, so the state is waited for.
        QTRY_VERIFY(w->isMaximized());
        const QRect screen = w->screen()->availableGeometry();
        QTRY_COMPARE(w->frameGeometry().width(), screen.width());
        QCOMPARE(Button("bbAfslut")->x(), w->width() - 44);
        w->showNormal();
        // The window has not been shown unmaximised before, so this size has to have been laid
        // down for it in advance. It is an outer size, which is why the buttons are checked
        // against w->width().
        QTRY_COMPARE(w->frameGeometry().size(), QSize(640, 480));
        QCOMPARE(w->frameGeometry().center(), screen.center());
        QCOMPARE(Button("bbAfslut")->x(), w->width() - 44);
        QCOMPARE(Button("bbPrint")->x(), w->width() - 216);
    }

    // Escape must reach the window from a focused tool button and from the board, not only
    // from the window itself.
    void escapeRestartsWhereverTheFocusIs_data()
    {
        // Names and not widgets, because Qt Test fills the table before the test function has
        // built a window.
        QTest::addColumn<QString>("focus");
        QTest::newRow("window") << "window";
        QTest::newRow("tool button") << "bbCheck";
        QTest::newRow("board") << "sgNet";
    }
    void escapeRestartsWhereverTheFocusIs()
    {
        QFETCH(QString, focus);
        GameFixture game;
        TfmBraet *w = game.window;
        game.ShowActive();
        // The casts give the branches one common type, which the conditional operator needs for
        // pointers to different widget classes.
        QWidget *target = focus == "bbCheck" ? static_cast<QWidget *>(Button("bbCheck"))
                        : focus == "sgNet" ? static_cast<QWidget *>(BoardGrid()) : static_cast<QWidget *>(w);
        target->setFocus();
        // A solved puzzle waits on the board: restart replays it without a question.
        ChangeGame([&](Game &g) { g.RowTargets[3] = 1; });
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(Shown().GameState, gsPlaying);
        // The game is new and nothing was started before, so the restart alone accounts for the 1.
        QCOMPARE(Shown().SizeStats[3].Given, 1);
    }

    void enterRunsOkFromTheBoardButNotFromAToolButton()
    {
        GameFixture game;
        game.ShowActive();
        Trigger("acLavOpgave");
        QCOMPARE(Shown().GameState, gsDesigning);
        QTest::mouseClick(BoardGrid(), Qt::LeftButton, {}, game.CellCentre(1, 1));
        QCOMPARE(BoardGrid()->Cell(1, 1), CellCode::Ball);
        QVERIFY(Button("bbOK")->isVisible() && Button("bbOK")->isEnabled());

        // A focused tool button runs its own command (check does nothing while designing).
        Button("bbCheck")->setFocus();
        QTest::keyClick(Button("bbCheck"), Qt::Key_Return);
        // An unchanged state proves little if the button's click is still to come, so it is given
        // time to arrive first.
        QTest::qWait(300);
        QCOMPARE(Shown().GameState, gsDesigning);

        // The click gave the board the focus; Enter there hands the design over.
        QTest::mouseClick(BoardGrid(), Qt::LeftButton, {}, game.CellCentre(2, 2));
        // The focus was on the check button, so the second click must have brought it back;
        // otherwise the Enter below would not show what a player's Enter does.
        QCOMPARE(QApplication::focusWidget(), BoardGrid());
        QTest::keyClick(BoardGrid(), Qt::Key_Return);
        QCOMPARE(Shown().GameState, gsPlayingOwn);
        QVERIFY(Button("bbOK")->isHidden());

        // Once hidden, Enter does nothing.
        QTest::keyClick(BoardGrid(), Qt::Key_Return);
        // The key goes to the board as before, but the hidden button must not be run by it a
        // second time.
        QCOMPARE(Shown().GameState, gsPlayingOwn);
    }

    // Questions, the name prompt, About and the settings have the dialog border: a fixed size and
    // no minimise or maximise boxes. The statistics window alone can be resized and maximised.
    void windowsAskForTheirBorder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("resizable");
        QTest::newRow("question") << QStringLiteral("question") << false;
        QTest::newRow("name prompt") << QStringLiteral("name prompt") << false;
        QTest::newRow("About") << QStringLiteral("About") << false;
        QTest::newRow("settings") << QStringLiteral("settings") << false;
        QTest::newRow("statistics") << QStringLiteral("statistics") << true;
    }

    void windowsAskForTheirBorder()
    {
        QFETCH(QString, name);
        QFETCH(bool, resizable);
        StartUp game;
        // Holds only the windows the test creates. About, settings and statistics belong to the
        // start-up, so for them it stays empty and deletes nothing.
        std::unique_ptr<QWidget> owned;
        QWidget *window = nullptr;
        if (name == QLatin1String("question"))
            owned.reset(window = CreateMsgForm(QStringLiteral("Ny opgave?"), dtQuestion, YES | NO));
        else if (name == QLatin1String("name prompt"))
            owned.reset(window = new TfmBrugerNavn);
        else if (name == QLatin1String("About"))
            window = fmAbout;
        else if (name == QLatin1String("settings"))
            window = fmIndstil;
        else
            window = fmStatistik;
        QVERIFY(window);

        const Qt::WindowFlags flags = window->windowFlags();
        // The type sits in the low bits of the flags, so the hints are masked off before it is
        // compared.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), resizable);
        QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), resizable);
        QCOMPARE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint), !resizable);
        // Equal minimum and maximum sizes are what keeps Qt from resizing a window. The border
        // hints alone are a request to the window manager.
        QCOMPARE(window->minimumSize() == window->maximumSize(), !resizable);
    }

    void closingAsksAndClosesOnlyOnJa()
    {
        GameFixture game;
        TfmBraet *w = game.window;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        {
            ModalAnswers answers;
            answers.Then(Answer::Click(QStringLiteral("Nej")));
            // False says that the window did not close during the call. Settle comes after it,
            // before the result of the answer is looked at.
            QVERIFY(!w->close());
            answers.Settle();
            QVERIFY(!answers.Unanswered());
            // Exactly one: a close that asked twice would fail here even if the window stayed
            // open.
            QCOMPARE(answers.Answered(), 1);
        }
        QVERIFY(w->isVisible());
        {
            ModalAnswers answers;
            answers.Then(Answer::Click(QStringLiteral("Ja")));
            // The second closing goes through the command and not close(), so both ways are shown
            // to ask the question.
            Trigger("acAfslut");
            answers.Settle();
            QVERIFY(!answers.Unanswered());
            QCOMPARE(answers.Answered(), 1);
        }
        QVERIFY(!w->isVisible());
    }
};

// Supplies main with a QApplication, which widgets need. The include after it is required because
// a Q_OBJECT class defined in a source file has its moc code compiled along with that file.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
