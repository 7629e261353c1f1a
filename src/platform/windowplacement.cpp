// Placing a top-level window on its screen by its outer size, with the frame estimated until the
// window manager has framed the window.
#include "platform/windowplacement.h"

#include "core/arrangement.h"
#include "core/placement.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHash>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace Placement {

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

// Where a window that takes typing stands in the compact arrangement: the upper half of area.
QRect TypingArea(const QWidget *window, const QRect &area);

// The whole screen, which a window is centred on.
QRect ScreenArea(const QWidget *window)
{
    const QScreen *screen = ScreenOf(window);
    return TypingArea(window, screen ? screen->geometry() : QRect(0, 0, 640, 480));
}

// The part of the screen that windows may use: without the panels and docks.
QRect AvailableArea(const QWidget *window)
{
    const QScreen *screen = ScreenOf(window);
    return TypingArea(window, screen ? screen->availableGeometry() : QRect(0, 0, 640, 480));
}

QSize FittedClient(const QWidget *window, const QSize &client, const QMargins &frame)
{
    return Placement::Fitted(AvailableArea(window), client, frame, window->minimumSize());
}

QPoint CentredCorner(const QWidget *window, const QSize &client, const QMargins &frame)
{
    return Placement::Centred(ScreenArea(window), AvailableArea(window), client, frame);
}

// Fits and centres window by the rule, for a frame of the given size.
void PlaceBy(QWidget *window, const QMargins &frame)
{
    const Placement::Placed placed = Placement::Place(ScreenArea(window), AvailableArea(window), window->size(),
                                                      frame, window->minimumSize());
    window->resize(placed.client);
    PlaceFrame(window, placed.corner, frame);
}

// Watches a window placed by an estimated frame until its real frame is known, and moves it once
// if it does not stand centred by that frame. The window's size at placing is kept: a later change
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
        // since the placing is left as it is.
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
        // No longer the window's watch: a new placing must not delete it while it finishes.
        setObjectName(QString());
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

// Whether the window with its frame (as far as it is known) stands inside the available area.
bool OnScreen(const QWidget *window)
{
    const QMargins frame = FrameOf(window);
    const QRect outer(window->geometry().topLeft() - QPoint(frame.left(), frame.top()), window->size().grownBy(frame));
    return AvailableArea(window).contains(outer);
}

// A dialog whose content is taller than the available area allows gets that content, everything
// but its buttons, in a scroll area, so that the buttons stay in reach; done once, and only where
// the dialog's layout holds nothing but widgets.
void ScrollWhenTooTall(QWidget *dialog)
{
    auto *layout = qobject_cast<QBoxLayout *>(dialog->layout());
    const QMargins frame = FrameOf(dialog).isNull() ? ExpectedFrame(dialog) : FrameOf(dialog);
    const int room = AvailableArea(dialog).height() - frame.top() - frame.bottom();
    if (!layout || dialog->property("rundfang_scrolled").toBool() || dialog->minimumSizeHint().height() <= room)
        return;
    QList<QWidget *> content;
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *widget = layout->itemAt(i)->widget();
        if (!widget)
            return;
        if (!qobject_cast<QDialogButtonBox *>(widget))
            content << widget;
    }
    if (content.isEmpty() || content.size() == layout->count())
        return;
    dialog->setProperty("rundfang_scrolled", true);
    auto *inner = new QWidget;
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : content) {
        layout->removeWidget(widget);
        innerLayout->addWidget(widget);
    }
    auto *scroll = new QScrollArea(dialog);
    scroll->setObjectName(QStringLiteral("rundfang_scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(inner);
    // As wide as the content with a scroll bar beside it: only the height scrolls.
    scroll->setMinimumWidth(inner->minimumSizeHint().width() + scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    layout->insertWidget(0, scroll, 1);
}

// Watches the application's windows for those that are the dialog or were opened by it.
class ScreenKeeper : public QObject
{
public:
    explicit ScreenKeeper(QWidget *dialog)
        : QObject(dialog), m_dialog(dialog)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Resize) || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        // Dialogs only: a list that drops down or a tool tip stands where its owner put it.
        if (window->windowType() != Qt::Dialog || !OpenedByDialog(window))
            return false;
        // Placing a window resizes it: that resize is not a reason to place it again.
        if (m_placing)
            return false;
        if ((type == QEvent::Show && !event->spontaneous())
            || (type == QEvent::Resize && window->isVisible() && !OnScreen(window))) {
            m_placing = true;
            if (type == QEvent::Show)
                ScrollWhenTooTall(window);
            PlaceWindow(window);
            m_placing = false;
        }
        return false;
    }

private:
    bool OpenedByDialog(const QWidget *window) const
    {
        for (const QWidget *w = window; w; w = w->parentWidget()) {
            if (w == m_dialog)
                return true;
        }
        return false;
    }

    QWidget *m_dialog;
    bool m_placing = false;
};

} // namespace

void KeepPlaced(QWidget *dialog)
{
    if (dialog)
        new ScreenKeeper(dialog);
}

void PlaceWindow(QWidget *window)
{
    if (!window || Maximised(window))
        return;
    delete window->findChild<QObject *>(QString::fromLatin1(WatchName), Qt::FindDirectChildrenOnly);
    const QMargins known = FrameOf(window);
    if (window->isVisible() && (!known.isNull() || Frameless(window))) {
        Remember(window, known);
        PlaceBy(window, known);
        return;
    }
    const QMargins expected = ExpectedFrame(window);
    PlaceBy(window, expected);
    if (!Frameless(window)) {
        auto *watch = new FrameWatch(window, window->size());
        watch->setObjectName(QString::fromLatin1(WatchName));
    }
}

// The compact arrangement.

namespace {

constexpr const char *TakesTypingProperty = "rundfang_takes_typing";

QRect TypingArea(const QWidget *window, const QRect &area)
{
    if (!window->property(TakesTypingProperty).toBool() || !CompactArrangement())
        return area;
    return QRect(area.topLeft(), QSize(area.width(), area.height() / 2));
}

} // namespace

bool CompactArrangement()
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

double CompactScale(const QWidget *window, QSize client, int controlHeight)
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
