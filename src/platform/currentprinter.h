// The current printer: one printer for the whole program, used by both printouts and changed by
// the printer setup.
#pragma once
#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace CurrentPrinter {

// The printer in force: the system's default printer when there is one; with none installed a
// printer without a name, on which a job cannot start until the setup has chosen one (or a PDF file).
// In a browser, which has no printers, an A4 PDF file that EndJob hands to the player.
QPrinter &Printer();

// Opens the platform's print dialog as a printer setup: its accept makes the chosen printer and
// settings current and prints nothing. With "Print to File (PDF)" the file name defaults to
// DefaultPdfFileName(). Asked over parent (Ask); closed runs once the setup has closed, its own
// result not reported.
void Setup(QWidget *parent, std::function<void()> closed = {});

// Rundfang.pdf in the user's documents folder, or in the home folder when there is no documents
// folder.
QString DefaultPdfFileName();

// Puts printer in place of the current printer for as long as it lives, then the one before
// again; the caller keeps the printer, which outlives it.
class PrinterForTesting
{
public:
    explicit PrinterForTesting(QPrinter *printer);
    ~PrinterForTesting();
    PrinterForTesting(const PrinterForTesting &) = delete;
    PrinterForTesting &operator=(const PrinterForTesting &) = delete;

private:
    QPrinter *m_before;
};

// Begins a print job on printer with canvas; false when it cannot start. A job that cannot start
// is not tried: Qt leaves a printer whose start failed for want of a file "active" for good, and
// such a printer refuses every later setting, so no printer chosen in the setup would take effect.
bool BeginJob(QPainter &canvas, QPrinter &printer);

// Ends the job begun on canvas; false when the page could not be finished: a PDF file not written
// in full, or a job that the print system (CUPS) refused, as a queue that accepts no jobs or one
// that no longer exists does. In a browser the finished PDF is handed to the player as the
// download BrowserPdfName, which the browser's own viewer prints.
bool EndJob(QPainter &canvas, QPrinter &printer);
inline const QString BrowserPdfName = QStringLiteral("Rundfang.pdf");

// One job of one page on printer, named docName: begun, painted by paint, ended; false when it
// could not start or finish (BeginJob, EndJob).
bool PrintPage(QPrinter &printer, const QString &docName, const std::function<void(QPainter &)> &paint);

// The message shown when a print job cannot start or fails, in the language in force, followed by
// the reason the system gave when the last job failed, if it gave one.
QString FailureMessage();

// The physical page width in device pixels; an A4 width at the printer's resolution when the
// printer cannot tell its paper size.
int PageWidth(QPrinter &printer);

}
