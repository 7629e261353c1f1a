// Where the main window's tool buttons, board, solution grid and design button go, and how large a
// cell is: the desktop's fixed layout wherever 640 x 480 fits, a compact one for a smaller page.
#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace Arrangement {

// The tool bar's buttons in the tool bar's order: the left-hand group, then the right-hand one.
enum Tool { Begynd, BegyndIgen, LavOpgave, Check, Vis, Print, Indstil, Statistik, Help, Afslut, ToolCount };
constexpr int LeftGroupCount = 5;

// The desktop window is never smaller than this, frame included; a page at least this large gets
// the desktop's layout too.
constexpr QSize DesktopFloor(640, 480);
// A fingertip: the least cell side and the tool button side the compact layout aims for.
constexpr int TouchTarget = 44;
// The largest cell the compact layout grows a small board to: twice the desktop's ball with its
// inset, so the ball fills its cell as closely as on the desktop at every whole pixel ratio. Beyond
// it the 25-pixel ball pictures show as coarse blocks and a 3 x 3 board fills a phone like a
// poster rather than this game's board.
constexpr int MaxCell = 54;
// The least tool button side.
constexpr int MinToolSide = 36;
// Side of the ball pictures, in their own pixels.
constexpr int BallArt = 25;
// Between a cell's edge and its ball on each side: the outline and one pixel of the cell's ground.
constexpr int BallInset = 2;

struct Layout
{
    bool compact = false;
    QRect toolBar;                          // the panel behind the buttons
    std::array<QRect, ToolCount> tools;     // indexed by Tool
    QPoint board;                           // the board grid's top-left corner
    int cell = 0;                           // a board cell's side, without the grid line after it
    QPoint solution;                        // the solution grid's top-left corner
    int solutionCell = 0;
    QRect designButton;                     // "Løs opgaven", shown while a design is in progress
    int targetFontPixels = 0;               // the board font's character height

    // The side of a grid of count cells of side, with the one-pixel grid line after each.
    static int GridSide(int count, int side) { return count * (side + 1); }
    QRect BoardRect(int netSize) const { return {board, QSize(GridSide(netSize + 2, cell), GridSide(netSize + 2, cell))}; }
    QRect SolutionRect(int netSize) const
    {
        return {solution, QSize(GridSide(netSize, solutionCell), GridSide(netSize, solutionCell))};
    }
};

// Whether a window of client size client that fills a browser page (fillsPage) gets the compact
// layout: only a page smaller than the desktop floor does. A desktop window never does; it keeps
// the floor instead.
bool IsCompact(QSize client, bool fillsPage);

// The layout of a window of client size client showing a net of netSize (3..9, clamped).
// Desktop: the tool bar across the top, 40 high, with 36-pixel buttons, the right-hand group
// against the right edge; the board at (8, 48) in cells of 29; the solution 20 pixels right of the
// board at top 80; the design button centred 8 pixels under the board. Compact: the buttons at
// least 36 square (44 where they fit), in two rows above the board in portrait (one where all ten
// fit) and in two columns left of it in landscape, the left-hand group first; the board as large
// as fits up to cells of MaxCell, with the solution, its twin in the same cells, below its inner
// columns in portrait and level with its inner rows in landscape; the design button, a fingertip
// high and as wide as the desktop's grown to that height, where the solution goes (under the board
// on a landscape page nearly square, where that leaves the board larger). The board and
// the solution stand in the middle of the room beside the tool bar.
Layout Arrange(QSize client, int netSize, bool fillsPage);

// The side, in device pixels, of a picture of art pixels drawn into a square of available logical
// pixels at device pixel ratio dpr: the largest whole multiple of art that fits, so every picture
// pixel covers the same whole number of device pixels; the whole square where not even one fits.
int WholePixelSide(int available, double dpr, int art);

}
