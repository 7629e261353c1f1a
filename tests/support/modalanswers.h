// Answers modal dialogs from a timer, in the order they open, so a test never waits on one.
// A watchdog closes a dialog that nobody answers and marks the run as failed.
#pragma once
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

class ModalAnswers : public QObject
{
public:
    using Action = std::function<void(QWidget *dialog)>;

    explicit ModalAnswers(int watchdogMs = 5000)
        : m_watchdogMs(watchdogMs)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start(10);
    }

    // Queues an answer for the next modal dialog that opens.
    ModalAnswers &Then(Action action)
    {
        m_actions << std::move(action);
        return *this;
    }

    int Pending() const { return int(m_actions.size()); }
    int Answered() const { return m_answered; }
    // A dialog opened with no answer queued and the watchdog had to close it.
    bool Unanswered() const { return m_unanswered; }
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
    void Poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            m_waitingSince = 0;
            return;
        }
        if (modal == m_last) {
            Watchdog(modal);
            return;
        }
        if (m_actions.isEmpty()) {
            Watchdog(modal);
            return;
        }
        m_last = modal;
        modal->installEventFilter(this);
        m_waitingSince = 0;
        m_titles << modal->windowTitle();
        m_dialogs << modal;
        ++m_answered;
        // Answered from a fresh event, not inside this timer's slot: an answer that opens a
        // further modal dialog must leave this timer free to answer that one too.
        QTimer::singleShot(0, modal, [modal, action = m_actions.takeFirst()] { action(modal); });
    }

    void Watchdog(QWidget *modal)
    {
        m_waitingSince += 10;
        if (m_waitingSince < m_watchdogMs)
            return;
        m_unanswered = true;
        m_waitingSince = 0;
        modal->close();
    }

    QTimer m_timer;
    QList<Action> m_actions;
    QPointer<QWidget> m_last;
    int m_watchdogMs;
    int m_waitingSince = 0;
    int m_answered = 0;
    bool m_unanswered = false;
    QStringList m_titles;
    QList<QPointer<QWidget>> m_dialogs;
};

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
// Closes the dialog as its close box does.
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
    return [](QWidget *dialog) { dialog->close(); };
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
