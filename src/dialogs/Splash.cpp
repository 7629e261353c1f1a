// Splash: the title picture shown while the program starts.
#include "dialogs/Splash.h"

#include "platform/windowplacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

TfmSplash *fmSplash = nullptr;

TfmSplash::TfmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Hiding the splash must never count as the last window closing.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    resize(351, 245);

    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    Image1->setGeometry(rect());
    Image1->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(3000);
    Timer1->setTimerType(Qt::PreciseTimer);     // a coarse timer may tick up to 5 % early
    connect(Timer1, &QTimer::timeout, this, &TfmSplash::Timer1Timer);
    Timer1->start();

    // Every window that shows while the splash is up is watched: a modal dialog closes it, and
    // any other window goes under it (see eventFilter).
    qApp->installEventFilter(this);
}

void TfmSplash::Timer1Timer()
{
    hide();
    qApp->removeEventFilter(this);
}

void TfmSplash::FormKeyPress(QKeyEvent *event)
{
    // Modifier and function keys produce no character; Enter, Escape and Space do, also where a
    // platform leaves their text empty.
    const int key = event->key();
    if (!event->text().isEmpty() || key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter
        || key == Qt::Key_Space) {
        Timer1Timer();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfmSplash::keyPressEvent(QKeyEvent *event)
{
    FormKeyPress(event);
}

void TfmSplash::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Image1->setGeometry(rect());
}

bool TfmSplash::IsOwnPart(const QObject *object) const
{
    if (const auto *widget = qobject_cast<const QWidget *>(object))
        return widget->window() == this;
    return object == windowHandle();
}

bool TfmSplash::eventFilter(QObject *watched, QEvent *event)
{
    // Start-up shows the main window after the splash, so the window system gives the main window
    // the keyboard focus, and no platform lets a splash take it back for sure. While the splash
    // shows, a key is its own wherever it is sent: the window behind sees neither the key nor a
    // shortcut of it.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && isVisible()
        && !IsOwnPart(watched)) {
        if (event->type() == QEvent::KeyPress)
            FormKeyPress(static_cast<QKeyEvent *>(event));
        event->accept();
        return true;
    }
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (Image1->rect().contains(mouse->position().toPoint())) {
            Timer1Timer();
            return true;
        }
    }
    if (event->type() == QEvent::Show && watched != this && isVisible()) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow() && widget->isModal()) {
            // A dialog opened at once must not open under the splash, with the keys going to it
            // unseen.
            Timer1Timer();
            return QWidget::eventFilter(watched, event);
        }
        // Staying on top is only a wish to the window manager; where there is none, the splash
        // raises itself over every window that shows while it is up. Platforms that draw into
        // memory have no stacking to fix.
        const QString platform = QGuiApplication::platformName();
        if (widget && widget->isWindow() && platform != QStringLiteral("offscreen")
            && platform != QStringLiteral("minimal")) {
            // After the other window's own mapping, which follows its show event.
            QTimer::singleShot(0, this, [this] {
                if (isVisible())
                    raise();
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ShowSplash(const QImage &picture)
{
    // Only one splash is ever meant to exist; a second call replaces the hidden one.
    if (fmSplash)
        fmSplash->deleteLater();
    fmSplash = new TfmSplash;
    fmSplash->Image1->setPixmap(QPixmap::fromImage(picture));
    if (!picture.isNull())
        fmSplash->resize(picture.width(), picture.height());
    Placement::PlaceWindow(fmSplash);
    fmSplash->show();
}
