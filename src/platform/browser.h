// What differs when the game runs in a web browser (WebAssembly) rather than on a desktop: the
// page is the main window, the fonts come with the game, and prints are handed over as PDF files.
#pragma once
#include <QtGlobal>

#include <functional>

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

// Shows the main window: maximised on a desktop, filling the page with no frame in a browser,
// where the page tells the player that the game has ended once the window has closed.
void ShowMainWindow(QWidget *window);

// In a browser, runs work once the page shows the window's first drawing and the browser has had
// a turn, and tells the page that the game shows, so that its loading screen goes; on a desktop,
// at once.
void AfterFirstFrame(QWidget *window, std::function<void()> work);

// In a browser, a reload, Back or closing the tab asks the browser's own leave-page question while
// inProgress says that something would be lost; the page calls it as puzzleInProgress(). On a
// desktop the close question serves, and this does nothing.
void AskBeforeLeaving(std::function<bool()> inProgress);

}
