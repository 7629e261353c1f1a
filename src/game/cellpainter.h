// One painter of a board cell for the screen and the paper: the grids of the main window and the
// printed page call it alike, and differ only in the look they hand it.
#pragma once
#include "core/cellgrid.h"

#include <QColor>
#include <QFont>
#include <QImage>

class QPainter;
class QRect;

// What tells one surface's cells from another's: colours, fonts, the ball pictures and their inset.
struct CellLook
{
    QColor innerFill;           // the ground of an inner cell, around its ball
    QColor marginFill;          // the ground of every other cell and of its text
    QColor outline;             // the edge of every cell, one pixel wide
    QFont targetFont;
    QColor targetInk;
    QFont markFont;             // the check mark's font
    QColor markInk;
    int ballInset = 0;          // between the cell's edge and its ball, on each side
    // A ball that is not drawn at its own size grows by whole device pixels, every picture pixel
    // alike, and stands centred (the screen); otherwise it is stretched into the cell (the page).
    bool wholePixels = false;
    QImage ball;                // an inner cell holding "T"
    QImage winner;              // an inner cell holding "V"; none (null) in the solution grid
};

// Paints the cell of kind in rect. An inner cell: its ground and, for the text "T" or "V", the
// look's ball in the rect less the inset: at its own size where that is the ball's size, else grown
// by whole device pixels or stretched, as the look says. Any other cell: the margin ground with the
// check mark when marked, else the text (a target's digits, or nothing), placed where an "8" of
// its font stands centred.
void PaintCell(QPainter &canvas, const QRect &rect, CellKind kind, const QString &text, bool marked,
               const CellLook &look);
