// The one renderer of a game's board and solution grid onto any painter: the main window's grids
// paint through it cell by cell, the printed page whole. The screen's look and the paper's come from
// one table of colours.
#pragma once
#include "core/game.h"
#include "core/margins.h"
#include "game/cellpainter.h"

#include <QColor>

#include <functional>

class QPainter;
class QPrinter;
class QRect;

namespace BoardRender {

// The colours of the board on every surface.
struct Colours
{
    static inline const QColor Grey {0x80, 0x80, 0x80};     // margins, the solution's ground
    static inline const QColor Silver {0xC0, 0xC0, 0xC0};   // the screen's grid lines and outlines
    static inline const QColor White {0xFF, 0xFF, 0xFF};    // inner cells, target digits
    static inline const QColor Yellow {0xFF, 0xFF, 0x00};   // the screen's check marks
    static inline const QColor Black {0x00, 0x00, 0x00};    // the paper's outlines and check marks
};

enum class Grid { Board, Solution };

// How one surface shows the board and the solution grid.
struct Look
{
    Margins::Surface surface = Margins::Surface::Screen;
    CellLook board;
    CellLook solution;
};

// The screen's cells: silver outlines, yellow marks, the board's font for the targets, balls with
// a one-pixel white ring inside the outline. The look carries its ball pictures, read from the
// resources: "REDBALL" on the board, "WINNERBALL" on a solved board, "GREENBALL" on grey in the
// solution grid.
Look ScreenLook(const QFont &boardFont);
// The paper's cells: black outlines and marks, the targets in bold Courier New, both at
// digitPoints, and the screen's balls stretched to the square less ballInset.
Look PaperLook(const QFont &boardFont, double digitPoints, int ballInset);

// Paints cell [col, row] of the grid of game, as the look's surface shows it, in rect.
void PaintCell(QPainter &canvas, const Game &game, Grid grid, int col, int row, const QRect &rect, const Look &look);
// Paints every cell of the grid of game, each in the rectangle cellRect gives it.
void Paint(QPainter &canvas, const Game &game, Grid grid, const std::function<QRect(int col, int row)> &cellRect,
           const Look &look);

// The printed puzzle page of game, for player, on a device of resolution pixels per inch: the
// title, then the board in the paper's look.
void PaintPuzzlePage(QPainter &canvas, const Game &game, int resolution, const QFont &boardFont,
                     const QString &player);
// The board's font at the desktop's size: bold Arial, character height 19 pixels; the printed
// page takes its sizes from it.
QFont BoardFont();
// Prints the puzzle page of game for player on printer through the one print job; false when the
// printer failed. The caller has asked for the name.
bool PrintPuzzlePage(QPrinter &printer, const Game &game, const QString &player);

}
