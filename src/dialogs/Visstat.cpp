// Visstat: the statistics window.
#include "dialogs/Visstat.h"

TfmStatistik *fmStatistik = nullptr;

TfmStatistik::TfmStatistik(QWidget *parent)
    : ModalForm(parent)
{
    setWindowTitle(QStringLiteral("Spil statistik"));
}
