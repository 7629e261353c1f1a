// A seeded soak of the real main window: random player events over every net size (undo and redo
// among the keys), with the invariants of the game checked after each one. A failure prints the
// seed and the events so the run can be replayed. RUNDFANG_SOAK_EVENTS sets the events per size
// (2000 when unset, as in the test suite; the README gives a long soak), RUNDFANG_SOAK_SEED the
// first seed. Qt Test's time limit per test function is set from the number of events, so a long
// soak runs to its end.
#include "support/gamefixture.h"
#include "support/modalanswers.h"
#include "support/pdfprinter.h"
#include "support/typing.h"

#include "core/rules.h"
#include "dialogs/About.h"
#include "dialogs/Splash.h"
#include "dialogs/Visstat.h"
#include "platform/currentprinter.h"
#include "platform/picturebutton.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>

#include <random>

namespace {

// The soak's event log; with RUNDFANG_SOAK_VERBOSE set every line is printed as it happens.
struct EventLog
{
    // Kept for the whole run, since a failure prints every line joined together.
    QStringList lines;
    // Read when the log is made. The variable needs only to be set, whatever its value.
    bool verbose = qEnvironmentVariableIsSet("RUNDFANG_SOAK_VERBOSE");
    EventLog &operator<<(const QString &line)
    {
        if (verbose)
            qInfo().noquote() << line;
        lines << line;
        return *this;
    }
};

// Falls back when the variable is unset or is not a whole number that fits an int. "abc" gives the
// fallback, while "0" is a valid number and gives a soak without events.
int EnvInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Plays the open dialog, at random but from the soak's own generator: one of its buttons, a key, or
// its close box, after typing into its box where it has one.
class RandomAnswerer
{
public:
    // Keeps references, so the generator and the log must outlive it. Sharing the soak's generator
    // is what lets one seed replay both the events and the answers.
    RandomAnswerer(std::mt19937 &random, EventLog &log)
        : m_random(random), m_log(log)
    {
    }

