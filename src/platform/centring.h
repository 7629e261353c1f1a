// Centring a top-level window on the screen by its outer size, frame included.
#pragma once
#include <QMargins>

class QWidget;

namespace Centring {

// Moves the top-level window so that its outer rectangle, frame included, stands in the middle of
// its screen (halves truncated). A window not yet mapped is placed by the frame it is expected to
// get, that of a decorated window already on the screen; once its real frame is known it is moved again only where that frame differs, so a good estimate never jumps.
// A window larger than the screen's available area (without panels and docks) is first made
// smaller to fit it, as far as its minimum size allows, and one that would reach past that area
// is moved inside it. A maximised or full-screen window is left where it is.
void CentreOnScreen(QWidget *window);

// For a dialog that is not ours and changes its own size (Qt's printer setup): the dialog, and every
// dialog it opens, is centred as above when it shows, and fitted and centred again whenever it has
// grown past the available area. Lasts as long as the dialog.
void KeepOnScreen(QWidget *dialog);

}
