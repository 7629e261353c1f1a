// The printer setup and Qt's own dialogs in Danish: the setup chooses a printer or a PDF file and
// prints nothing.
#include "support/gamefixture.h"
#include "support/modalanswers.h"
#include "support/pdfprinter.h"

#include "platform/currentprinter.h"
#include "platform/translation.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

// Opens the printer setup on a printer the test owns and checks what the dialog leaves in it, then
// checks the pixel width of a page. The Danish translation goes in before the other tests run,
// since the cancelling test finds its button by the Danish text. The two dialog tests first make a
// printer, then put it in place of the program's current one through PrinterForTesting, queue an
// answer and wait for CurrentPrinter::Setup to finish. The page width test needs no dialog and
// passes its printer straight to CurrentPrinter::PageWidth.
class TestPrinterSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(InstallDanishTranslation(*QCoreApplication::instance()));
    }

    void danishButtons()
    {
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // The button text may carry an ampersand marking its access key, so that is removed before
        // comparing.
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Annuller"));
    }

    void setupChoosesPdfFile()
    {
        // The answer finds fields by their object names in Qt's own dialog, which a native print
        // dialog does not have.
        SKIP_WITH_NATIVE_PRINT_DIALOG();
        QTemporaryDir folder;
        const auto none = MakeNoPrinter(false);
        QPrinter &printer = *none;
        // Declared after the printer it points to, so it is destroyed first and never holds a
        // dangling pointer.
        const CurrentPrinter::PrinterForTesting substitute(&printer);
        const QString file = folder.filePath(QStringLiteral("valgt.pdf"));

        QString offered;
        QString okText;
        ModalAnswers answers;
        answers.Then([&](QWidget *dialog) {
            QVERIFY(qobject_cast<QPrintDialog *>(dialog));
            // "Print to File (PDF)" is the last entry of the printer list, also with no printer.
            auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
            QVERIFY(printers);
            printers->setCurrentIndex(printers->count() - 1);
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
            QVERIFY(edit);
            // Read before the next line replaces it, since the suggested name is compared after
            // the dialog has closed.
            offered = edit->text();
            edit->setText(file);
            for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>())
                if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
                    okText = ok->text();
            qobject_cast<QDialog *>(dialog)->accept();
        });
        answers.Await<void>([](auto reply) { CurrentPrinter::Setup(nullptr, reply); });
        QVERIFY(!answers.Unanswered());
        QCOMPARE(offered, CurrentPrinter::DefaultPdfFileName());
        QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("Rundfang.pdf"));
        QVERIFY(QFileInfo(offered).isAbsolute());
        QCOMPARE(offered, QDir::toNativeSeparators(offered));
        QCOMPARE(okText, QStringLiteral("OK"));
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer.outputFileName(), file);
        // A setup prints nothing.
        QVERIFY(!QFile::exists(file));
    }

    void cancelKeepsPrinter()
    {
        SKIP_WITH_NATIVE_PRINT_DIALOG();
        // The name serves as a marker: it must read the same after the setup is cancelled.
        const auto pdf = MakePdfPrinter(QDir::temp().filePath(QStringLiteral("uberoert.pdf")));
        QPrinter &printer = *pdf;
        const CurrentPrinter::PrinterForTesting substitute(&printer);
        ModalAnswers answers;
        answers.Then(Answer::Click(QStringLiteral("Annuller")));
        answers.Await<void>([](auto reply) { CurrentPrinter::Setup(nullptr, reply); });
        QVERIFY(!answers.Unanswered());
        QCOMPARE(printer.outputFileName(), QDir::temp().filePath(QStringLiteral("uberoert.pdf")));
    }

    void pageWidth_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("width");
        // A4 is 595 points wide in Qt: 595 / 72 * 300 gives 2479 whole pixels, and at 600 ppi
        // 4958.
        QTest::newRow("A4 page, 300 ppi") << 300 << true << 2479;
        QTest::newRow("A4 page, 600 ppi") << 600 << true << 4958;
        // A page whose size reads as nothing: an A4 width of 8.27 inch at the resolution.
        QTest::newRow("unreadable page, 300 ppi") << 300 << false << 2481;
        QTest::newRow("unreadable page, 600 ppi") << 600 << false << 4962;
    }

    void pageWidth()
    {
        QFETCH(int, resolution);
        QFETCH(bool, readable);
        QFETCH(int, width);
        QTemporaryDir folder;
        const auto printer = MakePdfPrinter(folder.filePath(QStringLiteral("page.pdf")), resolution);
        if (!readable) {
            // At 600 ppi 0.001 mm is about 0.02 pixel, so the width rounds to 0 at both
            // resolutions.
            printer->setPageSize(QPageSize(QSizeF(0.001, 0.001), QPageSize::Millimeter));
            QCOMPARE(printer->paperRect(QPrinter::DevicePixel).toRect().width(), 0);
        }
        QCOMPARE(CurrentPrinter::PageWidth(*printer), width);
    }
};

QTEST_MAIN(TestPrinterSetup)
#include "tst_printersetup.moc"
