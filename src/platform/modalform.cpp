// A modal dialog window with the keyboard rules of our picture buttons.
#include "platform/modalform.h"

#include "platform/picturebutton.h"
#include "platform/windowplacement.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QWindow>

ModalForm::ModalForm(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    Placement::FollowScreen(this, [this] { ArrangeAndPlace(); });
}

void ModalForm::Arrange(bool)
{
}

void ModalForm::ArrangeAndPlace()
{
    Arrange(Placement::CompactArrangement());
    Placement::PlaceWindow(this);
}

void ModalForm::SetClientSize(int width, int height)
{
    setFixedSize(width, height);
}

QString ModalForm::ShownTitle(const QString &title)
{
    return title.isEmpty() ? QStringLiteral(" ") : title;
}

bool ModalForm::event(QEvent *event)
{
    const bool result = QDialog::event(event);
    // The show event comes before the window is mapped, so the window manager never sees the name.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) {
        if (QWindow *window = windowHandle(); window && windowTitle().isEmpty())
            window->setTitle(ShownTitle(windowTitle()));
    }
    return result;
}

void ModalForm::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        // Buttons created after construction are bound late; bind every one now as well.
        for (PictureButton *button : Buttons())
            Bind(button);
        // Before the window is mapped: the window system first shows it where it belongs.
        ArrangeAndPlace();
    }
    QDialog::showEvent(event);
}

void ModalForm::reject()
{
    done(mrCancel);
}

QList<PictureButton *> ModalForm::Buttons() const
{
    return findChildren<PictureButton *>();
}

void ModalForm::Bind(PictureButton *button)
{
    if (button->property("rundfang_bound").toBool())
        return;
    button->setProperty("rundfang_bound", true);
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        if (button->ModalResult() != mrNone && isVisible())
            done(button->ModalResult());
    });
}

void ModalForm::childEvent(QChildEvent *event)
{
    QDialog::childEvent(event);
    if (event->polished()) {
        if (auto *button = qobject_cast<PictureButton *>(event->child()))
            Bind(button);
    }
}

void ModalForm::keyPressEvent(QKeyEvent *event)
{
    const auto buttons = Buttons();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool escapeOrEnter = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return
                               || event->key() == Qt::Key_Enter;
    if (escapeOrEnter && mods != Qt::NoModifier) {
        event->ignore();    // the cancel and default buttons answer only the plain keys
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        for (PictureButton *button : buttons) {
            if (button->IsCancel() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
        return;     // no cancel button: Escape does nothing
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (qobject_cast<PictureButton *>(focusWidget()))
            return;   // the focused button handles Enter itself
        for (PictureButton *button : buttons) {
            if (button->IsDefaultButton() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
        QDialog::keyPressEvent(event);
        return;
    }
    default:
        break;
    }
    // A plain letter presses the button whose accelerator it is, as Alt with the letter does.
    const QString text = event->text();
    if (text.size() == 1 && text[0].isLetterOrNumber() && (mods == Qt::NoModifier || mods == Qt::AltModifier
                                                           || mods == Qt::ShiftModifier)) {
        for (PictureButton *button : buttons) {
            if (button->Accelerator() == text[0].toUpper() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}
