// Centring a top-level window on the screen by its outer size, with the frame estimated until the
// window manager has framed the window.
#include "platform/centring.h"

#include "core/arrangement.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace Centring {

namespace {

bool Frameless(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return window->windowFlags().testFlag(Qt::FramelessWindowHint) || type == Qt::SplashScreen
           || type == Qt::Popup || type == Qt::ToolTip;
}

bool Maximised(const QWidget *window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

// The frame around a shown window as the window system reports it now: none until the window
// manager has framed it. Asked of the window itself, since a widget learns of its frame only when
// it next moves; before the window is on the screen the answer can be nonsense (negative).
QMargins FrameOf(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (!handle || !window->isVisible() || !handle->isExposed())
        return {};
    const QMargins frame = handle->frameMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return {};
    return frame;
}

// Puts the client area where a frame of the given size has its corner at corner. Placing the
// client rather than the frame works alike before and after the window is first shown.
void PlaceFrame(QWidget *window, const QPoint &corner, const QMargins &frame)
{
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window->size()));
}

// The last frame seen around a window that was neither maximised nor frameless, by the kind of
// window: its type and whether it can be resized, for a resizable window may get a thicker border.
// A maximised window may have lost its side borders, so it is only the last resort of an estimate.
QHash<int, QMargins> &SeenFrames()
{
    static QHash<int, QMargins> frames;
    return frames;
}

int KindOf(const QWidget *window)
{
    return int(window->windowType()) * 2 + (window->minimumSize() == window->maximumSize() ? 1 : 0);
}

void Remember(const QWidget *window, const QMargins &frame)
{
    if (!frame.isNull() && !Frameless(window) && !Maximised(window))
        SeenFrames().insert(KindOf(window), frame);
}

const QScreen *ScreenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The part of the screen that windows may use: without the panels and docks.
QRect AvailableArea(const QWidget *window)
{
    const QScreen *screen = ScreenOf(window);
    return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// Where a window that takes typing stands in the touch arrangement: the upper half of area.
QRect TypingArea(const QWidget *window, const QRect &area);

// The client size no larger than lets the window with its frame fit the available area, and no
// smaller than the window allows.
QSize FittedClient(const QWidget *window, const QSize &client, const QMargins &frame)
{
    return client.boundedTo(AvailableArea(window).size().shrunkBy(frame)).expandedTo(window->minimumSize());
}

// The frame corner that centres a client area of the given size with the given frame on the
// screen, moved only as far as it takes to keep the window inside the available area, its title
// bar first.
QPoint CentredCorner(const QWidget *window, const QSize &client, const QMargins &frame)
{
    const QScreen *screen = ScreenOf(window);
    const QRect area = TypingArea(window, screen ? screen->geometry() : QRect(0, 0, 640, 480));
    const QRect available = TypingArea(window, AvailableArea(window));
    const QSize outer = client.grownBy(frame);
    QPoint corner(area.x() + area.width() / 2 - outer.width() / 2, area.y() + area.height() / 2 - outer.height() / 2);
    corner.setX(std::max(std::min(corner.x(), available.x() + available.width() - outer.width()), available.x()));
    corner.setY(std::max(std::min(corner.y(), available.y() + available.height() - outer.height()), available.y()));
    return corner;
}

// Watches a window placed by an estimated frame until its real frame is known, and moves it once
// if it does not stand centred by that frame. The window's size at centring is kept: a later change
// of size (a dialog scaled around its corner) is not a reason to move it.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget *window, const QSize &client)
        : QObject(window), m_window(window), m_client(client)
    {
        window->installEventFilter(this);
        // The frame may arrive with no event to the widget; it is asked for until it is known.
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (++m_polls > MaxPolls)
                Finish();
            else
                Check();
        });
        if (window->isVisible())
            m_poll.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            m_poll.start();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            Check();
            break;
        case QEvent::Paint:
            // Not in the middle of painting: a move from here waits for the event loop.
            QTimer::singleShot(0, this, [this] { Check(); });
            break;
        case QEvent::Hide:
            Finish();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Check()
    {
        if (m_done || !m_window->isVisible())
            return;
        if (Maximised(m_window)) {
            Finish();
            return;
        }
        const QMargins frame = FrameOf(m_window);
        if (frame.isNull())
            return;     // not framed yet (or never: no window manager)
        Finish();
        Remember(m_window, frame);
        // A frame larger than expected may take the window past the available area; a size set
        // since the centring is left as it is.
        const QSize fitted = FittedClient(m_window, m_client, frame);
        if (fitted != m_client && m_window->size() == m_client) {
            m_window->resize(fitted);
            m_client = fitted;
        }
        const QPoint corner = CentredCorner(m_window, m_client, frame);
        if (m_window->geometry().topLeft() != corner + QPoint(frame.left(), frame.top()))
            PlaceFrame(m_window, corner, frame);
    }

    void Finish()
    {
        if (m_done)
            return;
        m_done = true;
        m_poll.stop();
        m_window->removeEventFilter(this);
        deleteLater();
    }

    QWidget *m_window;
    QSize m_client;
    bool m_done = false;
    QTimer m_poll;
    int m_polls = 0;
    // A window manager frames a new window at once; without one no frame ever comes.
    static constexpr int MaxPolls = 150;
};

