// What differs when the game runs in a web browser (WebAssembly) rather than on a desktop: the
// page is the main window, the fonts come with the game, and prints are handed over as PDF files.
#pragma once
#include <QtGlobal>

class QWidget;

namespace Browser {

#ifdef Q_OS_WASM
inline constexpr bool InBrowser = true;
#else
inline constexpr bool InBrowser = false;
#endif

// Registers the fonts the game carries, under the names it asks for (Arial, Courier New, MS Sans
// Serif); does nothing on a desktop, whose own fonts serve.
void RegisterFonts();

// Shows the main window: maximised on a desktop, filling the page with no frame in a browser.
void ShowMainWindow(QWidget *window);

}
