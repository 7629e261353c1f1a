// What differs when the game runs in a web browser (WebAssembly) rather than on a desktop: the
// page is the main window, the fonts come with the game, and prints are handed over as PDF files.
#pragma once
#include <QtGlobal>

#include <QString>

#include <functional>
#include <optional>
#include <vector>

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

// In a browser, runs each step in a task of its own, in order, so that the browser can draw and
// take input between them; on a desktop, all at once.
void InTurns(std::vector<std::function<void()>> steps);

// In a browser, a reload, Back or closing the tab asks the browser's own leave-page question while
// inProgress says that something would be lost; the page calls it as puzzleInProgress(). On a
// desktop the close question serves, and this does nothing.
void AskBeforeLeaving(std::function<bool()> inProgress);

// Something of the run that the browser keeps has changed (the game shown, the player's name):
// write, when one is set, writes the run again. None is set on a desktop, which keeps nothing.
void RunChanged();
void WhenRunChanges(std::function<void()> write);

// The page's storage for the run (rundfang-page.js), which the browser build alone reads and
// writes: the text kept, nothing when there is none or storage is refused; a text to keep in its
// place, or nothing kept any more. On a desktop there is nothing to read, and the rest does nothing.
std::optional<QString> KeptText();
void KeepText(const QString &text);
void ForgetKeptText();

}
