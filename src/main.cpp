// Rundfang's main routine: creates the four windows that live for the whole run and runs the game.
#include "dialogs/About.h"
#include "game/Braet.h"
#include "game/Program.h"
#include "platform/browser.h"
#include "platform/translation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rundfang"));
    QApplication::setWindowIcon(ProgramWindowIcon());
    // Qt's own dialogs (the printer setup) speak Danish like the rest of the program.
    InstallDanishTranslation(app);
    Browser::RegisterFonts();
    // Nothing is read from the command line or disk; the help text is among the resources.

    CreateWindows();
    Browser::ShowMainWindow(fmBraet);
    const int code = app.exec();
    DestroyWindows();
    return code;
}
