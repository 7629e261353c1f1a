// Udskrift: how a printout is made, from the command to the page.
//
// 1. The command: the main window's "Udskriv opgave" (acPrint, TfmBraet::bbPrintClick) and the
//    statistics' "Udskriv" (TfmStatistik::BitBtn1Click) each call PrintForPlayer with the painter
//    of their page.
// 2. The name prompt (AskPlayerName, dialogs/Navn): Annullér ends the printout before any job.
// 3. The job, on the current printer (platform/currentprinter: CurrentPrinter::PrintPage): the
//    system's default printer, the one the settings' printer setup chose, or in a browser a PDF
//    file handed over as a download. One page, begun, painted and ended.
// 4. The page: the puzzle's board and solution grid by the board renderer
//    (BoardRender::PrintPuzzlePage, game/boardrender), the statistics' report lines by
//    TfmStatistik::PrintPage (dialogs/Visstat); both measure the page by core/printgeometry.
// 5. A job that could not start or that the system refused ends with the failure message and the
//    system's reason (CurrentPrinter::FailureMessage); the game goes on.
#pragma once
#include <functional>

class QPrinter;
class QWidget;

// A printout as the player asks for it, over parent: the name prompt, then printPage on the current
// printer, and when it fails the failure message. printPage prints on the printer it is given and
// tells whether the page went.
void PrintForPlayer(QWidget *parent, std::function<bool(QPrinter &)> printPage);
