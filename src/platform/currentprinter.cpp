// The current printer and its setup.
#include "platform/currentprinter.h"

#include "core/printgeometry.h"
#include "platform/asking.h"
#include "platform/browser.h"
#include "platform/windowplacement.h"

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

#include <algorithm>
#include <utility>

// Qt hands a job on a system printer to CUPS on these systems.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_WASM)
#define RUNDFANG_CUPS_JOBS 1
#include <QLibrary>
#endif

namespace CurrentPrinter {

namespace {

QPrinter *substitute = nullptr;

// What the system said when the last job failed; empty when it said nothing or the job went well.
QString failureReason;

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

// A PDF file ends with its end mark. Qt reports no error in writing one, so a file cut short (a full
// disk) or never written shows only here.
bool IsWholePdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 5)
        return false;
    file.seek(std::max<qint64>(0, file.size() - 32));
    return file.readAll().contains("%%EOF");
}

// Why the file that a job could not start on cannot be written, in the system's words. Opened as
// the job would have opened it, but without cutting it short; a file made by this is removed.
QString FileRefusal(const QString &path)
{
    QFile file(path);
    const bool existed = file.exists();
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.close();
        if (!existed && file.size() == 0)
            file.remove();
        return {};
    }
    return QCoreApplication::translate("CurrentPrinter", "%1 kunne ikke åbnes: %2")
        .arg(QDir::toNativeSeparators(path), file.errorString());
}

// Qt hands a job on a system printer to CUPS and drops CUPS's answer. libcups, which Qt's CUPS
// support has loaded, keeps the answer to the last request of each thread: the job's own. Its
// message is the scheduler's, in the player's language where the scheduler has it.
QString CupsRefusal()
{
#ifdef RUNDFANG_CUPS_JOBS
    QLibrary cups(QStringLiteral("cups"), 2);
    const auto status = reinterpret_cast<int (*)()>(cups.resolve("cupsLastError"));
    const auto message = reinterpret_cast<const char *(*)()>(cups.resolve("cupsLastErrorString"));
    // From 0x0400 on IPP's statuses are the client's and the server's errors.
    constexpr int FirstError = 0x0400;
    if (!status || status() < FirstError)
        return {};
    const char *text = message ? message() : nullptr;
    if (text && *text)
        return QString::fromLocal8Bit(text);
    return QStringLiteral("IPP 0x%1").arg(status(), 4, 16, QLatin1Char('0'));
#else
    return {};
#endif
}

}

QPrinter &Printer()
{
    return substitute ? *substitute : SystemPrinter();
}

PrinterForTesting::PrinterForTesting(QPrinter *printer)
    : m_before(std::exchange(substitute, printer))
{
}

PrinterForTesting::~PrinterForTesting()
{
    substitute = m_before;
}

QString DefaultPdfFileName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // Shown to the player, so in the system's own notation (backslashes on Windows).
    return QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("Rundfang.pdf")));
}

void Setup(QWidget *parent, std::function<void()> closed)
{
    QPrinter &printer = Printer();
    auto *dialog = new QPrintDialog(&printer, parent);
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
    Placement::KeepPlaced(dialog);
    Ask(dialog, parent, [dialog, closed](int) {
        delete dialog;
        if (closed)
            closed();
    });
}

QString FailureMessage()
{
    const QString message = QCoreApplication::translate(
        "CurrentPrinter", "Udskriften kunne ikke gennemføres. Vælg en printer under Indstillinger og prøv igen.");
    if (failureReason.isEmpty())
        return message;
    return message + QStringLiteral("\n\n")
           + QCoreApplication::translate("CurrentPrinter", "Årsag: %1").arg(failureReason);
}

bool BeginJob(QPainter &canvas, QPrinter &printer)
{
    failureReason.clear();
    // With no printer installed Qt's printer writes a PDF file, and has none to write.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        return false;
    if (canvas.begin(&printer))
        return true;
    if (!printer.outputFileName().isEmpty())
        failureReason = FileRefusal(printer.outputFileName());
    return false;
}

bool PrintPage(QPrinter &printer, const QString &docName, const std::function<void(QPainter &)> &paint)
{
    printer.setDocName(docName);
    QPainter canvas;
    if (!BeginJob(canvas, printer))
        return false;
    paint(canvas);
    return EndJob(canvas, printer);
}

bool EndJob(QPainter &canvas, QPrinter &printer)
{
    bool ended = canvas.end() && printer.printerState() != QPrinter::Error;
    if (ended && printer.outputFormat() == QPrinter::PdfFormat && !IsWholePdf(printer.outputFileName())) {
        failureReason = QCoreApplication::translate("CurrentPrinter", "%1 blev ikke skrevet færdig.")
                            .arg(QDir::toNativeSeparators(printer.outputFileName()));
        ended = false;
    }
    if (ended && printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty()) {
        failureReason = CupsRefusal();
        ended = failureReason.isEmpty();
        // CUPS's own words for a queue that has gone are those of a missing file.
        if (!ended && QPrinterInfo::printerInfo(printer.printerName()).isNull())
            failureReason = QCoreApplication::translate("CurrentPrinter", "Printeren %1 findes ikke længere.")
                                .arg(printer.printerName());
    }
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
