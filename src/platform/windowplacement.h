// Placing a top-level window on its screen (core/placement's rule applied to windows), and whether
// the compact arrangement is in force.
#pragma once
#include <QMargins>
#include <QSize>

#include <functional>

class QWidget;

namespace Placement {

// Moves the top-level window so that its outer rectangle, frame included, stands in the middle of
// its screen (halves truncated). A window not yet mapped is placed by the frame it is expected to
// get, that of a decorated window already on the screen; once its real frame is known it is moved
// again only where that frame differs, so a good estimate never jumps.
// A window larger than the screen's available area (without panels and docks) is first made
// smaller to fit it, as far as its minimum size allows, and one that would reach past that area
// is moved inside it. A maximised or full-screen window is left where it is.
void PlaceWindow(QWidget *window);

// For a dialog that is not ours and changes its own size (Qt's printer setup): the dialog, and every
// dialog it opens, is centred as above when it shows, and fitted and centred again whenever it has
// grown past the available area. Lasts as long as the dialog.
void KeepPlaced(QWidget *dialog);

// On a page smaller than the desktop's, a phone's, the windows take the compact arrangement.

// True while a shown full-screen window, the browser page, is smaller than the desktop floor.
bool CompactArrangement();
// The largest client area window can have on its screen: the available area less the frame the
// window is expected to get.
QSize AvailableClient(const QWidget *window);
// The factor by which a form of client size client grows so that a control controlHeight high
// becomes a fingertip high, as far as the form still fits its screen; never below 1.
double CompactScale(const QWidget *window, QSize client, int controlHeight);
// Marks window as one that takes typing: in the compact arrangement it is centred in the upper half
// of the screen, clear of an on-screen keyboard.
void SetTakesTyping(QWidget *window);
// Runs again whenever the available area of window's screen changes while window is shown: the
// phone turned over, or a keyboard that shrinks the page. A window that only needs placing again
// passes PlaceWindow.
void FollowScreen(QWidget *window, std::function<void()> again);

}
