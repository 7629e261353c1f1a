// A print that failed for want of a printer is not the end: the way out that the message names
// (Indstillinger, page Printer, the printer setup) leads to a page at the next print, for the
// puzzle and for the statistics, however the settings dialog is closed afterwards.
#include "support/gamefixture.h"
#include "support/modalanswers.h"
#include "support/pdfprinter.h"
#include "support/runprogram.h"

#include "dialogs/Faelles.h"
#include "dialogs/Visstat.h"
#include "platform/currentprinter.h"
#include "platform/picturebutton.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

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

} // namespace

class TestPrintRecovery : public QObject
{
    Q_OBJECT

    // The printer of a machine without one, built as the program builds its own; outlives the
    // fixture, whose reset takes it off.
    std::unique_ptr<QPrinter> noPrinter;
    std::unique_ptr<GameFixture> game;

    // The printout of the row, from its button on: the name prompt comes first.
    void Print(const QString &printout)
    {
        if (printout == QStringLiteral("puzzle"))
            game->window->PrintPuzzle();
        else
            fmStatistik->BitBtn1Click();
    }

private slots:
    void init()
    {
        game = std::make_unique<GameFixture>();
        fmStatistik->SetReport({QStringLiteral("Net  Givet  Løst  Set")});
        game->window->BeginPuzzle(true);
        // As on a machine with no printer, whatever this one has installed: PDF output, no file.
        noPrinter = MakeNoPrinter(true);
        CurrentPrinter::SetPrinterForTesting(noPrinter.get());
    }

    void cleanup()
    {
        game.reset();
        noPrinter.reset();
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
                .Then([](QWidget *dialog) {
                    dialog->findChild<QTabWidget *>()->setCurrentIndex(1);
                    dialog->findChild<PictureButton *>(QStringLiteral("bbPrinterSetup"))->click();
                })
                .Then(ChoosePdfFile(file))
                .Then(closing == QStringLiteral("Escape") ? Answer::Key(Qt::Key_Escape) : Answer::Click(closing));
            game->window->EditSettings();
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
