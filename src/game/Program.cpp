// The program's four long-lived windows.
#include "game/Program.h"

#include "dialogs/About.h"
#include "dialogs/Faelles.h"
#include "dialogs/Indstil.h"
#include "dialogs/Splash.h"
#include "dialogs/Visstat.h"
#include "game/Braet.h"
#include "platform/helpviewer.h"

void CreateMainWindow()
{
    HelpFileName = QStringLiteral("RUNDFANG.HLP");
    fmBraet = new TfmBraet;
}

void CreateSettingsDialog()
{
    fmIndstil = new TfmIndstil(fmBraet);
}

void CreateAboutBox()
{
    fmAbout = new TfmAbout(fmBraet);
}

void CreateStatisticsWindow()
{
    fmStatistik = new TfmStatistik(fmBraet);
}

void CreateDialogs()
{
    CreateSettingsDialog();
    CreateAboutBox();
    CreateStatisticsWindow();
}

void CreateWindows()
{
    CreateMainWindow();
    CreateDialogs();
}

void DestroyWindows()
{
    // The dialogs go with the main window; the splash belongs to no window.
    delete fmBraet;
    fmBraet = nullptr;
    fmIndstil = nullptr;
    fmAbout = nullptr;
    fmStatistik = nullptr;
    delete fmSplash;
    fmSplash = nullptr;
    // What the run's windows gathered goes with them: the player's name.
    PlayerName.clear();
}
