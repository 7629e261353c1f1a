// A modal dialog window whose picture buttons close it with their modal result. Escape presses
// the cancel button (and does nothing without one), Enter the focused button or else the default
// button, a plain accelerator letter its button; the close box ends it with 2. An empty title
// stays empty on the screen too. Every showing fits the form to the screen and centres it there.
#pragma once
#include "platform/asking.h"

#include <QDialog>

class PictureButton;

class ModalForm : public QDialog
{
    Q_OBJECT

public:
    // The platform's dialog result numbers.
    enum Result { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7, mrAll = 8 };

    explicit ModalForm(QWidget *parent = nullptr);

    // Runs a command of the form's own buttons, one at a time (CommandSlot).
    template <typename Command>
    void RunCommand(Command &&command)
    {
        m_commands.Run(std::forward<Command>(command));
    }

    // Sets the client area; the form is not resizable by the user.
    void SetClientSize(int width, int height);

    void reject() override;

    // The title the window system shows: a blank for an empty title, for which Qt would put in
    // the program's name.
    static QString ShownTitle(const QString &title);

protected:
    // Fits the shown form to its screen again after the screen's available area has changed:
    // centres it; a form laid out by the screen's size lays itself out again.
    virtual void FitScreen();
    bool event(QEvent *event) override;
    // Fits and centres the form, after a derived form has set its size for the showing.
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    void FitAndCentre();
    QList<PictureButton *> Buttons() const;
    void Bind(PictureButton *button);
    CommandSlot m_commands;
};
