// Our help viewer: the help text in the language in force, from the resources, in a text browser.
#include "platform/helpviewer.h"

#include "core/arrangement.h"
#include "core/helptext.h"
#include "platform/browser.h"
#include "platform/translation.h"
#include "platform/windowplacement.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScroller>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTouchEvent>
#include <QUrl>
#include <QVBoxLayout>

QString HelpFileName;

namespace {

constexpr QSize DesignSize(620, 520);

// A finger on the text scrolls it, with the platform's flick, and a tap follows a link; neither
// selects text, as the mouse's press and drag do. The touch is kept from becoming a mouse.
class FingerScroll : public QObject
{
public:
    explicit FingerScroll(QWidget *viewport)
        : QObject(viewport), m_viewport(viewport)
    {
        viewport->setAttribute(Qt::WA_AcceptTouchEvents);
        viewport->installEventFilter(this);
        m_clock.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_viewport)
            return false;
        const QEvent::Type type = event->type();
        if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd
            && type != QEvent::TouchCancel)
            return false;
        auto *touch = static_cast<QTouchEvent *>(event);
        if (touch->device()->type() != QInputDevice::DeviceType::TouchScreen || touch->points().isEmpty())
            return false;
        event->accept();
        QScroller *scroller = QScroller::scroller(m_viewport);
        if (type == QEvent::TouchCancel) {
            scroller->stop();
            return true;
        }
        const QPointF point = touch->points().first().position();
        const auto input = type == QEvent::TouchBegin ? QScroller::InputPress
                         : type == QEvent::TouchEnd ? QScroller::InputRelease : QScroller::InputMove;
        if (type == QEvent::TouchBegin)
            m_dragged = false;
        scroller->handleInput(input, point, m_clock.elapsed());
        if (scroller->state() == QScroller::Dragging || scroller->state() == QScroller::Scrolling)
            m_dragged = true;
        if (type == QEvent::TouchEnd && !m_dragged)
            Tap(point);
        return true;
    }

private:
    // A link under a tap is followed as a click would follow it.
    void Tap(const QPointF &point)
    {
        const QPointF global = m_viewport->mapToGlobal(point);
        QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_viewport, &press);
        QCoreApplication::sendEvent(m_viewport, &release);
    }

    QWidget *m_viewport;
    QElapsedTimer m_clock;
    bool m_dragged = false;
};

void Show(QWidget *parent, const QString &helpFile, const QString &anchor, const std::function<void(bool)> &closed)
{
    auto *window = new HelpWindow(parent);
    if (!window->Open(HelpViewer::ContentResource(helpFile), anchor)) {
        delete window;
        closed(false);
        return;
    }
    Ask(window, parent, [window, closed](int) {
        delete window;
        closed(true);
    });
}

// The help text as it holds where the game runs: the desktop's passages, or the browser's.
class HelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        const QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource)
            return resource;
        const QString html = resource.userType() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                                          : resource.toString();
        return HelpViewer::ForThisPlatform(html);
    }
};

} // namespace

namespace HelpViewer {

QString ForThisPlatform(const QString &html)
{
    if (!Browser::InBrowser)
        return HelpText::ForPlatform(html, HelpText::Platform::Desktop);
    return HelpText::ForPlatform(html, Placement::CompactArrangement() ? HelpText::Platform::Phone : HelpText::Platform::Browser);
}

QString ContentResource(const QString &helpFile)
{
    return LanguageResource(QStringLiteral(":/help/") + QFileInfo(helpFile).completeBaseName().toLower()
                            + QStringLiteral(".html"));
}

QString TopicAnchor(int topic)
{
    return QStringLiteral("emne%1").arg(topic);
}

void ShowContents(QWidget *parent, const QString &helpFile, std::function<void(bool)> closed)
{
    Show(parent, helpFile, QString(), closed);
}

void ShowTopic(QWidget *parent, const QString &helpFile, int topic, std::function<void(bool)> closed)
{
    Show(parent, helpFile, TopicAnchor(topic), closed);
}

} // namespace HelpViewer

HelpWindow::HelpWindow(QWidget *parent)
    : ModalForm(parent)
{
    setWindowTitle(tr("Rundfang - Vejledning"));
    // On a phone the help fills the screen already, and the page could not maximise it further.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | (Placement::CompactArrangement() ? Qt::WindowFlags() : Qt::WindowMaximizeButtonHint));
    Browser = new HelpBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenExternalLinks(true);
    new FingerScroll(Browser->viewport());
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = buttons->addButton(tr("Luk"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Luk"));
    m_close = close;
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Browser);
    layout->addWidget(buttons);
    resize(DesignSize);
}

void HelpWindow::Arrange(bool compact)
{
    // Its own size wherever the screen has room for it, placing makes it smaller where not; on a
    // phone the whole screen, with "Luk" a fingertip high.
    m_close->setMinimumHeight(compact ? Arrangement::TouchTarget : 0);
    resize(compact ? Placement::AvailableClient(this) : DesignSize);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    QDialog::keyPressEvent(event);
}

bool HelpWindow::Open(const QString &resource, const QString &anchor)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString html = QString::fromUtf8(file.readAll());
    const QRegularExpression named(QStringLiteral("\\b(name|id)=\"%1\"").arg(QRegularExpression::escape(anchor)));
    m_anchor = !anchor.isEmpty() && html.contains(named) ? anchor : QString();
    // Through the qrc scheme the text's own links and pictures resolve beside it.
    Browser->setSource(QUrl(QStringLiteral("qrc") + resource));
    return true;
}

void HelpWindow::showEvent(QShowEvent *event)
{
    // Placed, and on a small screen made smaller, so that "Luk" and the text's end stay in reach.
    ModalForm::showEvent(event);
    // Only a laid-out text can be scrolled to an anchor.
    if (m_anchor.isEmpty())
        Browser->verticalScrollBar()->setValue(0);
    else
        Browser->scrollToAnchor(m_anchor);
}
