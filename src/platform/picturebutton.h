// A push button with a glyph and a caption: the glyph 2 pixels from the left edge and the
// caption centred in the rest, or the glyph alone in the middle. A stock kind supplies the
// glyph, the modal result and the default and cancel roles.
#pragma once
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

class QAction;

class PictureButton : public QPushButton
{
    Q_OBJECT

public:
    enum class Kind { Custom, OK, Cancel, Yes, No, Abort, Retry, Ignore, All, Help, Close };

    explicit PictureButton(QWidget *parent = nullptr);
    PictureButton(Kind kind, const QString &caption, QWidget *parent = nullptr);

    // Takes the kind's glyph, modal result and roles; the caption stays as it is.
    void SetKind(Kind kind);
    Kind GetKind() const { return m_kind; }

    // numGlyphs 2: the image holds the normal and the greyed glyph side by side.
    // The colour of the bottom-left pixel is drawn transparent.
    void SetGlyph(const QImage &image, int numGlyphs = 1);
    void SetGlyph(const QString &resource, int numGlyphs = 1);
    QPixmap Glyph() const { return m_glyph; }

    // 0 for none; a button with a result closes its ModalForm with it.
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) { m_modalResult = result; }

    // The cancel button is pressed by Escape in its ModalForm.
    bool IsCancel() const { return m_cancel; }
    void SetCancel(bool cancel) { m_cancel = cancel; }

    // The default button is pressed by Enter when the focus is on no other button.
    bool IsDefaultButton() const { return m_defaultButton; }
    void SetDefaultButton(bool isDefault);

    // The command the button stands for: a click triggers it, and the button shows the command's
    // enabled and visible states and its tool tip as they change. Null for none.
    void SetCommand(QAction *command);
    QAction *Command() const { return m_command; }

    // On: a finger held on the button for the platform's press-and-hold time shows its tool tip,
    // as a phone names a button that shows only a picture, and the button is not clicked; a
    // shorter tap clicks it as the mouse does. The mouse and its tool tips are as before.
    void SetNamedByLongPress(bool on);

    // The letter after '&' in the caption, upper-cased; a null QChar when there is none.
    QChar Accelerator() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void ShowCommand();
    bool TouchEvent(QEvent *event);
    void ShowName();

    Kind m_kind = Kind::Custom;
    QPixmap m_glyph;
    QPixmap m_disabledGlyph;
    int m_modalResult = 0;
    bool m_cancel = false;
    bool m_defaultButton = false;
    QAction *m_command = nullptr;
    bool m_namedByLongPress = false;
    QTimer m_hold;              // runs while a finger is down and has not yet been held
    bool m_held = false;        // the finger down has shown the name
    QTimer m_nameShown;         // runs from the lift of a finger that showed the name
};
