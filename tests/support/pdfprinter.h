// Printers for tests on real output: one that writes an A4 PDF file at a chosen resolution, and
// one as on a machine with no printer installed.
#pragma once
#include <QPrinter>
#include <QTest>

// Windows' print dialog is the system's own, not a Qt window: a test cannot answer it, and it takes
// no PDF printer. tools/windows_check.sh opens it in the game instead.
#ifdef Q_OS_WIN
#define SKIP_WITH_NATIVE_PRINT_DIALOG() QSKIP("Windows' own print dialog cannot be answered from a test")
#else
#define SKIP_WITH_NATIVE_PRINT_DIALOG() (void)0
#endif

#include <memory>

inline std::unique_ptr<QPrinter> MakePdfPrinter(const QString &file, int resolution = 300)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(resolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setOutputFileName(file);
    return printer;
}

// No printer name and no file, so no job can start. (Setting an empty file name would switch back
// to the system's default printer, if it has one.) pdf: a PDF printer rather than a native one.
inline std::unique_ptr<QPrinter> MakeNoPrinter(bool pdf)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (pdf)
        printer->setOutputFormat(QPrinter::PdfFormat);
    else
        printer->setPrinterName(QString());
    return printer;
}