    // Picks the branch by the dialog's title, or by a label named "Message" for message boxes. An
    // extra or missing draw here shifts every later event of the same seed.
    void Answer(QWidget *modal)
    {
        const QString title = modal->windowTitle();
        if (Below(8) == 0) {
            m_log << QStringLiteral("  close box of %1").arg(title);
            Answer::CloseBox()(modal);
            return;
        }
        if (modal->findChild<QLabel *>(QStringLiteral("Message"))) {
            // A "YES" button tells a question from a plain message, which is answered with OK or
            // Space.
            const bool yesNo = modal->findChild<QAbstractButton *>(QStringLiteral("YES")) != nullptr;
            // Cases 2 and 3 both reach the default, so half of these answers click a button and a
            // quarter each go to a letter or Space and to Escape.
            switch (Below(4)) {
            case 0: Key(modal, yesNo ? (Below(2) ? Qt::Key_J : Qt::Key_N) : Qt::Key_Space); break;
            case 1: Key(modal, Qt::Key_Escape); break;
            default: Click(modal, yesNo ? (Below(2) ? QStringLiteral("Ja") : QStringLiteral("Nej")) : QStringLiteral("OK"));
            }
        } else if (title == QLatin1String("Indstillinger") || title == QLatin1String("Skriv dit navn")) {
            if (auto *edit = modal->findChild<QLineEdit *>()) {
                // Selecting everything and pressing Backspace clears the old text, so the new text
                // replaces it instead of being added to it.
                edit->setFocus();
                edit->selectAll();
                const QString text = RandomText();
                // Cut to 24 characters because one of the texts is 300 long. The seed brings back
                // the full text in a replay.
                m_log << QStringLiteral("  type %1").arg(text.left(24));
                QTest::keyClick(edit, Qt::Key_Backspace);
                TypeText(edit, text);
            }
            // 3 is Escape in both dialogs. In "Indstillinger" 0 is Fortryd, 1 is OK and 2 is
            // Alt+O; in the name prompt 0 is Annullér, and 1 and 2 are both OK.
            const int choice = Below(4);
            if (choice == 3) {
                Key(modal, Qt::Key_Escape);
            } else if (title == QLatin1String("Indstillinger")) {
                if (choice == 2)
                    Key(modal, Qt::Key_O, Qt::AltModifier);
                else
                    Click(modal, choice ? QStringLiteral("OK") : QStringLiteral("Fortryd"));
            } else {
                Click(modal, choice ? QStringLiteral("OK") : QStringLiteral("Annullér"));
            }
        } else if (title == QLatin1String("Spil statistik")) {
            // Escape does nothing there.
            const int choice = Below(6);
            // 0 is Escape, 1 is Udskriv and 2 to 5 are Luk, so four answers in six close the
            // window and the soak gets back to the board.
            if (choice == 0)
                Key(modal, Qt::Key_Escape);
            else
                Click(modal, choice == 1 ? QStringLiteral("Udskriv") : QStringLiteral("Luk"));
        } else if (title == QLatin1String("Om Rundfang")) {
            if (Below(2))
                Key(modal, Below(2) ? Qt::Key_Space : Qt::Key_Escape);
            else
                Click(modal, QStringLiteral("OK"));
        } else if (Below(2)) {
            // Any title not named above ends here, so a new dialog without a "Luk" button needs a
            // branch of its own.
            Key(modal, Qt::Key_Escape);
        } else {
            Click(modal, QStringLiteral("Luk"));
        }
    }

private:
    // Gives 0 to n - 1, both included, so Below(8) == 0 happens once in eight. n must be at least
    // 1, or the distribution's range is invalid.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // Mixes plain numbers with input that is hard to parse or show: a lone sign, a number too
    // large for 64 bits, decimals with comma and with point, outer spaces, right-to-left and
    // Japanese text, and a very long string. Adding a text changes what existing seeds play.
    QString RandomText()
    {
        static const QStringList texts = {
            QString(), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("0"), QStringLiteral("3"),
            QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("abc"),
            QStringLiteral("99999999999999999999"), QStringLiteral("4,5"), QStringLiteral("7.5"),
            QStringLiteral("  Ole  "), QStringLiteral("Åse Ørsted"), QStringLiteral("שלום"),
            QStringLiteral("名前"), QString(300, u'x')};
        return texts[Below(int(texts.size()))];
    }

    void Click(QWidget *dialog, const QString &caption)
    {
        // Logged before the click, while the dialog is sure to exist; the click may close it.
        m_log << QStringLiteral("  answer %1: %2").arg(dialog->windowTitle(), caption);
        Answer::Click(caption)(dialog);
    }

    // Enter on a focused button acts after a pause (its animated click), so the soak leaves it out.
    void Key(QWidget *dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        m_log << QStringLiteral("  key %1 in %2").arg(QKeySequence(key | modifiers).toString(), dialog->windowTitle());
        Answer::Key(key, modifiers)(dialog);
    }

    std::mt19937 &m_random;
    EventLog &m_log;
};

// Lets what the last event set going carry on: the answers given and the commands they resume.
void Settle()
{
    // An answer is carried on from the event loop, the round after it was given.
    QCoreApplication::processEvents();
    // The second round takes up what the first one posted, such as a command that goes on once its
    // answer has arrived.
    QCoreApplication::processEvents();
}

// The dialogs on the screen, the main window, the splash and menus aside.
int ShownDialogs(const QWidget &main)
{
    int shown = 0;
    // Menus are top-level widgets too, so an open popup would otherwise count as a dialog. Hidden
    // windows are not counted.
    for (QWidget *top : QApplication::topLevelWidgets())
        shown += top->isVisible() && top != &main && top != fmSplash && !qobject_cast<QMenu *>(top) ? 1 : 0;
    return shown;
}

} // namespace

