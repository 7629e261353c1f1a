// A print that failed is not the end: it is reported, with the system's reason where it gave one,
// and the way out that the message names (Indstillinger, page Printer, the printer setup) leads to
// a page at the next print, for the puzzle and for the statistics, however the settings dialog is
// closed afterwards.
#include "support/gamefixture.h"
#include "support/modalanswers.h"
#include "support/pdfprinter.h"
#include "support/runprogram.h"

#include "dialogs/Faelles.h"
#include "dialogs/Visstat.h"
#include "platform/currentprinter.h"
#include "platform/picturebutton.h"
#include "platform/translation.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <optional>

Q_DECLARE_METATYPE(Language)

namespace {

// The setup's print dialog answered as a player would: "Print to File (PDF)", the last entry of the
// printer list also when there is no printer, into file.
ModalAnswers::Action ChoosePdfFile(const QString &file)
{
    return [file](QWidget *dialog) {
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        if (!qobject_cast<QPrintDialog *>(dialog) || !printers || !edit) {
            qWarning("not the print dialog: '%s'", qPrintable(dialog->windowTitle()));
            dialog->close();
            return;
        }
        printers->setCurrentIndex(printers->count() - 1);
        edit->setText(file);
        qobject_cast<QDialog *>(dialog)->accept();
    };
}

const QString Failure = QStringLiteral(
    "Udskriften kunne ikke gennemføres. Vælg en printer under Indstillinger og prøv igen.");
const QString FailureInEnglish = QStringLiteral(
    "The printout could not be completed. Choose a printer under Settings and try again.");

} // namespace

class TestPrintRecovery : public QObject
{
    Q_OBJECT

    // The printer of a machine without one, built as the program builds its own, in place of the
    // current printer from init to cleanup.
    std::unique_ptr<QPrinter> noPrinter;
    std::optional<CurrentPrinter::PrinterForTesting> noPrinterInPlace;
    std::unique_ptr<GameFixture> game;
    // A printer on a real print queue, and the queue's name.
    std::unique_ptr<QPrinter> systemPrinter;
    QString systemQueue;

    // The printout of the row, from its button on: the name prompt comes first.
    void Print(const QString &printout)
    {
        if (printout == QStringLiteral("puzzle"))
            Trigger("acPrint");
        else
            fmStatistik->BitBtn1Click();
    }

    // The windows as start-up makes them (in the language in force), a puzzle in play.
    void Start()
    {
        game.reset();
        game = std::make_unique<GameFixture>();
        fmStatistik->SetReport({QStringLiteral("Net  Givet  Løst  Set")});
        Apply(Rules::BeginPuzzle, true);
    }

    // The message that the printout's command ends with, answered as a player would; a picture of
    // it is saved as shot when that is not empty.
    void ShownFailure(const QString &printout, QString &message, const QString &shot = QString())
    {
        ModalAnswers answers;
        answers.Then(Answer::EnterName(QStringLiteral("Ea"))).Then([&message, shot](QWidget *dialog) {
            message = MessageOf(dialog);
            if (!shot.isEmpty())
                dialog->grab().save(shot);
            Answer::Click(QStringLiteral("OK"))(dialog);
        });
        Print(printout);
        answers.Settle();
        QVERIFY2(!answers.Unanswered(), "a dialog was left waiting");
        QVERIFY2(answers.Pending() == 0, "no message after the name prompt: the failure went unreported");
    }

private slots:
    void init()
    {
        Start();
        // As on a machine with no printer, whatever this one has installed: PDF output, no file.
        noPrinter = MakeNoPrinter(true);
        noPrinterInPlace.emplace(noPrinter.get());
    }

    void cleanup()
    {
        game.reset();
        noPrinterInPlace.reset();
        noPrinter.reset();
        InstallTranslation(*QCoreApplication::instance(), Language::Danish);
    }

