// The browser's fonts and main window, and what the page learns from the game.
#include "platform/browser.h"

#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QWidget>

#ifdef Q_OS_WASM
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <memory>
#include <string>
#include <utility>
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
    // The web build carries trimmed copies of the metric twins of Arial and Courier New, and of
    // DejaVu Sans, which holds the check mark and stands in for MS Sans Serif as it does on Linux
    // desktops. The names are filtered by hand: a name filter matches each against a pattern,
    // which cost more at start than reading the fonts.
    const QDir fonts(QStringLiteral(":/webfonts"));
    for (const QString &file : fonts.entryList(QDir::Files)) {
        if (file.endsWith(QStringLiteral(".ttf")))
            QFontDatabase::addApplicationFont(fonts.filePath(file));
    }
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

#ifdef Q_OS_WASM
namespace {

// Waits for the first paint of a window, then for the browser's frame that shows it.
class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(QWidget *window, std::function<void()> work)
        : m_window(window)
    {
        Pending() = std::move(work);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *widget = qobject_cast<QWidget *>(watched);
        const bool painted = event->type() == QEvent::Paint && widget && widget->window() == m_window;
        // A window hidden before it was ever drawn draws nothing to wait for.
        const bool hidden = event->type() == QEvent::Hide && watched == m_window;
        if (painted || hidden) {
            qApp->removeEventFilter(this);
            deleteLater();
            // Qt hands what it painted to the browser in an animation frame: in that frame the
            // page drops its loading screen, so that both change in one picture, and the work
            // follows in a task of its own once the browser has shown the frame.
            emscripten_async_call(
                [](void *) {
                    const emscripten::val drawn = emscripten::val::global("Event").new_(std::string("rundfang-drawn"));
                    emscripten::val::global("window").call<bool>("dispatchEvent", drawn);
                    emscripten_async_call([](void *) { std::exchange(Pending(), nullptr)(); }, nullptr, 0);
                },
                nullptr, -1);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static std::function<void()> &Pending()
    {
        static std::function<void()> work;
        return work;
    }

    QWidget *m_window;
};

}
#endif

void AfterFirstFrame(QWidget *window, std::function<void()> work)
{
#ifdef Q_OS_WASM
    new FirstFrameWatch(window, std::move(work));
#else
    Q_UNUSED(window);
    work();
#endif
}

void InTurns(std::vector<std::function<void()>> steps)
{
#ifdef Q_OS_WASM
    if (steps.empty())
        return;
    // The steps left ride with the task, which runs the first and hands the rest on.
    auto *left = new std::vector<std::function<void()>>(std::move(steps));
    emscripten_async_call(
        [](void *data) {
            std::unique_ptr<std::vector<std::function<void()>>> rest(static_cast<std::vector<std::function<void()>> *>(data));
            const std::function<void()> step = std::move(rest->front());
            rest->erase(rest->begin());
            step();
            InTurns(std::move(*rest));
        },
        left, 0);
#else
    for (const std::function<void()> &step : steps)
        step();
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
