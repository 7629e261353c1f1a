// A printer that writes a PDF file at a chosen resolution, for printing on real output in tests.
#pragma once
#include <QPrinter>

#include <memory>

inline std::unique_ptr<QPrinter> MakePdfPrinter(const QString &file, int resolution)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(resolution);
    printer->setOutputFileName(file);
    return printer;
}
