// What a player can type or cause that is not good input, end to end through the main window:
// each case ends in its documented correction or a clear Danish message, never a crash, and the
// game in progress is kept.
#include "support/gamefixture.h"
#include "support/modalanswers.h"
#include "support/pdfprinter.h"
#include "support/typing.h"

#include "dialogs/Faelles.h"
#include "dialogs/Navn.h"
#include "dialogs/Visstat.h"
#include "platform/currentprinter.h"
#include "platform/helpviewer.h"
#include "platform/picturebutton.h"
#include "platform/spinedit.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

} // namespace

// Drives the real main window through its buttons and commands while queued answers stand in for
// the player in each dialog. A test queues its answers first, then issues the command and lets the
// queue settle. It then checks that no dialog went unanswered before it looks at the game, the
// message or the printed file. The data methods supply the rows, and the window is built anew for
// each row, so no row depends on an earlier one.
class TestBadInput : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    // Lives as long as the test object, unlike the game, so a file printed by one row is still
    // there in the next.
    QTemporaryDir dir;

private slots:
    // Qt Test calls this before every data row, not just once per test method.
    void init()
    {
        game = std::make_unique<GameFixture>();
        game->window->show();
    }

    // Also runs after a failed check. Without it, init would build the next fixture while the old
    // one still existed, since the assignment destroys the old one last.
    void cleanup() { game.reset(); }

    // Text that is no number leaves size 3 in force and stays in the box, as "-" does. A number
    // out of range is moved to the nearest limit and the box is rewritten: 0 becomes 3 and 12
    // becomes 9.
    void sizeTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("size");          // NetSize after OK
        QTest::addColumn<QString>("box");       // what the box shows after OK
        const QString point = QLocale().decimalPoint();
        QTest::newRow("empty") << "" << 3 << "";
        QTest::newRow("minus") << "-" << 3 << "-";
        QTest::newRow("plus") << "+" << 3 << "+";
        QTest::newRow("zero") << "0" << 3 << "3";
        QTest::newRow("twelve") << "12" << 9 << "9";
        QTest::newRow("letters") << "abc" << 3 << "";
        // Twenty nines exceed even an unsigned 64-bit integer, so this row shows that overflow
        // ends at the upper limit; the negative row below must end at the lower one.
        QTest::newRow("twenty digits") << "99999999999999999999" << 9 << "9";
        QTest::newRow("negative twenty digits") << "-99999999999999999999" << 3 << "3";
        QTest::newRow("decimal") << QStringLiteral("4%15").arg(point) << 3 << QStringLiteral("4%15").arg(point);
        QTest::newRow("letters among digits") << "7x" << 7 << "7";
    }

    void sizeTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, size);
        QFETCH(QString, box);
        ModalAnswers answers;
        answers.Then([typed](QWidget *dialog) {
            auto *spin = dialog->findChild<SpinEdit *>();
            spin->setFocus();
            spin->selectAll();
            // Empties the box first, so that the typed text is all it can hold; the empty row
            // types nothing more and presses OK on the blank box.
            QTest::keyClick(spin, Qt::Key_Delete);
            TypeText(spin, typed);
            Answer::Click(QStringLiteral("OK"))(dialog);
        });
        Button("bbIndstil")->click();
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(Shown().N, size);
        QCOMPARE(fmIndstil->findChild<SpinEdit *>()->text(), box);
        // The board grid has two columns more than the size and the solution grid has none extra:
        // size 9 gives 11 and 9.
        QCOMPARE(BoardGrid()->ColCount(), size + 2);
        QCOMPARE(SolutionGrid()->ColCount(), size);
        Button("bbBegynd")->click();        // and the game goes on at that size
        QCOMPARE(Shown().GameState, gsPlaying);
        QCOMPARE(Shown().SizeStats[size].Given, 1);
    }

    // These names go in through setText rather than key by key, so rows may hold characters that
    // no key event here would produce.
    void nameTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << "   ";
        QTest::newRow("ten thousand characters") << QString(10000, u'n');
        QTest::newRow("non-Latin letters") << "Ἀλέξανδρος 李小龍 Ёжик";
        QTest::newRow("right to left") << "שלום עליכם مرحبا";
        QTest::newRow("control characters") << QStringLiteral("a\tb\u0001c\u001bd");
    }

    // Each name is kept exactly as it stands in the box and both pages print.
    void nameTyped()
    {
        QFETCH(QString, name);
        Apply(Rules::BeginPuzzle, true);
        game->Click(1, 1);
        const QString board = game->Board();
        const auto pdf = MakePdfPrinter(dir.filePath(QStringLiteral("name.pdf")), 150);
        // Declared after the printer it points to, so it is destroyed before the printer is.
        const CurrentPrinter::PrinterForTesting substitute(pdf.get());

        QString kept;
        auto enterName = [name, &kept](QWidget *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>();
            edit->setText(name);    // as pasted
            // Read back because a line edit may hold less than it was given, for instance when its
            // maximum length cuts the text. The stored name is compared with this, not with the
            // row's text.
            kept = edit->text();
            Answer::Click(QStringLiteral("OK"))(dialog);
        };
        ModalAnswers answers;
        answers.Then(enterName);
        QFile::remove(pdf->outputFileName());
        Button("bbPrint")->click();
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(PlayerName, kept);
        QVERIFY(QFileInfo(pdf->outputFileName()).size() > 0);

        // Printing from the statistics asks for the name on top of the open statistics dialog,
        // which must then be closed by its own button; hence three answers in this order.
        answers.Then(Answer::Click(QStringLiteral("Udskriv"))).Then(enterName).Then(Answer::Click(QStringLiteral("Luk")));
        // Both jobs write to the same file name, so without this the puzzle's file would pass for
        // the statistics' output.
        QFile::remove(pdf->outputFileName());
        Button("bbStatistik")->click();
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        // Zero shows that all three dialogs did appear; an answer left over would mean that one
        // never opened.
        QCOMPARE(answers.Pending(), 0);
        QVERIFY(QFileInfo(pdf->outputFileName()).size() > 0);

        QCOMPARE(Shown().GameState, gsPlaying);
        QCOMPARE(game->Board(), board);
    }

    void printingThatCannotHappen_data()
    {
        // Empty: a printer with no name and no file; else a file in the test's folder.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("statistics");
        QTest::newRow("no printer, puzzle") << "" << false;
        QTest::newRow("no printer, statistics") << "" << true;
        // The parent folder is never created, so the PDF file cannot be opened for writing.
        QTest::newRow("refused job, puzzle") << "missing-folder/rundfang.pdf" << false;
        QTest::newRow("refused job, statistics") << "missing-folder/rundfang.pdf" << true;
    }

    void printingThatCannotHappen()
    {
        QFETCH(QString, file);
        QFETCH(bool, statistics);
        Apply(Rules::BeginPuzzle, true);
        game->Click(2, 2);
        const QString board = game->Board();
        // Whatever a job that cannot happen might leave behind, it would land in the folder.
        QTemporaryDir folder;
        // The old path is captured before the change below and restored on every exit, a failed
        // check included. As the guard is declared after the folder, it runs first, and the folder
        // is no longer the current one when it is removed.
        const auto back = qScopeGuard([path = QDir::currentPath()] { QDir::setCurrent(path); });
        QVERIFY(QDir::setCurrent(folder.path()));
        const auto printer = MakeNoPrinter(true);
        // The empty rows must skip the call altogether, since setting an empty name is not the
        // same as setting none.
        if (!file.isEmpty())
            printer->setOutputFileName(folder.filePath(file));
        const CurrentPrinter::PrinterForTesting substitute(printer.get());

        QString message;
        QString title;
        auto readMessage = [&message, &title](QWidget *dialog) {
            message = MessageOf(dialog);
            title = dialog->windowTitle();
            Answer::Click(QStringLiteral("OK"))(dialog);
        };
        ModalAnswers answers;
        if (statistics) {
            // The failure message comes up after the name prompt and over the statistics, so it is
            // read third and the statistics are closed last.
            answers.Then(Answer::Click(QStringLiteral("Udskriv"))).Then(Answer::Click(QStringLiteral("OK")))
                .Then(readMessage).Then(Answer::Click(QStringLiteral("Luk")));
            Button("bbStatistik")->click();
        } else {
            answers.Then(Answer::Click(QStringLiteral("OK"))).Then(readMessage);
            Button("bbPrint")->click();
        }
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(title, QStringLiteral("Fejl"));
        QCOMPARE(message, CurrentPrinter::FailureMessage());
        // Covers the refused job too: neither a file nor the missing subfolder may have been
        // created.
        QVERIFY(QDir(folder.path()).isEmpty());
        QCOMPARE(Shown().GameState, gsPlaying);
        QCOMPARE(game->Board(), board);     // FFF/FTF/FFF on targets 212|122
        Button("bbCheck")->click();     // the game goes on
        // The single ball in the middle gives row counts 0, 1, 0 against targets 2, 1, 2, so only
        // row 2 is marked. The column counts 0, 1, 0 miss 1, 2, 2 everywhere.
        QCOMPARE(game->Marks(), QStringLiteral(".H.|..."));
    }

    void helpTextMissing()
    {
        QString message;
        ModalAnswers answers;
        answers.Then([&message](QWidget *dialog) {
            message = MessageOf(dialog);
            Answer::Click(QStringLiteral("OK"))(dialog);
        });
        // Replaced before the command is triggered; the expected message must quote this very
        // name.
        HelpFileName = QStringLiteral("MANGLER.HLP");
        Command("Vejledning1")->trigger();
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(message, QStringLiteral("Hjælpefilen MANGLER.HLP kunne ikke findes."));
        QVERIFY(game->window->isVisible());
    }
};

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
