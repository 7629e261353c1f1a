// Centring a top-level window on the screen by its outer size, frame included.
#pragma once
#include <QMargins>

class QWidget;

namespace Centring {

// The frame the window manager is expected to give window: none for a frameless window; else the
// frame of a decorated window already on the screen (the main window's, as a rule), none when there
// is no such window. A window's own frame is known only once it has been mapped.
QMargins ExpectedFrame(const QWidget *window);

// Moves the top-level window so that its outer rectangle, frame included, stands in the middle of
// its screen (halves truncated). A window not yet mapped is placed by ExpectedFrame(); once its real
// frame is known it is moved again only where that frame differs, so a good estimate never jumps.
// A maximised or full-screen window is left where it is.
void CentreOnScreen(QWidget *window);

}
