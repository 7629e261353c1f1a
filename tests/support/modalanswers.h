// Answers modal dialogs in the order they open, so a test never waits on one. A test queues its
// answers, sets a command going (it returns at once, with its dialog open), and then Settle() or
// Await() runs the event loop until every queued answer has found its dialog and what the answers
// set going has carried on. A dialog left with no answer is closed after the watchdog's time and
// the run marked as failed.
#pragma once
#include "platform/asking.h"

#include <memory>
#include <optional>

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <functional>

// Where the answer of an asking function lands: passed as its continuation (a copy is as good),
// then read by ModalAnswers::Await.
template <typename T = void>
class Reply
{
public:
    void operator()(T value) const { *m_value = std::move(value); }
    bool Given() const { return m_value->has_value(); }
    T Value() const { return **m_value; }

private:
    std::shared_ptr<std::optional<T>> m_value = std::make_shared<std::optional<T>>();
};

template <>
class Reply<void>
{
public:
    void operator()() const { *m_given = true; }
    bool Given() const { return *m_given; }
    void Value() const {}

private:
    std::shared_ptr<bool> m_given = std::make_shared<bool>(false);
};

class ModalAnswers : public QObject
{
public:
    using Action = std::function<void(QWidget *dialog)>;

    explicit ModalAnswers(int watchdogMs = 5000)
        : m_watchdogMs(watchdogMs)
    {
    }

    // Queues an answer for the next modal dialog that opens.
    ModalAnswers &Then(Action action)
    {
        m_actions << std::move(action);
        return *this;
    }

    // Runs the event loop until every queued answer has been given and nothing waits to carry on:
    // no dialog open, no answer on its way.
    void Settle()
    {
        Run([] { return false; });
    }

    // Settles until the reply has been given, and gives its value; a default value, with a
    // warning, for a reply that never came.
    template <typename T>
    T Await(const Reply<T> &reply)
    {
        Run([&reply] { return !reply.Given(); });
        if (!reply.Given()) {
            m_unfinished = true;
            qWarning("the awaited answer did not come");
            if constexpr (!std::is_void_v<T>)
                return T {};
            else
                return;
        }
        return reply.Value();
    }

    // Starts an asking function with a reply as its continuation (start(reply)) and awaits it.
    template <typename T, typename Start>
    T Await(Start start)
    {
        const Reply<T> reply;
        start(reply);
        return Await(reply);
    }

    int Pending() const { return int(m_actions.size()); }
    int Answered() const { return m_answered; }
    // A dialog opened with no answer queued and the watchdog had to close it, or an awaited task
    // did not end.
    bool Unanswered() const { return m_unanswered || m_unfinished; }
    // The window titles of the dialogs seen, in order.
    QStringList Titles() const { return m_titles; }
    QList<QPointer<QWidget>> Dialogs() const { return m_dialogs; }

protected:
    // A dialog that is shown again (the settings dialog lives for the whole run) is answered again.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_last && event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            m_last = nullptr;
        }
        return false;
    }

private:
    void Run(const std::function<bool()> &unfinished)
    {
        QElapsedTimer quiet;
        quiet.start();
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != m_last && !m_actions.isEmpty()) {
                AnswerNow(modal);
                quiet.restart();
                continue;
            }
            // An answer is carried on from the event loop: the round after it was given.
            if (!modal && m_actions.isEmpty() && !unfinished())
                return;
            if (quiet.elapsed() >= m_watchdogMs) {
                if (!modal)
                    return;     // answers that found no dialog stay pending
                m_unanswered = true;
                qWarning("no answer for the dialog '%s': closed", qPrintable(modal->windowTitle()));
                modal->close();
                quiet.restart();
                continue;
            }
            QThread::msleep(1);
        }
    }

    void AnswerNow(QWidget *modal)
    {
        m_last = modal;
        modal->installEventFilter(this);
        m_titles << modal->windowTitle();
        m_dialogs << modal;
        ++m_answered;
        m_actions.takeFirst()(modal);
    }

    QList<Action> m_actions;
    QPointer<QWidget> m_last;
    int m_watchdogMs;
    int m_answered = 0;
    bool m_unanswered = false;
    bool m_unfinished = false;
    QStringList m_titles;
    QList<QPointer<QWidget>> m_dialogs;
};

