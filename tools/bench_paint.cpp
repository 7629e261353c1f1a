// Prints how long the main window's grids take to paint: the board of size 9 half full of balls,
// with its targets and marks, and the solution beside it, each painted whole into an image many
// times; the median and the best of several rounds. Figures, not a test.
#include "benchboard.h"

#include "platform/stringgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

void Measure(const char *what, StringGrid *grid, int rounds, int paints)
{
    QImage image(grid->size(), QImage::Format_RGB32);
    QList<double> perPaint;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < paints; ++i) {
            QPainter painter(&image);
            grid->PaintCells(painter, image.rect());
        }
        perPaint << timer.nsecsElapsed() / 1e3 / paints;
    }
    std::sort(perPaint.begin(), perPaint.end());
    std::printf("%-22s  %9.1f  %7.1f\n", what, perPaint[perPaint.size() / 2], perPaint.front());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const int paints = 200;
    SetUpBenchmarkBoard();

    std::printf("Painting the grids of size 9, %d rounds of %d paints, platform %s\n", rounds, paints,
                qPrintable(QGuiApplication::platformName()));
    std::printf("grid                    median us  best us\n");
    Measure("board, balls and marks", fmBraet->findChild<StringGrid *>(QStringLiteral("sgNet")), rounds, paints);
    Measure("solution", fmBraet->findChild<StringGrid *>(QStringLiteral("sgLoesning")), rounds, paints);
    DestroyWindows();
    return 0;
}
