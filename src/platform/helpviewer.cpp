// Our help viewer.
#include "platform/helpviewer.h"

namespace HelpViewer {
void ShowContents(QWidget *, const QString &) {}
void ShowTopic(QWidget *, const QString &, int) {}
}
