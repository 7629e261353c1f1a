// Udskrift: the printout's road, from the name prompt through the job to the failure message.
#include "dialogs/Udskrift.h"

#include "dialogs/Faelles.h"
#include "platform/currentprinter.h"

void PrintForPlayer(QWidget *parent, std::function<bool(QPrinter &)> printPage)
{
    AskPlayerName(parent, [parent, printPage](bool named) {
        if (named && !printPage(CurrentPrinter::Printer()))
            ShowMsgDialog(parent, CurrentPrinter::FailureMessage(), dtError, OK, 0);
    });
}
