// Rundfang's main routine: creates the four windows that live for the whole run and runs the game.
#include "core/rules.h"
#include "dialogs/About.h"
#include "dialogs/Splash.h"
#include "dialogs/Visstat.h"
#include "game/Braet.h"
#include "game/Program.h"
#include "game/runkeeper.h"
#include "platform/bitmap.h"
#include "platform/browser.h"
#include "platform/translation.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rundfang"));
    // A page shows the icon first in a dialog's title bar, so there it comes with the main window.
    if constexpr (!Browser::InBrowser)
        QApplication::setWindowIcon(ProgramWindowIcon());
    // The desktop's language chooses between Danish and English, for Qt's own dialogs (the printer
    // setup) too.
    InstallTranslation(app, ChooseLanguage(QLocale::system().uiLanguages()));
    // Nothing is read from the command line or disk; the help text is among the resources.

    const auto showMainWindow = [] {
        Browser::ShowMainWindow(fmBraet);
        // The page may ask once the windows have gone, after the main window has closed.
        Browser::AskBeforeLeaving([] { return fmBraet && Rules::InPuzzle(fmBraet->CurrentGame()); });
    };
    if constexpr (Browser::InBrowser) {
        // A browser ends pages on its own, so there the run is kept until the player ends it; a
        // desktop run lasts until the player quits, and nothing is kept.
        const RunStorage storage {&Browser::KeptText, &Browser::KeepText, &Browser::ForgetKeptText};
        // A page draws nothing until main() hands control to the browser, and each turn that
        // keeps the browser busy delays its drawing and the player's first touch. So the splash
        // goes first, with Qt's start (a turn between them delays the splash on a slow phone);
        // the main window is made once the splash is on the screen, and the dialogs once the main
        // window is, one a turn. A kept run comes back in the main window before it first draws,
        // without the splash.
        const auto mainWindow = [showMainWindow, storage] {
            QApplication::setWindowIcon(ProgramWindowIcon());
            CreateMainWindow();
            showMainWindow();
            // After the window's one-time set-up at its first showing, which begins idle.
            KeepRun(storage);
            Browser::AfterFirstFrame(fmBraet, [] {
                Browser::InTurns({
                    [] {
                        CreateSettingsDialog();
                        KeepDialogs();
                    },
                    &CreateAboutBox,
                    [] {
                        CreateStatisticsWindow();
                        // The main window named the statistics' game when it was set up, before
                        // they were.
                        fmStatistik->GameTitle = QStringLiteral("Rundfang");
                    },
                });
            });
        };
        if (RunKept(storage)) {
            Browser::RegisterFonts();
            mainWindow();
        } else {
            // The splash is a picture alone: the fonts wait for its first frame, in a turn before
            // the main window's.
            ShowSplash(LoadBitmap(LanguageResource(QStringLiteral(":/images/splash.bmp"))));
            Browser::AfterFirstFrame(fmSplash, [mainWindow] {
                Browser::RegisterFonts();
                Browser::InTurns({mainWindow});
            });
        }
    } else {
        CreateWindows();
        showMainWindow();
    }
    const int code = app.exec();
    DestroyWindows();
    return code;
}
