// The statistics window on the real main window: the report, the window's size and buttons, and
// its printout through the name prompt with the window staying open.
#include "support/gamefixture.h"
#include "support/modalanswers.h"
#include "support/pdfprinter.h"

#include "core/statreport.h"
#include "dialogs/Faelles.h"
#include "dialogs/Visstat.h"
#include "platform/currentprinter.h"
#include "platform/picturebutton.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// What the statistics window shows while it is open.
struct Seen
{
    // What the form's own Lines() returns, kept apart from the memo text so that a test can check
    // that the two agree.
    QStringList lines;
    QString memo;       // the text the memo shows
    QSize size;
    // Real positions are not negative, so -1 left in place shows that the window was never looked
    // at.
    int closeLeft = -1;
    int printLeft = -1;
    QString title;
};

// Builds the answer for one showing of the window: it copies what the window shows into seen, then
// closes it with the close button. A given then replaces that click, so it has to close the window
// itself. The answer holds seen by reference, so the Seen must outlive the showing; then is
// copied.
ModalAnswers::Action Look(Seen &seen, std::function<void(TfmStatistik *)> then = {})
{
    return [&seen, then](QWidget *dialog) {
        auto *form = qobject_cast<TfmStatistik *>(dialog);
        // On a failure QVERIFY returns from this lambda only, before the close click; the test
        // function itself goes on after it.
        QVERIFY(form);
        seen.lines = form->Lines();
        seen.memo = form->meStat->toPlainText();
        seen.size = form->size();
        seen.closeLeft = form->bbClose->x();
        seen.printLeft = form->BitBtn1->x();
        seen.title = form->windowTitle();
        if (then)
            then(form);
        else
            form->bbClose->click();
    };
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    // One folder serves the whole test object and is removed with it, so each output file needs a
    // name of its own.
    QTemporaryDir folder;

private slots:
    // A fresh fixture for every test function, so counters changed by one test do not reach the
    // next.
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    void standardReport()
    {
        // The design-time text of the memo never shows.
        fmStatistik->meStat->setPlainText(QStringLiteral("meStat"));
        Seen seen;
        ModalAnswers answers;
        answers.Then(Look(seen));
        Trigger("acStatistik");
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(seen.title, QStringLiteral("Spil statistik"));
        QCOMPARE(seen.lines, StatReport::Lines(Shown().SizeStats));
        // The memo holds the lines with single newlines between them and none at the end.
        QCOMPARE(seen.memo, seen.lines.join(u'\n'));
        QCOMPARE(seen.lines[3], QStringLiteral("  3 x 3         0            0             0"));
        // The widest line sets the width, at 9 pixels a character plus 8. Here that is the first
        // Danish heading line with 49 characters: 49 * 9 + 8 = 449. A counter line with single
        // digits has only 44.
        QCOMPARE(seen.size, QSize(449, 360));
        // The close button starts 88 pixels from the right edge: 449 - 88 = 361.
        QCOMPARE(seen.closeLeft, 361);
        QCOMPARE(seen.printLeft, 9);
        QVERIFY(!fmStatistik->isVisible());
        QVERIFY(fmStatistik->meStat->isReadOnly());
        // The columns line up only in a fixed-pitch font. Either the requested font says so or the
        // one actually found for it does.
        QVERIFY(fmStatistik->meStat->font().fixedPitch() || QFontInfo(fmStatistik->meStat->font()).fixedPitch());
    }

    void showingTwice()
    {
        // The same window shows both times, so each showing gets its own answers.
        Seen first;
        Seen second;
        {
            ModalAnswers answers;
            answers.Then(Look(first));
            Trigger("acStatistik");
            answers.Settle();
            QVERIFY(!answers.Unanswered());
        }
        // Counters that changed in between show up; the report never doubles.
        Apply(Rules::BeginPuzzle, true);
        // Set, not added: beginning the puzzle has already counted one given for this size, and
        // the report must show exactly 10.
        ChangeGame([&](Game &g) { g.SizeStats[3].Given = 10; });
        {
            ModalAnswers answers;
            answers.Then(Look(second));
            Trigger("acStatistik");
            answers.Settle();
            QVERIFY(!answers.Unanswered());
        }
        // A report appended to the old one would have 24 lines.
        QCOMPARE(first.lines.size(), 12);
        QCOMPARE(second.lines.size(), 12);
        QCOMPARE(second.memo, second.lines.join(u'\n'));
        QCOMPARE(second.lines[3], QStringLiteral("  3 x 3         10            0             0"));
        // The total adds up the sizes, and only 3 x 3 has been counted.
        QCOMPARE(second.lines[11], QStringLiteral("  Total         10            0             0"));
        QCOMPARE(second.size, QSize(449, 360));
    }

    // The window has no cancel button: Escape leaves it shown and modal, and Luk still closes it.
    void escapeLeavesTheWindowOpen()
    {
        bool openAfterEscape = false;
        ModalAnswers answers;
        answers.Then(Answer::Steps({Answer::Key(Qt::Key_Escape), [&openAfterEscape](QWidget *dialog) {
            openAfterEscape = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
            qobject_cast<TfmStatistik *>(dialog)->bbClose->click();
        }}));
        Trigger("acStatistik");
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        // Starts as false, so this also fails if the step after Escape never ran.
        QVERIFY(openAfterEscape);
        QVERIFY(!fmStatistik->isVisible());
    }

    void wideReportWidensWindow()
    {
        // Nine digits in place of one lengthen the 44 characters of the row to 52, past the
        // heading's 49.
        ChangeGame([&](Game &g) { g.SizeStats[5] = {123456789, 0, 0}; });   // 8 more characters: 52
        Seen seen;
        ModalAnswers answers;
        answers.Then(Look(seen));
        Trigger("acStatistik");
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(seen.size, QSize(52 * 9 + 8, 360));
        QCOMPARE(seen.closeLeft, 52 * 9 + 8 - 88);
    }

    void resizing()
    {
        Seen seen;
        QSize enlarged;
        int closeLeft = -1;
        int printLeft = -1;
        ModalAnswers answers;
        answers.Then(Look(seen, [&](TfmStatistik *f) {
            f->resize(700, 500);
            enlarged = f->size();
            closeLeft = f->bbClose->x();
            printLeft = f->BitBtn1->x();
            QCOMPARE(f->Panel1->width(), 700);
            // The memo takes all the room below the top 37 pixels: 37 + 463 = 500.
            QCOMPARE(f->meStat->geometry(), QRect(0, 37, 700, 463));
            f->bbClose->click();
        }));
        Trigger("acStatistik");
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(enlarged, QSize(700, 500));
        // The close button keeps its 88 pixels to the right edge, 700 - 88, while the print button
        // stays at the left.
        QCOMPARE(closeLeft, 612);
        QCOMPARE(printLeft, 9);
    }

    void printFromWindow()
    {
        const auto pdf = MakePdfPrinter(folder.filePath(QStringLiteral("window.pdf")));
        QPrinter &printer = *pdf;
        // Declared after the printer it points to, so it is destroyed first.
        const CurrentPrinter::PrinterForTesting substitute(&printer);

        bool openAfterCancel = false;
        bool openAfterPrint = false;
        ModalAnswers answers;
        // The answers are used in order: the window, the prompt cancelled, the window again, the
        // prompt accepted with an empty name, and the window a last time to close it.
        answers.Then([](QWidget *dialog) { qobject_cast<TfmStatistik *>(dialog)->BitBtn1->click(); })
            .Then(Answer::Click(QStringLiteral("Annullér")))
            .Then([&](QWidget *dialog) {
                // A cancelled prompt prints nothing; the window is still there.
                openAfterCancel = dialog == fmStatistik && !QFile::exists(printer.outputFileName());
                fmStatistik->BitBtn1->click();
            })
            .Then(Answer::EnterName(QString()))
            .Then([&](QWidget *dialog) {
                // The same path was checked as absent after the cancel, so the file can only come
                // from this second attempt.
                openAfterPrint = dialog == fmStatistik && QFile::exists(printer.outputFileName());
                fmStatistik->bbClose->click();
            });
        Trigger("acStatistik");
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(answers.Answered(), 5);
        QVERIFY(openAfterCancel);
        QVERIFY(openAfterPrint);
        // No name: no brackets.
        QCOMPARE(printer.docName(), QStringLiteral("Statistik for Rundfang"));
        // A ninth of the full paper width, margins included, in device pixels; the integer
        // division drops the remainder, so 4960 would give 551.
        QCOMPARE(fmStatistik->PrintX, printer.paperRect(QPrinter::DevicePixel).toRect().width() / 9);
    }

    void printWithoutPrinter()
    {
        // Regression: a job that could not start ended silently.
        const auto printer = MakeNoPrinter(true);
        // Guards the setup: with a printer name or an output file the job could start, and no
        // message would be due.
        QVERIFY(printer->printerName().isEmpty() && printer->outputFileName().isEmpty());
        const CurrentPrinter::PrinterForTesting substitute(printer.get());
        QString message;
        bool stillOpen = false;
        ModalAnswers answers;
        answers.Then([](QWidget *dialog) { qobject_cast<TfmStatistik *>(dialog)->BitBtn1->click(); })
            .Then(Answer::EnterName(QStringLiteral("Ea")))
            .Then([&message](QWidget *dialog) {
                // Read before the click on OK, which ends the message.
                message = DialogText(dialog);
                Answer::Click(QStringLiteral("OK"))(dialog);
            })
            .Then([&stillOpen](QWidget *dialog) {
                stillOpen = dialog == fmStatistik;
                fmStatistik->bbClose->click();
            });
        Trigger("acStatistik");
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        // The window, the name prompt, the message, and the window again.
        QCOMPARE(answers.Answered(), 4);
        QVERIFY2(message.contains(QStringLiteral("Udskriften kunne ikke")), qPrintable(message));
        QVERIFY(stillOpen);
    }
};

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
