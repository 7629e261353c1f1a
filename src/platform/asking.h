// How a dialog is asked and answered, with no loop of its own.
//
// Ask(dialog, window, answered) opens the dialog (QDialog::open) and returns at once. The answer
// comes back through a single-shot connection to the dialog's finished signal, with the window that
// asks as the connection's context; it is queued, so answered(result) runs from the event loop once
// the dialog's own click or key handler has returned. Qt drops the connection when either object
// goes: a dialog destroyed unanswered, or a window destroyed while it asks, and nothing after the
// question runs. A command with a question reads as the question and what each answer does:
//     AskYesNo(this, tr("Genstart opgaven?"), [this](bool yes) {
//         if (yes)
//             RestartPuzzle();
//     });
// A dialog made for one question is a child of the window that asks and deletes itself once
// answered, so an unanswered one goes with its window.
//
// A window runs its commands through a CommandSlot, one at a time: a command runs until the answer
// to its last question has been carried on (or its dialog has gone unanswered), and a command
// started meanwhile does nothing.
#pragma once
#include <QDialog>
#include <QObject>

#include <memory>
#include <utility>

namespace Asking {

// What keeps a command running: held by its questions until they are answered and carried on.
using Running = std::shared_ptr<const void>;
// The command that runs or is carried on now; null outside a command.
const Running &Current();

// Makes running the current command for as long as it lives.
class Within
{
public:
    explicit Within(Running running);
    ~Within();
    Within(const Within &) = delete;
    Within &operator=(const Within &) = delete;

private:
    Running m_before;
};

// The keyboard's hand-over, for every dialog asked: it takes the keyboard as it opens, and the
// window under it gets it back once it is answered (a page, the offscreen platform and a bare X
// server have no window manager to do either). A dialog that does not open at all (a platform's
// print dialog that refuses its printer) is answered at once with its result.
void Open(QDialog *dialog);
void HandBackKeyboard(const QDialog *answered);

} // namespace Asking

// Opens dialog, modal over its parent window, and runs answered(result) from the event loop once it
// is answered, unless the dialog or window has gone by then. Without a window the dialog is its
// own context.
template <typename Answered>
void Ask(QDialog *dialog, QObject *window, Answered &&answered)
{
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { Asking::HandBackKeyboard(dialog); },
                     Qt::SingleShotConnection);
    QObject::connect(
        dialog, &QDialog::finished, window ? window : dialog,
        [running = Asking::Current(), answered = std::forward<Answered>(answered)](int result) {
            const Asking::Within within(running);
            answered(result);
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    Asking::Open(dialog);
}

// Runs a window's commands one at a time (see above).
class CommandSlot
{
public:
    template <typename Command>
    void Run(Command &&command)
    {
        if (Running())
            return;
        const auto running = std::make_shared<const int>(0);
        m_running = running;
        const Asking::Within within(running);
        std::forward<Command>(command)();
    }
    bool Running() const { return !m_running.expired(); }

private:
    std::weak_ptr<const void> m_running;
};
