// The browser's fonts and main window.
#include "platform/browser.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

namespace Browser {

void RegisterFonts()
{
    if constexpr (!InBrowser)
        return;
    // The web build carries trimmed copies of the metric twins of Arial and Courier New; Qt's
    // platform for the web carries DejaVu Sans, which holds the check mark and stands in for
    // MS Sans Serif as it does on Linux desktops.
    const QDir fonts(QStringLiteral(":/webfonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}

void ShowMainWindow(QWidget *window)
{
    // A full-screen window fills the browser's page without the title bar Qt would draw there.
    if constexpr (InBrowser)
        window->showFullScreen();
    else
        window->showMaximized();
}

}
