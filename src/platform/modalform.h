// A modal dialog window whose picture buttons close it with their modal result. Escape presses
// the cancel button (and does nothing without one), Enter the focused button or else the default
// button, a plain accelerator letter its button; the close box ends it with 2. An empty title
// stays empty on the screen too. Every showing gives the form its shape for the arrangement in
// force (Arrange) and then places it: fitted to the screen and centred there.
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

    // The compact arrangement's measures for a dialog: a button's width, the margin along the
    // form's edges and the font's pixel size; a control is a fingertip (Arrangement::TouchTarget)
    // high.
    static constexpr int CompactButtonWidth = 112;
    static constexpr int CompactMargin = 12;
    static constexpr int CompactFontPixels = 16;

protected:
    // The one hook for a dialog's shape: compact on a phone's page (the compact arrangement), else
    // the desktop's. Called at every showing and whenever the screen's available area changes (the
    // phone turned over, a keyboard that shrinks the page), before the form is placed; a dialog
    // sets its whole shape for the arrangement there, so either shape follows the other unchanged.
    // The default keeps the one shape the form has.
    virtual void Arrange(bool compact);
    bool event(QEvent *event) override;
    // Arranges and places the form.
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    // Arranges the form for the arrangement in force, then places it: the one place where a form
    // is fitted to its screen and centred on it.
    void ArrangeAndPlace();
    QList<PictureButton *> Buttons() const;
    void Bind(PictureButton *button);
    CommandSlot m_commands;
};
