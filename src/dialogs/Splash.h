// Splash: the title picture that shows for a few seconds while the program starts.
#pragma once
#include <QWidget>

class QImage;
class QLabel;
class QTimer;

class TfmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit TfmSplash(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;   // fills the window and stretches the picture to its size
    QTimer *Timer1 = nullptr;   // 3000 ms, running from creation on

    // Hides the splash; a later call (the timer keeps ticking) changes nothing visible.
    void Timer1Timer();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A key that produces a character closes the splash.
    void FormKeyPress(QKeyEvent *event);
    // The splash's own window or a widget in it.
    bool IsOwnPart(const QObject *object) const;
};

// The splash window, created by ShowSplash; it stays hidden once it has closed.
extern TfmSplash *fmSplash;

// Shows the splash with the picture at the picture's own size, centred on the screen, and returns
// at once; the caller lets pending window events run so that it is painted.
void ShowSplash(const QImage &picture);
