// Rundfang's main routine: creates the four windows that live for the whole run and runs the game.
#include "dialogs/About.h"
#include "dialogs/Indstil.h"
#include "dialogs/Visstat.h"
#include "game/Braet.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    fmBraet = new TfmBraet;
    fmIndstil = new TfmIndstil(fmBraet);
    fmAbout = new TfmAbout(fmBraet);
    fmStatistik = new TfmStatistik(fmBraet);
    fmBraet->showMaximized();
    const int code = app.exec();
    delete fmBraet;
    return code;
}
