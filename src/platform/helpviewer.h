// Our help viewer: shows the program's help text by help file name, at its contents or a topic.
#pragma once
#include <QString>

class QWidget;

namespace HelpViewer {
void ShowContents(QWidget *parent, const QString &helpFile);
void ShowTopic(QWidget *parent, const QString &helpFile, int topic);
}
