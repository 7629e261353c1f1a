// The puzzle printout.
#include "game/Braet.h"

#include <QPrinter>

void TfmBraet::PrintPuzzle() {}

bool TfmBraet::PrintPuzzlePage(QPrinter &)
{
    return false;
}
