// The current printer and its setup.
#include "platform/currentprinter.h"

#include "core/printgeometry.h"
#include "platform/browser.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

namespace CurrentPrinter {

namespace {

QPrinter *substitute = nullptr;

// Where a browser's print is made before it is handed over: the page's own memory file system.
QString BrowserPdfPath()
{
    return QDir::temp().filePath(BrowserPdfName);
}

QPrinter &SystemPrinter()
{
    static QPrinter *printer = [] {
        if constexpr (Browser::InBrowser) {
            auto *p = new QPrinter(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setPageSize(QPageSize(QPageSize::A4));
            p->setOutputFileName(BrowserPdfPath());
            return p;
        }
        return new QPrinter(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    }();
    return *printer;
}

// Hands the finished file to the player as a download and forgets it.
bool HandOverPdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    file.close();
    QFile::remove(path);
    if (content.isEmpty())
        return false;
    QFileDialog::saveFileContent(content, BrowserPdfName);
    return true;
}

}

QPrinter &Printer()
{
    return substitute ? *substitute : SystemPrinter();
}

void SetPrinterForTesting(QPrinter *printer)
{
    substitute = printer;
}

QString DefaultPdfFileName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // Shown to the player, so in the system's own notation (backslashes on Windows).
    return QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("Rundfang.pdf")));
}

Task<> Setup(QWidget *parent)
{
    QPrinter &printer = Printer();
    const Owned<QPrintDialog> dialog(new QPrintDialog(&printer, parent));
    dialog->setWindowTitle(QCoreApplication::translate("CurrentPrinter", "Printer opsætning"));
    // A setup chooses the printer; which pages and how many copies belong to no printout here.
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog's own default file is print.pdf in the working folder; ours is in the documents.
    if (printer.outputFileName().isEmpty()) {
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>(QStringLiteral("filename")))
            edit->setText(DefaultPdfFileName());
    }
    // Accepting sets the printer up; nothing is printed, so the button says so.
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
        if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
            ok->setText(QCoreApplication::translate("CurrentPrinter", "OK"));
    }
    co_await AnswerOf(*dialog);
}

QString FailureMessage()
{
    return QCoreApplication::translate(
        "CurrentPrinter", "Udskriften kunne ikke gennemføres. Vælg en printer under Indstillinger og prøv igen.");
}

bool BeginJob(QPainter &canvas, QPrinter &printer)
{
    // With no printer installed Qt's printer writes a PDF file, and has none to write.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        return false;
    return canvas.begin(&printer);
}

bool EndJob(QPainter &canvas, QPrinter &printer)
{
    const bool ended = canvas.end() && printer.printerState() != QPrinter::Error;
    if constexpr (Browser::InBrowser) {
        if (printer.outputFileName() == BrowserPdfPath())
            return ended && HandOverPdf(BrowserPdfPath());
    }
    return ended;
}

int PageWidth(QPrinter &printer)
{
    return PrintGeometry::PageWidth(printer.paperRect(QPrinter::DevicePixel).toRect().width(), printer.logicalDpiX());
}

}
