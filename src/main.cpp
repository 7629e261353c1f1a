// Rundfang's main routine: creates the four windows that live for the whole run and runs the game.
#include "core/rules.h"
#include "dialogs/About.h"
#include "game/Braet.h"
#include "game/Program.h"
#include "game/runkeeper.h"
#include "platform/browser.h"
#include "platform/translation.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rundfang"));
    QApplication::setWindowIcon(ProgramWindowIcon());
    // The desktop's language chooses between Danish and English, for Qt's own dialogs (the printer
    // setup) too.
    InstallTranslation(app, ChooseLanguage(QLocale::system().uiLanguages()));
    Browser::RegisterFonts();
    // Nothing is read from the command line or disk; the help text is among the resources.

    CreateWindows();
    Browser::ShowMainWindow(fmBraet);
    // A browser ends pages on its own, so there the run is kept until the player ends it; a desktop
    // run lasts until the player quits, and nothing is kept.
    if constexpr (Browser::InBrowser)
        KeepRun({&Browser::KeptText, &Browser::KeepText, &Browser::ForgetKeptText});
    // The page may ask once the windows have gone, after the main window has closed.
    Browser::AskBeforeLeaving([] { return fmBraet && Rules::InPuzzle(fmBraet->CurrentGame()); });
    const int code = app.exec();
    DestroyWindows();
    return code;
}