// Qt Test runs soak() once for each row of soak_data(), and each run builds its own window,
// generator and log, so one size's events do not depend on another's.
class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void soak_data()
    {
        QTest::addColumn<int>("size");
        for (int n = MinNetSize; n <= MaxNetSize; ++n)
            QTest::addRow("size %d", n) << n;
    }

    // Each turn draws an event, plays it, lets it settle and checks the invariants. The first
    // broken one ends the loop, and the window is then destroyed before the result is reported.
    void soak()
    {
        QFETCH(int, size);
        const int events = EnvInt("RUNDFANG_SOAK_EVENTS", 2000);
        // The size is added so that each size plays its own sequence. The seed printed on failure
        // already includes it: 1006 for size 6 is replayed by setting the variable to 1000.
        const unsigned seed = unsigned(EnvInt("RUNDFANG_SOAK_SEED", 20261215)) + unsigned(size);

        // Held by pointer so that the window can be destroyed inside the test, before the last
        // check.
        auto game = std::make_unique<GameFixture>();
        QTemporaryDir pdfDir;
        const auto pdf = MakePdfPrinter(pdfDir.filePath(QStringLiteral("soak.pdf")), 75);
        const CurrentPrinter::PrinterForTesting substitute(pdf.get());
        TfmBraet &w = *game->window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        game->SetSize(size);

        // The generator's numbers are fixed by the C++ standard but the distribution's are not, so
        // a seed is sure to replay only with the same standard library.
        std::mt19937 random(seed);
        auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        EventLog log;
        RandomAnswerer answerer(random, log);
        // The counters as they were after the last event, indexed by net size. The copy below
        // takes the whole of SizeStats, so this array must be at least as long.
        SizeStat previous[MaxNetSize + 1];
        std::copy(std::begin(Shown().SizeStats), std::end(Shown().SizeStats), std::begin(previous));
        // Counted before any dialog is opened by the soak; the limit on piled up windows is
        // measured from here.
        const int topLevels = int(QApplication::topLevelWidgets().size());
        std::uint32_t randomState = Shown().Random.RandomState;

        // Buttons are drawn by index, so changing the order or the length changes what a seed
        // plays.
        const QList<PictureButton *> buttons = {Button("bbBegynd"), Button("bbBegyndIgen"), Button("bbLavOpgave"), Button("bbCheck"), Button("bbVis"),
                                                Button("bbIndstil"), Button("bbStatistik"), Button("bbPrint"), Button("bbHelp"), Button("bbAfslut")};
        QString failure;
        // Keeps the first failure and ignores those that follow from it. Unlike QVERIFY it does
        // not return, so the run still reaches the report with its event log.
        auto check = [&](bool condition, const char *what) {
            if (!condition && failure.isEmpty())
                failure = QString::fromLatin1(what);
        };

        for (int e = 0; e < events && failure.isEmpty(); ++e) {
            // Of 40 values, 0 to 11 click a button, 12 to 31 use the mouse on the board, 32 to 38
            // press a key and 39 plays the solution in. It is drawn even when an open dialog takes
            // the turn instead.
            const int kind = below(40);
            // What an undo or a redo must leave alone.
            bool undoOrRedo = false;
            const TGameState stateBefore = Shown().GameState;
            const QString boardBefore = Notation::Whole(Shown().Board);
            // An earlier event may have closed the window. It is shown again and the same turn
            // goes on with its event.
            if (!w.isVisible()) {
                log << QStringLiteral("%1: closed, shown again").arg(e);
                w.show();
            }
            if (QWidget *modal = QApplication::activeModalWidget()) {
                if (below(10) == 0) {
                    // The main window takes no click and no key while a dialog is open.
                    const QWidget *chosen = buttons[below(int(buttons.size()))];
                    // The click goes to the window itself, in its own coordinates, because that is
                    // the path on which Qt holds back input for a window behind a modal dialog.
                    // Calling click() on the button would pass that by.
                    const QPoint at = chosen->mapTo(&w, chosen->rect().center());
                    const int shownBefore = ShownDialogs(w);
                    if (below(2)) {
                        log << QStringLiteral("%1: blocked click %2").arg(e).arg(chosen->toolTip());
                        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
                    } else {
                        log << QStringLiteral("%1: blocked Escape").arg(e);
                        QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
                    }
                    // Gives a command wrongly started by the click or key time to show itself
                    // before the comparison.
                    Settle();
                    check(QApplication::activeModalWidget() == modal && ShownDialogs(w) == shownBefore
                              && Shown().GameState == stateBefore && Notation::Whole(Shown().Board) == boardBefore,
                          "the main window acted while a dialog was open");
                } else {
                    log << QStringLiteral("%1: in %2").arg(e).arg(modal->windowTitle());
                    answerer.Answer(modal);
                }
            } else if (kind == 39) {
                // Play the shown solution in with the mouse, so that checks also find solved boards.
                log << QStringLiteral("%1: play the solution in").arg(e);
                // The board has a margin of one cell on each side, which the solution lacks. Board
                // cell (3, 2) is therefore compared with solution cell (2, 1), and a cell is
                // clicked where just one of the two holds "T".
                const int n = BoardGrid()->ColCount() - 2;
                for (int c = 1; c <= n; ++c)
                    for (int r = 1; r <= n; ++r)
                        if ((BoardGrid()->Cell(c, r) == QLatin1String("T")) != (SolutionGrid()->Cell(c - 1, r - 1) == QLatin1String("T")))
                            QTest::mouseClick(BoardGrid(), Qt::LeftButton, {}, game->CellCentre(c, r));
                Button("bbCheck")->click();
            } else if (kind < 12) {
                PictureButton *button = buttons[below(int(buttons.size()))];
                log << QStringLiteral("%1: click %2").arg(e).arg(button->toolTip());
                button->click();
                if (button == Button("bbHelp")) {
                    const int item = below(3);
                    log << QStringLiteral("  popup item %1").arg(item);
                    // The popup is closed first and the command triggered directly. Item 2
                    // triggers nothing, as when a player opens the menu and leaves it.
                    Part<QMenu>("Popup")->close();
                    if (item == 0)
                        Command("OmRundfang1")->trigger();
                    else if (item == 1)
                        Command("Vejledning1")->trigger();
                }
            } else if (kind < 32) {
                // Reaches 10 pixels past the edges: a board 240 wide gives x from -10 to 249, so
                // clicks outside the cells are tried too.
                const QPoint press(below(BoardGrid()->width() + 20) - 10, below(BoardGrid()->height() + 20) - 10);
                // Three times in four the button is released where it was pressed; otherwise the
                // release lands elsewhere, as after a drag.
                const QPoint release = below(4) ? press : QPoint(below(BoardGrid()->width() + 20) - 10,
                                                                 below(BoardGrid()->height() + 20) - 10);
                const Qt::MouseButton mouse = below(5) ? Qt::LeftButton : Qt::RightButton;
                log << QStringLiteral("%1: mouse %2,%3 -> %4,%5").arg(e).arg(press.x()).arg(press.y())
                           .arg(release.x()).arg(release.y());
                QTest::mousePress(BoardGrid(), mouse, {}, press);
                QTest::mouseRelease(BoardGrid(), mouse, {}, release);
            } else {
                static const QKeyCombination keys[] = {
                    Qt::Key_Escape, Qt::Key_Return, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                    Qt::Key_Space, Qt::ControlModifier | Qt::Key_Z, Qt::ControlModifier | Qt::Key_Y,
                    Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z};
                const QKeyCombination key = keys[below(int(std::size(keys)))];
                // Holds because the keys with a modifier in the list are just the undo and redo
                // ones. Another modified key added there would be wrongly held to their rules.
                undoOrRedo = key.keyboardModifiers() != Qt::NoModifier;
                log << QStringLiteral("%1: key %2").arg(e).arg(key.toCombined(), 0, 16);
                // An earlier click or dialog may have moved the focus.
                BoardGrid()->setFocus();
                QTest::keyClick(BoardGrid(), key.key(), key.keyboardModifiers());
            }
            Settle();

            // The invariants that hold after every event.
            const int n = Shown().N;
            // Read again after each event, since the net size can change during the run.
            check(n >= MinNetSize && n <= MaxNetSize, "net size out of range");
            // Relies on gsPlayingOwn being the highest state; one added after it would fail here.
            check(Shown().GameState <= gsPlayingOwn, "unknown game state");
            check(BoardGrid()->ColCount() == n + 2 && BoardGrid()->RowCount() == n + 2, "board not sized for the net size");
            check(SolutionGrid()->ColCount() == n && SolutionGrid()->RowCount() == n, "solution not sized for the net size");
            // Cells are 30 pixels square, so size 6 gives 8 x 30 = 240 pixels each way.
            check(BoardGrid()->size() == QSize((n + 2) * 30, (n + 2) * 30), "board's pixel size");
            // isVisibleTo asks whether the button would show if the window did, so the check also
            // holds while the window is closed.
            check(Button("bbOK")->isVisibleTo(&w) == (Shown().GameState == gsDesigning), "design button shown outside design");
            check(Shown().GameState != gsDesigning || Button("bbOK")->isEnabled() == Rules::DesignHasBall(Shown()),
                  "design button enabled without a ball, or disabled with one");
            for (int c = 1; c <= n; ++c) {
                for (int r = 1; r <= n; ++r) {
                    const QString cell = BoardGrid()->Cell(c, r);
                    check(cell == QLatin1String("T") || cell == QLatin1String("F") || cell == QLatin1String("V")
                              || cell.isEmpty(), "inner cell code");
                }
                // The marks stand in column n + 1 and row n + 1; c runs down the one and along the
                // other.
                for (const QString &mark : {BoardGrid()->Cell(n + 1, c), BoardGrid()->Cell(c, n + 1)})
                    check(mark == QLatin1String("H") || mark == QLatin1String("F") || mark.isEmpty(), "mark cell code");
            }
            if (Shown().GameState == gsDesigning) {
                for (int i = 1; i <= n; ++i)
                    check(Shown().RowTargets[i] == Notation::RowBalls(Shown().Board, n, i)
                              && Shown().ColTargets[i] == Notation::ColBalls(Shown().Board, n, i),
                          "design targets differ from the ball counts");
            }
            // A moved generator state shows that a puzzle was made, whichever event led to it, so
            // the events need not report it.
            if (Shown().Random.RandomState != randomState) {
                // A puzzle was generated: its targets and its solution.
                randomState = Shown().Random.RandomState;
                int rows = 0;
                int cols = 0;
                for (int i = 1; i <= n; ++i) {
                    // No row or column of a generated puzzle may be empty or full.
                    check(Shown().RowTargets[i] >= 1 && Shown().RowTargets[i] <= n - 1 && Shown().ColTargets[i] >= 1
                              && Shown().ColTargets[i] <= n - 1, "generated target out of 1..N-1");
                    rows += Shown().RowTargets[i];
                    cols += Shown().ColTargets[i];
                    int rowBalls = 0;
                    int colBalls = 0;
                    for (int j = 1; j <= n; ++j) {
                        // One pass counts both ways: row i with j as the column, then column i
                        // with j as the row. Cell takes the column first and counts from 0.
                        rowBalls += SolutionGrid()->Cell(j - 1, i - 1) == QLatin1String("T");
                        colBalls += SolutionGrid()->Cell(i - 1, j - 1) == QLatin1String("T");
                    }
                    check(rowBalls == Shown().RowTargets[i] && colBalls == Shown().ColTargets[i], "solution misses the targets");
                }
                // Every ball lies in one row and one column, so both sums must give the same
                // total. By the formula in the message, size 6 gives 18 + 1 = 19 and size 7 gives
                // 24 + 1 = 25.
                check(rows == BallTotal(n) && cols == BallTotal(n), "generated targets do not sum to N x N div 2 + 1");
            }
            if (undoOrRedo) {
                check(Shown().GameState == stateBefore, "an undo or a redo changed the game state");
                // Outside gsIdle an undo or a redo may change the board, so there the board is not
                // compared.
                check(stateBefore != gsIdle || Notation::Whole(Shown().Board) == boardBefore,
                      "an undo or a redo changed the board in gsIdle");
                // Must come before the loop below, which overwrites the previous counters.
                for (int s = MinNetSize; s <= MaxNetSize; ++s)
                    check(Shown().SizeStats[s] == previous[s], "an undo or a redo changed a counter");
            }
            for (int s = MinNetSize; s <= MaxNetSize; ++s) {
                check(Shown().SizeStats[s].Given >= previous[s].Given && Shown().SizeStats[s].Solved >= previous[s].Solved
                          && Shown().SizeStats[s].Seen >= previous[s].Seen, "a counter went down");
                check(Shown().SizeStats[s].Solved <= Shown().SizeStats[s].Given && Shown().SizeStats[s].Seen <= Shown().SizeStats[s].Given,
                      "solved or seen above given");
                // Stored after the comparisons, so that the next event is measured against this
                // one.
                previous[s] = Shown().SizeStats[s];
            }
            // Dialogs show only while one of them waits for its answer, a few at most (a message
            // over the name prompt over the statistics).
            const int shown = ShownDialogs(w);
            check(shown == 0 || QApplication::activeModalWidget(), "a dialog's window is left on the screen");
            // The second half also counts hidden windows, so it finds dialogs that were closed but
            // never deleted.
            check(shown <= 3 && int(QApplication::topLevelWidgets().size()) <= topLevels + 3, "dialog windows pile up");
        }

        // Copied now because the game is gone after the reset below, and the closing line still
        // needs the numbers.
        const SizeStat counted = Shown().SizeStats[size];
        // Nothing outlives the window, whatever dialog is still open.
        log << QStringLiteral("end: the window destroyed with %1 open")
                   .arg(QApplication::activeModalWidget() ? QApplication::activeModalWidget()->windowTitle()
                                                          : QStringLiteral("nothing"));
        // From here on w and the button pointers are dangling and must not be used.
        game.reset();
        // Hidden dialogs count here as well, since none may be left at all.
        for (QWidget *top : QApplication::topLevelWidgets())
            check(!qobject_cast<QDialog *>(top), "a dialog outlived its window");

        if (!failure.isEmpty()) {
            // Printed before QFAIL, which returns from the function. The line after this block is
            // therefore reached by passing runs alone.
            qInfo().noquote() << "soak failed with seed" << seed << "after these events:\n" << log.lines.join(u'\n');
            QFAIL(qPrintable(QStringLiteral("%1 (seed %2)").arg(failure).arg(seed)));
        }
        // The counters are those of the size the run began with; puzzles played after a change of
        // size are not in them.
        qInfo("soak of size %d: %d events, seed %u, given %d, solved %d, seen %d", size, events, seed,
              counted.Given, counted.Solved, counted.Seen);
    }
};

int main(int argc, char *argv[])
{
    // Qt Test reads its limit once, before the first test function: 100 ms an event, 5 minutes at
    // least. It only guards against a hang; a sanitizer build under load takes about a tenth of it.
    const qint64 limitMs = std::max<qint64>(300000, qint64(EnvInt("RUNDFANG_SOAK_EVENTS", 2000)) * 100);
    // A limit set by the caller is kept.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limitMs));
    QApplication app(argc, argv);
    TestSoak soak;
    return QTest::qExec(&soak, argc, argv);
}
#include "tst_soak.moc"