// Asks dialog over window (or over nothing) as a command asks it, with a reply for its result.
inline Reply<int> Asked(QDialog *dialog, QObject *window = nullptr)
{
    const Reply<int> reply;
    Ask(dialog, window, reply);
    return reply;
}

// An answer as a value, for the columns of a test's data table.
using Action = ModalAnswers::Action;
Q_DECLARE_METATYPE(Action)

// Common answers.
namespace Answer {
// Clicks the button whose caption (without '&') is `caption`.
ModalAnswers::Action Click(const QString &caption);
// Sends a key press to the dialog's focused widget (or the dialog).
ModalAnswers::Action Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Writes name into the name prompt's box, as pasted, and clicks OK.
ModalAnswers::Action EnterName(const QString &name);
// Replaces the text of the dialog's child `box` (a line edit or spin box) by typing text.
ModalAnswers::Action Type(const QString &box, const QString &text);
// Closes the dialog as its close box does, through the window system.
ModalAnswers::Action CloseBox();
// Fails the test when an earlier step has closed the dialog.
ModalAnswers::Action StillOpen();
// Several steps on the same dialog, in order.
ModalAnswers::Action Steps(QList<ModalAnswers::Action> steps);
}

// The text of a message dialog; empty for any other window.
QString MessageOf(QWidget *dialog);
// A dialog's title and the texts of all its labels, one a line.
QString DialogText(QWidget *dialog);

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

inline ModalAnswers::Action Answer::EnterName(const QString &name)
{
    return [name](QWidget *dialog) {
        if (auto *edit = dialog->findChild<QLineEdit *>())
            edit->setText(name);
        Answer::Click(QStringLiteral("OK"))(dialog);
    };
}

inline ModalAnswers::Action Answer::Type(const QString &box, const QString &text)
{
    return [box, text](QWidget *dialog) {
        auto *edit = dialog->findChild<QWidget *>(box);
        QVERIFY2(edit, qPrintable(box));
        edit->setFocus();
        QMetaObject::invokeMethod(edit, "selectAll");
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    };
}

inline ModalAnswers::Action Answer::CloseBox()
{
    return [](QWidget *dialog) {
        if (QWindow *window = dialog->windowHandle())
            window->close();
        else
            dialog->close();
    };
}

inline ModalAnswers::Action Answer::StillOpen()
{
    return [](QWidget *dialog) { QVERIFY2(dialog->isVisible(), "the dialog closed too early"); };
}

inline ModalAnswers::Action Answer::Steps(QList<ModalAnswers::Action> steps)
{
    return [steps](QWidget *dialog) {
        for (const auto &step : steps)
            step(dialog);
    };
}

inline QString MessageOf(QWidget *dialog)
{
    const auto *label = dialog->findChild<QLabel *>(QStringLiteral("Message"));
    return label ? label->text() : QString();
}

inline QString DialogText(QWidget *dialog)
{
    QStringList texts {dialog->windowTitle()};
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(u'\n');
}

inline ModalAnswers::Action Answer::Click(const QString &caption)
{
    return [caption](QWidget *dialog) {
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->text().remove(u'&') == caption && button->isVisible()) {
                button->click();
                return;
            }
        }
        qWarning("no button '%s' in dialog '%s'", qPrintable(caption), qPrintable(dialog->windowTitle()));
        dialog->close();
    };
}

inline ModalAnswers::Action Answer::Key(int key, Qt::KeyboardModifiers modifiers)
{
    return [key, modifiers](QWidget *dialog) {
        QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key(key), modifiers);
    };
}
