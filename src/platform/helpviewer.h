// Our help viewer: shows the program's help text by help file name, at its contents or a topic.
// A help file name "NAME.HLP" stands for the resource ":/help/name.html" (":/help/name_en.html"
// in English), whose topic n is the anchor "emne<n>". A missing help text shows nothing; the caller is told and reports it.
#pragma once
#include "platform/modalform.h"

#include <QString>

#include <functional>

class QPushButton;
class QTextBrowser;
class QWidget;

// The program's help file, set at start.
extern QString HelpFileName;

namespace HelpViewer {
// Both ask the help text over parent (Ask) and run closed(true) once it is closed; closed(false) at
// once, with nothing shown, when helpFile has no help text.
void ShowContents(QWidget *parent, const QString &helpFile, std::function<void(bool)> closed);
void ShowTopic(QWidget *parent, const QString &helpFile, int topic, std::function<void(bool)> closed);

// The resource that holds the help text of helpFile in the language in force (CurrentLanguage()).
QString ContentResource(const QString &helpFile);
// The anchor of a topic.
QString TopicAnchor(int topic);
// A help text with the passages that hold where the game runs: on the desktop, in a browser, or
// in a browser on a phone (the touch arrangement), where it speaks of taps.
QString ForThisPlatform(const QString &html);
}

// The window that shows one help text, scrolled to an anchor or to the top. Placed as every form
// is; its keys are the plain dialog's, as it has no picture buttons: Escape closes.
class HelpWindow : public ModalForm
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Loads the text from a resource and goes to anchor, or to the top when the text has no
    // such anchor (or anchor is empty). False when the resource does not exist.
    bool Open(const QString &resource, const QString &anchor);

    QTextBrowser *Browser = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void Arrange(bool compact) override;

private:
    QString m_anchor;
    QPushButton *m_close = nullptr;
};