constexpr const char *WatchName = "rundfang_frame_watch";

// The frame the window manager is expected to give window: none for a frameless window; else the
// frame of a decorated window already on the screen (the main window's, as a rule), none when there
// is no such window. A window's own frame is known only once it has been mapped.
QMargins ExpectedFrame(const QWidget *window)
{
    if (Frameless(window))
        return {};
    // A framed window of the same kind, shown now or before, is the best guide, then any framed
    // window; a maximised one still shows the title bar a new window will get.
    QMargins anyFrame;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible())
            continue;
        const QMargins frame = FrameOf(other);
        Remember(other, frame);
        if (anyFrame.isNull() && !Frameless(other))
            anyFrame = frame;
    }
    if (SeenFrames().contains(KindOf(window)))
        return SeenFrames().value(KindOf(window));
    if (!SeenFrames().isEmpty())
        return SeenFrames().begin().value();
    return anyFrame;
}

} // namespace

void CentreOnScreen(QWidget *window)
{
    if (!window || Maximised(window))
        return;
    delete window->findChild<QObject *>(QString::fromLatin1(WatchName), Qt::FindDirectChildrenOnly);
    const QMargins known = FrameOf(window);
    if (window->isVisible() && (!known.isNull() || Frameless(window))) {
        Remember(window, known);
        window->resize(FittedClient(window, window->size(), known));
        PlaceFrame(window, CentredCorner(window, window->size(), known), known);
        return;
    }
    const QMargins expected = ExpectedFrame(window);
    window->resize(FittedClient(window, window->size(), expected));
    PlaceFrame(window, CentredCorner(window, window->size(), expected), expected);
    if (!Frameless(window)) {
        auto *watch = new FrameWatch(window, window->size());
        watch->setObjectName(QString::fromLatin1(WatchName));
    }
}

// The touch arrangement.

namespace {

constexpr const char *TakesTypingProperty = "rundfang_takes_typing";

QRect TypingArea(const QWidget *window, const QRect &area)
{
    if (!window->property(TakesTypingProperty).toBool() || !TouchArrangement())
        return area;
    return QRect(area.topLeft(), QSize(area.width(), area.height() / 2));
}

} // namespace

bool TouchArrangement()
{
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
        return window->isVisible() && window->isFullScreen() && Arrangement::IsCompact(window->size(), true);
    });
}

QSize AvailableClient(const QWidget *window)
{
    const QMargins known = FrameOf(window);
    return AvailableArea(window).size().shrunkBy(known.isNull() ? ExpectedFrame(window) : known);
}

double TouchScale(const QWidget *window, QSize client, int controlHeight)
{
    if (client.isEmpty() || controlHeight <= 0)
        return 1.0;
    const QSize room = AvailableClient(window);
    // Half a pixel over, so that rounding each edge of the scaled control never leaves it short.
    const double wanted = (Arrangement::TouchTarget + 0.5) / controlHeight;
    const double fits = std::min(double(room.width()) / client.width(), double(room.height()) / client.height());
    return std::max(1.0, std::min(wanted, fits));
}

void SetTakesTyping(QWidget *window)
{
    window->setProperty(TakesTypingProperty, true);
}

void FollowScreen(QWidget *window, std::function<void()> fit)
{
    // The window may move to another screen; the one it is on when the change comes counts.
    const auto follow = [window, fit](QScreen *screen) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, window, [window, screen, fit] {
            if (window->isVisible() && window->screen() == screen)
                fit();
        });
    };
    for (QScreen *screen : QGuiApplication::screens())
        follow(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, window, follow);
}

}