    // Regression: a PDF file cut short by a full disk (here /dev/full, which takes the file and
    // refuses every byte) was reported as printed, without a word; a file that could not be
    // opened was reported without the system's reason.
    void fileFailureGivesTheReason_data()
    {
        QTest::addColumn<QString>("printout");
        QTest::addColumn<QString>("file");          // empty: in a folder that does not exist
        QTest::addColumn<QString>("reason");        // the reason's words after the file's name
        for (const QString &printout : {QStringLiteral("puzzle"), QStringLiteral("statistics")}) {
            QTest::addRow("%s, disk full", qPrintable(printout))
                << printout << QStringLiteral("/dev/full") << QStringLiteral(" blev ikke skrevet færdig.");
            QTest::addRow("%s, no such folder", qPrintable(printout))
                << printout << QString() << QStringLiteral(" kunne ikke åbnes: ");
        }
    }

    void fileFailureGivesTheReason()
    {
        QFETCH(QString, printout);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        if (file.isEmpty())
            file = folder.filePath(QStringLiteral("findes-ikke/side.pdf"));
        else if (!QFile::exists(file))
            QSKIP("this system has no full device");
        const auto printer = MakePdfPrinter(file);
        const CurrentPrinter::PrinterForTesting substitute(printer.get());

        QString message;
        ShownFailure(printout, message);
        if (QTest::currentTestFailed())
            return;
        const QString prefix = Failure + QStringLiteral("\n\nÅrsag: ") + QDir::toNativeSeparators(file) + reason;
        QVERIFY2(message.startsWith(prefix), qPrintable(message));
        // After "could not be opened: " the system's own words follow.
        QVERIFY2(message.size() > prefix.size() || reason.endsWith(u'.'), qPrintable(message));
        QCOMPARE(CurrentPrinter::FailureMessage(), message);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("findes-ikke"))));
    }

    // Regression: a job that CUPS refused, on a queue that accepts no jobs or on one deleted while
    // the game runs, vanished without a word: Qt drops CUPS's answer. Needs a real scheduler:
    // tools/cups_run.sh (the suite's printing/tst_printrecovery_cups) and tools/cups_print_check.sh
    // name a queue that refuses jobs (RUNDFANG_REFUSING_QUEUE) and one that the test deletes
    // (RUNDFANG_DELETED_QUEUE); the print check also where to put pictures of the messages.
    void refusedBySystem_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<Language>("language");
        const QString refusing = qEnvironmentVariable("RUNDFANG_REFUSING_QUEUE");
        const QString deleted = qEnvironmentVariable("RUNDFANG_DELETED_QUEUE");
        QTest::newRow("refusing queue, Danish") << refusing << false << Language::Danish;
        QTest::newRow("refusing queue, English") << refusing << false << Language::English;
        QTest::newRow("deleted queue, Danish") << deleted << true << Language::Danish;
        QTest::newRow("deleted queue, English") << deleted << true << Language::English;
    }

    void refusedBySystem()
    {
        QFETCH(QString, queue);
        QFETCH(bool, deleted);
        QFETCH(Language, language);
        if (queue.isEmpty())
            QSKIP("only with a real print queue: printing/tst_printrecovery_cups runs it");
        QVERIFY(InstallTranslation(*QCoreApplication::instance(), language));
        Start();
        // The deleted queue's printer, made while the queue was there, serves both of its rows.
        if (systemQueue != queue) {
            const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
            QVERIFY2(!info.isNull(), qPrintable(queue));
            systemPrinter = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            systemQueue = queue;
        }
        // Deleted after the game has chosen it, as when the queue goes while the game runs.
        if (deleted)
            RunProgram(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
        QVERIFY(QPrinterInfo::printerInfo(queue).isNull() == deleted);
        const CurrentPrinter::PrinterForTesting substitute(systemPrinter.get());

        const QString out = qEnvironmentVariable("RUNDFANG_PRINT_CHECK_OUT");
        const QString base = language == Language::English ? FailureInEnglish : Failure;
        const QString label = language == Language::English ? QStringLiteral("Reason: ") : QStringLiteral("Årsag: ");
        for (const QString &printout : {QStringLiteral("puzzle"), QStringLiteral("statistics")}) {
            QString message;
            const QString shot = out.isEmpty() || printout != QStringLiteral("puzzle")
                                     ? QString()
                                     : QDir(out).filePath(QStringLiteral("refused-%1-%2.png")
                                                              .arg(deleted ? "deleted" : "refusing",
                                                                   language == Language::English ? "en" : "da"));
            ShownFailure(printout, message, shot);
            if (QTest::currentTestFailed())
                return;
            qInfo("%s: %s", qPrintable(printout), qPrintable(message));
            QVERIFY2(message.startsWith(base + QStringLiteral("\n\n") + label), qPrintable(message));
            QVERIFY2(message.size() > base.size() + 2 + label.size(), qPrintable(message));
            // The reason names the queue: CUPS's for one that accepts no jobs, ours for one that is gone.
            QVERIFY2(message.contains(queue), qPrintable(message));
        }
    }

    void setupAfterAFailurePrintsThePage_data()
    {
        QTest::addColumn<QString>("printout");
        QTest::addColumn<QString>("closing");       // how the settings dialog is closed
        QTest::addColumn<QString>("title");         // the page's title
        for (const QString &printout : {QStringLiteral("puzzle"), QStringLiteral("statistics")}) {
            const QString title = printout == QStringLiteral("puzzle") ? QStringLiteral("Rundfang (Ea)")
                                                                      : QStringLiteral("Statistik for Rundfang (Ea)");
            for (const QString &closing : {QStringLiteral("OK"), QStringLiteral("Fortryd"), QStringLiteral("Escape")})
                QTest::addRow("%s, settings closed by %s", qPrintable(printout), qPrintable(closing))
                    << printout << closing << title;
        }
    }

    void setupAfterAFailurePrintsThePage()
    {
        SKIP_WITH_NATIVE_PRINT_DIALOG();
        SKIP_WITHOUT_PROGRAM("pdftotext");
        QFETCH(QString, printout);
        QFETCH(QString, closing);
        QFETCH(QString, title);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("side.pdf"));

        // 1. No printer: the print fails with the message that names the way out.
        QString failure;
        {
            ModalAnswers answers;
            answers.Then(Answer::EnterName(QStringLiteral("Ea"))).Then([&failure](QWidget *dialog) {
                failure = MessageOf(dialog);
                Answer::Click(QStringLiteral("OK"))(dialog);
            });
            Print(printout);
            answers.Settle();
            QVERIFY(!answers.Unanswered());
            QCOMPARE(answers.Pending(), 0);
        }
        QCOMPARE(failure, CurrentPrinter::FailureMessage());

        // 2. Indstillinger, page Printer, "Printer indstilling": printing to a PDF file.
        {
            ModalAnswers answers;
            answers
                .Then(Answer::Click(QStringLiteral("Ja")))     // "Indstillinger?" during the puzzle
                .Then([](QWidget *dialog) {
                    dialog->findChild<QTabWidget *>()->setCurrentIndex(1);
                    dialog->findChild<PictureButton *>(QStringLiteral("bbPrinterSetup"))->click();
                })
                .Then(ChoosePdfFile(file))
                .Then(closing == QStringLiteral("Escape") ? Answer::Key(Qt::Key_Escape) : Answer::Click(closing));
            Trigger("acIndstil");
            answers.Settle();
            QVERIFY(!answers.Unanswered());
            QCOMPARE(answers.Pending(), 0);
        }
        QVERIFY(!QFile::exists(file));      // the setup prints nothing

        // 3. The next print writes the page, with no message.
        {
            ModalAnswers answers;
            answers.Then(Answer::EnterName(QStringLiteral("Ea")));
            Print(printout);
            answers.Settle();
            QVERIFY2(!answers.Unanswered(), "a dialog after the name prompt: the print failed again");
            QCOMPARE(answers.Answered(), 1);
        }
        QVERIFY(QFile::exists(file));
        const QString info = RunProgram(QStringLiteral("pdfinfo"), {file});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        const QString text = RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY2(text.contains(title), qPrintable(text));
    }
};

QTEST_MAIN(TestPrintRecovery)
#include "tst_printrecovery.moc"
