// The browser's fonts and main window, and what the page learns from the game.
#include "platform/browser.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QWidget>

#ifdef Q_OS_WASM
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#endif

namespace Browser {

#ifdef Q_OS_WASM
namespace {

std::function<bool()> &LeaveQuestionWanted()
{
    static std::function<bool()> inProgress;
    return inProgress;
}

bool PuzzleInProgress()
{
    const std::function<bool()> &inProgress = LeaveQuestionWanted();
    return inProgress && inProgress();
}

EMSCRIPTEN_BINDINGS(rundfang_page)
{
    emscripten::function("puzzleInProgress", &PuzzleInProgress);
}

// The page's store of the run, or nothing in a page without one.
std::optional<emscripten::val> PageStore()
{
    emscripten::val store = emscripten::val::global("rundfangStore");
    if (store.isUndefined() || store.isNull())
        return std::nullopt;
    return store;
}

// The page's own message takes the place of the canvas, which Qt leaves dark grey.
void TellPageGameClosed()
{
    const emscripten::val event = emscripten::val::global("Event").new_(std::string("rundfang-closed"));
    emscripten::val::global("window").call<bool>("dispatchEvent", event);
}

}
#endif

void RegisterFonts()
{
    if constexpr (!InBrowser)
        return;
    // The web build carries trimmed copies of the metric twins of Arial and Courier New; Qt's
    // platform for the web carries DejaVu Sans, which holds the check mark and stands in for
    // MS Sans Serif as it does on Linux desktops.
    const QDir fonts(QStringLiteral(":/webfonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}

void ShowMainWindow(QWidget *window)
{
#ifdef Q_OS_WASM
    // A full-screen window fills the browser's page without the title bar Qt would draw there.
    // Closing it ends the game, but in a page the program is never unloaded, and its main()
    // never returns: the application's exec() hands control to the browser for good.
    window->showFullScreen();
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &TellPageGameClosed);
#else
    window->showMaximized();
#endif
}

void AskBeforeLeaving(std::function<bool()> inProgress)
{
#ifdef Q_OS_WASM
    LeaveQuestionWanted() = std::move(inProgress);
#else
    Q_UNUSED(inProgress);
#endif
}

namespace {

std::function<void()> &RunWriter()
{
    static std::function<void()> write;
    return write;
}

}

void RunChanged()
{
    if (const std::function<void()> &write = RunWriter())
        write();
}

void WhenRunChanges(std::function<void()> write)
{
    RunWriter() = std::move(write);
}

std::optional<QString> KeptText()
{
#ifdef Q_OS_WASM
    const std::optional<emscripten::val> store = PageStore();
    if (!store)
        return std::nullopt;
    const emscripten::val text = store->call<emscripten::val>("read");
    if (text.typeOf().as<std::string>() != "string")
        return std::nullopt;
    return QString::fromStdString(text.as<std::string>());
#else
    return std::nullopt;
#endif
}

void KeepText(const QString &text)
{
#ifdef Q_OS_WASM
    if (const std::optional<emscripten::val> store = PageStore())
        store->call<bool>("write", text.toStdString());
#else
    Q_UNUSED(text);
#endif
}

void ForgetKeptText()
{
#ifdef Q_OS_WASM
    if (const std::optional<emscripten::val> store = PageStore())
        store->call<void>("forget");
#endif
}

}
