// Sizes and positions of the printed pages: the puzzle page's squares and fonts by printer
// resolution, and the statistics page's margins and line advances.
#pragma once
#include <QPoint>
#include <QRect>
#include <QString>

namespace PrintGeometry {

// x rounded to the nearest whole number, a half to the even neighbour.
int RoundHalfEven(double x);

// The point size of a font given as a character height in pixels at ppi pixels per inch.
int PointsFromPixels(int pixels, int ppi = 96);

// The puzzle page at a printer resolution, for a board font of boardPoints points.
struct PuzzleSizes
{
    int c = 0;  // side of one square in printer pixels: 0.6 inch
    int b = 0;  // the board font's point size x 1.5
    int d = 0;  // point size of the targets and check marks
    int t = 0;  // point size of the title
    int e = 0;  // inset of a ball from its square's edge

    // Where the title's top-left corner stands: one square in from the left and the top.
    QPoint TitleAt() const { return {c, c}; }
    // The square of board cell [col, row] on the page: the net starts one square from the left
    // edge and three from the top, below the title, and neighbouring squares touch.
    QRect Square(int col, int row) const { return {c * (col + 1), c * (row + 3), c, c}; }
};
// resolution > 0 (horizontal pixels per inch), boardPoints > 0.
PuzzleSizes Puzzle(int resolution, int boardPoints);

// The physical page width in device pixels; when the printer cannot tell (reported <= 0) an A4
// page width of 8.27 inch at resolution.
int PageWidth(int reported, int resolution);

// The left and top margin of the statistics page: one ninth of the physical page width.
constexpr int StatMargin(int pageWidth) { return pageWidth / 9; }

// The height of a printed character of points on a printer of dpiY vertical pixels per inch.
int CharHeight(int points, int dpiY);

// Where the next printed line starts after one of height advance.
constexpr int NextLineY(int y, int advance) { return y + advance + 12; }
// The line height after a line advance.
constexpr int LineHeightAfterAdvance = 20;

// Document names and printed titles.
QString PuzzleTitle(const QString &playerName);
QString StatisticsTitle(const QString &gameTitle, const QString &playerName);

}
