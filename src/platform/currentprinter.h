// The current printer: one printer for the whole program, used by both printouts.
#pragma once

class QPrinter;
class QWidget;

namespace CurrentPrinter {
// The printer in force: the system's default printer when there is one.
QPrinter &Printer();
// Opens the printer setup for the current printer; a choice takes effect at once.
void Setup(QWidget *parent);
}
