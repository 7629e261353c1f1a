// Rundfang's main routine: creates the four windows that live for the whole run and runs the game.
#include "dialogs/About.h"
#include "dialogs/Indstil.h"
#include "dialogs/Splash.h"
#include "dialogs/Visstat.h"
#include "game/Braet.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rundfang"));
    QApplication::setApplicationDisplayName(QStringLiteral("Rundfang"));
    QApplication::setWindowIcon(ProgramWindowIcon());
    // The help command opens HelpFileName; nothing else is read from the command line or disk.

    // The main window shows the splash while it is created; the other three follow in this order.
    fmBraet = new TfmBraet;
    fmIndstil = new TfmIndstil(fmBraet);
    fmAbout = new TfmAbout(fmBraet);
    fmStatistik = new TfmStatistik(fmBraet);
    fmBraet->showMaximized();
    const int code = app.exec();

    // The owned dialogs go with the main window; the splash belongs to no window.
    delete fmBraet;
    fmBraet = nullptr;
    fmIndstil = nullptr;
    fmAbout = nullptr;
    fmStatistik = nullptr;
    delete fmSplash;
    fmSplash = nullptr;
    return code;
}
