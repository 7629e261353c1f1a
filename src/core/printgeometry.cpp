// Sizes and positions of the printed pages.
#include "core/printgeometry.h"

#include <QCoreApplication>

#include <cmath>

namespace PrintGeometry {

int RoundHalfEven(double x)
{
    const double floor = std::floor(x);
    const double rest = x - floor;
    if (rest > 0.5)
        return int(floor) + 1;
    if (rest < 0.5)
        return int(floor);
    return std::fmod(floor, 2.0) == 0.0 ? int(floor) : int(floor) + 1;
}

// Pixel and point conversions round a half away from zero, as the platform's MulDiv does.
int PointsFromPixels(int pixels, int ppi)
{
    return int(std::lround(double(pixels) * 72.0 / ppi));
}

PuzzleSizes Puzzle(int resolution, int boardPoints)
{
    PuzzleSizes sizes;
    // A square is 0.6 inch and the digits keep their point size at every resolution, so the page
    // looks the same on every printer.
    sizes.c = (resolution * 6 + 5) / 10;
    sizes.b = RoundHalfEven(boardPoints * 1.5);
    sizes.d = sizes.b;
    sizes.t = RoundHalfEven(sizes.d * 0.66667) + 2;
    sizes.e = sizes.c / 10;
    return sizes;
}

int PageWidth(int reported, int resolution)
{
    if (reported > 0)
        return reported;
    return RoundHalfEven(8.27 * resolution);
}

int CharHeight(int points, int dpiY)
{
    return int(std::lround(double(points) * dpiY / 72.0));
}

QString PuzzleTitle(const QString &playerName)
{
    if (playerName.isEmpty())
        return QStringLiteral("Rundfang");
    return QStringLiteral("Rundfang (") + playerName + u')';
}

QString StatisticsTitle(const QString &gameTitle, const QString &playerName)
{
    QString title = QCoreApplication::translate("PrintGeometry", "Statistik for %1").arg(gameTitle);
    if (!playerName.isEmpty())
        title += QStringLiteral(" (") + playerName + u')';
    return title;
}

}
