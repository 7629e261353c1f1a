// The current printer.
#include "platform/currentprinter.h"

#include <QPrinter>

namespace CurrentPrinter {

QPrinter &Printer()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void Setup(QWidget *) {}

}
