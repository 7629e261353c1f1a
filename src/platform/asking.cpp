// Asking a dialog: the command it belongs to, and the keyboard's hand-over.
#include "platform/asking.h"

#include <QApplication>
#include <QPointer>

namespace Asking {

namespace {

Running &CurrentSlot()
{
    static Running current;
    return current;
}

} // namespace

const Running &Current()
{
    return CurrentSlot();
}

Within::Within(Running running)
    : m_before(std::exchange(CurrentSlot(), std::move(running)))
{
}

Within::~Within()
{
    CurrentSlot() = std::move(m_before);
}

void Open(QDialog *dialog)
{
    const QPointer<QDialog> alive(dialog);
    bool answered = false;
    const QMetaObject::Connection watch =
        QObject::connect(dialog, &QDialog::finished, dialog, [&answered] { answered = true; });
    dialog->open();
    if (!alive)
        return;
    QObject::disconnect(watch);
    if (!answered && !dialog->isVisible()) {
        dialog->done(dialog->result());
        return;
    }
    // Nor does every platform activate a window that shows: a dialog shown again would leave the
    // keyboard where it was.
    if (!answered)
        dialog->activateWindow();
}

// A window's commands take their keys only while it is active: the dialog under the answered one
// takes the keyboard, else the window that opened it, else the main window.
void HandBackKeyboard(const QDialog *answered)
{
    QWidget *next = QApplication::activeModalWidget();
    if (!next && answered->parentWidget())
        next = answered->parentWidget()->window();
    const auto windows = QApplication::topLevelWidgets();
    for (auto it = windows.begin(); !next && it != windows.end(); ++it) {
        if (*it != answered && (*it)->isVisible() && (*it)->windowType() == Qt::Window)
            next = *it;
    }
    if (next)
        next->activateWindow();
}

} // namespace Asking
