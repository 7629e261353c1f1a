// The statistics command: the report of puzzles given, solved and seen per net size.
#include "game/Braet.h"

#include "dialogs/Visstat.h"

void TfmBraet::ShowStatistics()
{
    if (fmStatistik)
        fmStatistik->ShowModal();
}
