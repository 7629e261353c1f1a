// The printer setup and Qt's own dialogs in Danish: the setup chooses a printer or a PDF file and
// prints nothing.
#include "support/modalanswers.h"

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

class TestPrinterSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(InstallDanishTranslation(*QCoreApplication::instance()));
    }

    void cleanup() { CurrentPrinter::SetPrinterForTesting(nullptr); }

    void danishButtons()
    {
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Annuller"));
    }

    void setupChoosesPdfFile()
    {
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(QString());
        CurrentPrinter::SetPrinterForTesting(&printer);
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
            offered = edit->text();
            edit->setText(file);
            for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>())
                if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
                    okText = ok->text();
            qobject_cast<QDialog *>(dialog)->accept();
        });
        CurrentPrinter::Setup(nullptr);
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
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("uberoert.pdf")));
        CurrentPrinter::SetPrinterForTesting(&printer);
        ModalAnswers answers;
        answers.Then(Answer::Click(QStringLiteral("Annuller")));
        CurrentPrinter::Setup(nullptr);
        QVERIFY(!answers.Unanswered());
        QCOMPARE(printer.outputFileName(), QDir::temp().filePath(QStringLiteral("uberoert.pdf")));
    }

    void pageWidthFallsBackToA4()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(300);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QCOMPARE(CurrentPrinter::PageWidth(printer), 2479);
    }
};

QTEST_MAIN(TestPrinterSetup)
#include "tst_printersetup.moc"
