// The help text as read on one platform: passages that hold only on the desktop or only in a
// browser, and only with a mouse or only by touch on a phone, are marked in the text and kept
// where they hold.
#pragma once
#include <QString>

namespace HelpText {

// Where the help is read: the desktop program; a browser on a computer, played with a mouse; a
// browser on a phone, played by touch (the page in the compact layout).
enum class Platform { Desktop, Browser, Phone };

// html without the passages marked for another platform, and without the marks. A passage stands
// between <!--name--> and <!--/name-->, within a sentence or across paragraphs, and passages do
// not nest. The names: desktop and browser, for the desktop program or a browser (a phone's
// too); mouse and touch, for a mouse and a keyboard on a large screen (the desktop, a computer's
// browser) or for a finger on a phone. A mark without its partner is left as it is.
QString ForPlatform(const QString &html, Platform platform);

}
