// Where a top-level window stands on its screen and how large it may be: centred by its outer
// size, frame included, and kept within the part of the screen that windows may use.
#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace Placement {

// The client size no larger than lets the window with its frame fit into available (the screen
// without its panels and docks), and no smaller than minimum, which wins where the two conflict.
QSize Fitted(const QRect &available, const QSize &client, const QMargins &frame, const QSize &minimum);

// The frame's top-left corner that centres a window of that client size and frame on screen
// (halves truncated), moved only as far as it takes to keep the window inside available. A window
// larger than available keeps its top-left corner, and so its title bar, inside it.
QPoint Centred(const QRect &screen, const QRect &available, const QSize &client, const QMargins &frame);

struct Placed
{
    QSize client;   // the client area's size
    QPoint corner;  // the frame's top-left corner
    bool operator==(const Placed &) const = default;
};

// The window fitted, then centred: the one rule every window of the program is placed by.
Placed Place(const QRect &screen, const QRect &available, const QSize &client, const QMargins &frame,
             const QSize &minimum);

}
