// The statistics command: the report of puzzles given, solved and seen per net size.
#include "game/Braet.h"

#include "core/spildef.h"
#include "core/statreport.h"
#include "dialogs/Visstat.h"

Task<> TfmBraet::ShowStatistics()
{
    if (!fmStatistik)
        co_return;
    // The report is rebuilt from the counters at every showing, so it is never stale.
    fmStatistik->SetReport(StatReport::Lines(m_game.SizeStats));
    co_await fmStatistik->ShowModal();
}
