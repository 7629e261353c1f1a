// About: the About box.
#include "dialogs/About.h"

TfmAbout *fmAbout = nullptr;

TfmAbout::TfmAbout(QWidget *parent)
    : ModalForm(parent)
{
    setWindowTitle(QStringLiteral("Om Rundfang"));
}
