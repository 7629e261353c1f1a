// The help text as read on one platform: passages that hold only on the desktop or only in a
// browser are marked in the text and kept where they hold.
#pragma once
#include <QString>

namespace HelpText {

enum class Platform { Desktop, Browser };

// html without the passages marked for the other platform, and without the marks. A passage for
// one platform stands between <!--desktop--> and <!--/desktop-->, or between <!--browser--> and
// <!--/browser-->, within a sentence or across paragraphs; passages do not nest. A mark without
// its partner is left as it is.
QString ForPlatform(const QString &html, Platform platform);

}
