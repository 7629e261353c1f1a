// Tasks that wait for answers: the chain of tasks awaiting one another, and the dialog's answer.
#include "platform/task.h"


#include <QApplication>
#include <QDialog>

namespace {

int alive = 0;
int answersPending = 0;

// Not every platform gives the keyboard back to the window under a dialog that closes (a page, the
// offscreen platform and a bare X server have no window manager to do it), and a window's commands
// take their keys only while it is active: the dialog under it takes it, else the window that
// opened it, else the main window.
void HandBackKeyboard(const QDialog *closed)
{
    QWidget *next = QApplication::activeModalWidget();
    if (!next && closed->parentWidget())
        next = closed->parentWidget()->window();
    const auto windows = QApplication::topLevelWidgets();
    for (auto it = windows.begin(); !next && it != windows.end(); ++it) {
        if (*it != closed && (*it)->isVisible() && (*it)->windowType() == Qt::Window)
            next = *it;
    }
    if (next)
        next->activateWindow();
}

} // namespace

namespace Tasks {

int Alive()
{
    return alive;
}

int AnswersPending()
{
    return answersPending;
}

} // namespace Tasks

namespace TaskDetail {

PromiseBase::PromiseBase()
{
    ++alive;
}

PromiseBase::~PromiseBase()
{
    QObject::disconnect(m_ownerGone);
    --alive;
}

void PromiseBase::Abandon()
{
    PromiseBase *root = this;
    while (root->m_awaitedBy)
        root = root->m_awaitedBy;
    root->m_abandoned = true;
    // Nobody keeps a dropped chain: it goes now, from its first task down.
    if (root->detached)
        root->self.destroy();
}

bool PromiseBase::Abandoned() const
{
    for (const PromiseBase *promise = this; promise; promise = promise->m_awaitedBy) {
        if (promise->m_abandoned)
            return true;
    }
    return false;
}

void PromiseBase::BindTo(QObject *owner)
{
    m_ownerGone = QObject::connect(owner, &QObject::destroyed, [this] { Abandon(); });
}

void PromiseBase::AwaitedBy(PromiseBase &by, coroutine_handle<> resume)
{
    m_awaitedBy = &by;
    continuation = resume;
    // Abandoned before it was awaited: so is the task that awaits it.
    if (m_abandoned)
        by.Abandon();
}

void PromiseBase::Finished(PromiseBase &promise, coroutine_handle<> done) noexcept
{
    // The awaiting task destroys this one's frame once it has the value: touch nothing after.
    if (coroutine_handle<> next = promise.continuation) {
        next.resume();
        return;
    }
    if (promise.detached)
        done.destroy();
}

} // namespace TaskDetail

AnswerOf::~AnswerOf()
{
    if (m_pending)
        --answersPending;
    // Opened and never answered: nobody waits for it any more.
    if (m_dialog && m_waiting && !m_answered) {
        m_dialog->setAttribute(Qt::WA_ShowModal, m_wasShowModal);
        m_dialog->hide();
    }
}

bool AnswerOf::Open(TaskDetail::coroutine_handle<> waiting, TaskDetail::PromiseBase &promise)
{
    m_waiting = waiting;
    m_promise = &promise;
    QObject::connect(m_dialog, &QDialog::finished, &m_context, [this](int result) { Answered(result); });
    QObject::connect(m_dialog, &QObject::destroyed, &m_context, [this] { Gone(); });
    // Modal for the whole program, as QDialog::exec made it; it set these too.
    m_wasShowModal = m_dialog->testAttribute(Qt::WA_ShowModal);
    m_dialog->setAttribute(Qt::WA_ShowModal, true);
    m_dialog->setResult(0);
    m_dialog->show();
    // Nor does every platform activate a window that shows: a dialog shown again would leave the
    // keyboard where it was.
    m_dialog->activateWindow();
    if (m_answered || m_dialog->isVisible())
        return true;
    m_answered = true;
    m_result = m_dialog->result();
    m_dialog->setAttribute(Qt::WA_ShowModal, m_wasShowModal);
    QObject::disconnect(m_dialog, nullptr, &m_context, nullptr);
    return false;
}

void AnswerOf::Answered(int result)
{
    if (m_answered)
        return;
    m_answered = true;
    m_result = result;
    m_dialog->setAttribute(Qt::WA_ShowModal, m_wasShowModal);
    HandBackKeyboard(m_dialog);
    m_pending = true;
    ++answersPending;
    QMetaObject::invokeMethod(&m_context, [this] { CarryOn(); }, Qt::QueuedConnection);
}

void AnswerOf::CarryOn()
{
    if (!m_pending)
        return;     // the dialog went in the meantime
    m_pending = false;
    --answersPending;
    QObject::disconnect(m_dialog, nullptr, &m_context, nullptr);
    if (m_promise->Abandoned())
        return;
    m_waiting.resume();     // may destroy this awaiter
}

void AnswerOf::Gone()
{
    m_dialog = nullptr;
    if (m_pending) {
        m_pending = false;
        --answersPending;
    }
    m_promise->Abandon();   // may destroy this awaiter
}
