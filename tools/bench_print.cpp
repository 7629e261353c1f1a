// Prints how long one puzzle page and one statistics page take to print to a 300-pixels-per-inch
// PDF, median and worst of several pages, from painting to the finished file. Figures, not a test.
#include "benchboard.h"

#include "core/statreport.h"
#include "dialogs/Faelles.h"
#include "game/boardrender.h"
#include "dialogs/Visstat.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

template<typename Print>
void Measure(const char *what, int pages, const QString &file, Print print)
{
    QList<double> ms;
    qint64 bytes = 0;
    for (int i = 0; i < pages; ++i) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(300);
        printer.setOutputFileName(file);
        QElapsedTimer timer;
        timer.start();
        if (!print(printer)) {
            std::printf("%s: the page did not print\n", what);
            return;
        }
        ms << timer.nsecsElapsed() / 1e6;
        bytes = QFileInfo(file).size();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-16s  %9.1f  %8.1f  %9lld\n", what, ms[ms.size() / 2], ms.back(), bytes / 1024);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTemporaryDir dir;
    // A page in the middle of a puzzle.
    SetUpBenchmarkBoard();
    fmStatistik->SetReport(StatReport::Lines(fmBraet->CurrentGame().SizeStats));
    fmStatistik->GameTitle = QStringLiteral("Rundfang");

    std::printf("Printing to a 300 ppi PDF, %d pages each\n", pages);
    std::printf("page              median ms  worst ms  file KiB\n");
    Measure("puzzle, size 9", pages, dir.filePath(QStringLiteral("puzzle.pdf")),
            [](QPrinter &printer) { return BoardRender::PrintPuzzlePage(printer, fmBraet->CurrentGame(), PlayerName); });
    Measure("statistics", pages, dir.filePath(QStringLiteral("statistics.pdf")),
            [](QPrinter &printer) { return fmStatistik->PrintPage(printer); });
    DestroyWindows();
    return 0;
}
