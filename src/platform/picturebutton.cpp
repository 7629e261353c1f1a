// A push button with a glyph and a caption.
#include "platform/picturebutton.h"

#include "platform/bitmap.h"
#include "platform/modalform.h"

#include <QAction>
#include <QBitmap>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>
#include <QTouchEvent>

namespace {

struct KindInfo
{
    const char *glyph;
    int modalResult;
    bool isDefault;
    bool isCancel;
};

// The results are the numbers of ModalForm::Result and must stay in step with them: OK gives 1, No
// gives 7. Help and Close give 0, which is no modal result. Abort shares the picture of Cancel but
// not its role, so Escape does not press it.
KindInfo InfoOf(PictureButton::Kind kind)
{
    using K = PictureButton::Kind;
    switch (kind) {
    case K::OK: return {":/images/kind_ok.bmp", 1, true, false};
    case K::Cancel: return {":/images/kind_cancel.bmp", 2, false, true};
    case K::Yes: return {":/images/kind_ok.bmp", 6, true, false};
    case K::No: return {":/images/kind_no.bmp", 7, false, true};
    case K::Abort: return {":/images/kind_cancel.bmp", 3, false, false};
    case K::Retry: return {":/images/kind_retry.bmp", 4, false, false};
    case K::Ignore: return {":/images/kind_ignore.bmp", 5, false, false};
    case K::All: return {":/images/kind_all.bmp", 8, false, false};
    case K::Help: return {":/images/kind_help.bmp", 0, false, false};
    case K::Close: return {":/images/glyph_luk.bmp", 0, false, false};
    case K::Custom: break;
    }
    return {nullptr, 0, false, false};
}

QPixmap Transparent(const QImage &image)
{
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    const QRgb background = image.pixel(0, image.height() - 1);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(background, Qt::MaskInColor)));
    return pixmap;
}

// How long the name stays once the finger that held the button has lifted.
constexpr int NameAfterLift = 1500;

} // namespace

PictureButton::PictureButton(QWidget *parent)
    : QPushButton(parent)
{
    // Qt would otherwise make the buttons of a dialog auto-default and press one on Enter by its
    // own rules; here the default role is kept in m_defaultButton.
    setAutoDefault(false);
    m_hold.setSingleShot(true);
    connect(&m_hold, &QTimer::timeout, this, [this] {
        m_held = true;
        setDown(false);
        ShowName();
    });
    // A tip shown again with its own text keeps its first time on the screen, so the button
    // takes it away itself.
    m_nameShown.setSingleShot(true);
    m_nameShown.setInterval(NameAfterLift);
    connect(&m_nameShown, &QTimer::timeout, this, [this] {
        if (QToolTip::isVisible() && QToolTip::text() == toolTip())
            QToolTip::hideText();
    });
}

PictureButton::PictureButton(Kind kind, const QString &caption, QWidget *parent)
    : PictureButton(parent)
{
    SetKind(kind);
    setText(caption);
}

void PictureButton::SetKind(Kind kind)
{
    m_kind = kind;
    const KindInfo info = InfoOf(kind);
    // Custom has no glyph and leaves the present one in place, but it does reset the modal result
    // and both roles. The Close picture is read as a single glyph, the others as a normal and a
    // greyed one.
    if (info.glyph)
        SetGlyph(QString::fromLatin1(info.glyph), kind == Kind::Close ? 1 : 2);
    m_modalResult = info.modalResult;
    SetDefaultButton(info.isDefault);
    m_cancel = info.isCancel;
}

void PictureButton::SetGlyph(const QImage &image, int numGlyphs)
{
    if (image.isNull() || numGlyphs < 1) {
        m_glyph = m_disabledGlyph = QPixmap();
    } else {
        // An image 32 pixels wide with two glyphs is cut into columns 0 to 15 and 16 to 31. Each
        // half is made transparent by its own bottom-left pixel, so the two may have different
        // backgrounds.
        const int width = image.width() / numGlyphs;
        m_glyph = Transparent(image.copy(0, 0, width, image.height()));
        m_disabledGlyph = numGlyphs >= 2 ? Transparent(image.copy(width, 0, width, image.height())) : QPixmap();
    }
    update();
}

void PictureButton::SetGlyph(const QString &resource, int numGlyphs)
{
    SetGlyph(LoadBitmap(resource), numGlyphs);
}

void PictureButton::SetDefaultButton(bool isDefault)
{
    m_defaultButton = isDefault;
    update();
}

// Walks the caption for the first '&' that is not doubled. In "A && &B" the pair at 2 and 3 is
// stepped over as a literal ampersand, and the '&' at 5 gives 'B'. A lone '&' at the end has no
// letter after it and is not looked at.
QChar PictureButton::Accelerator() const
{
    const QString caption = text();
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&')
                return caption[i + 1].toUpper();
            ++i;
        }
    }
    return {};
}

QSize PictureButton::sizeHint() const
{
    return QSize(77, 27);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    if (m_defaultButton || hasFocus())
        option.features |= QStyleOptionButton::DefaultButton;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const bool sunken = isDown() || isChecked();
    const int shift = sunken ? 1 : 0;
    const QPixmap &glyph = isEnabled() || m_disabledGlyph.isNull() ? m_glyph : m_disabledGlyph;
    QRect textArea = rect();
    if (!glyph.isNull()) {
        const int top = (height() - glyph.height()) / 2 + shift;
        if (text().isEmpty()) {
            painter.drawPixmap((width() - glyph.width()) / 2 + shift, top, glyph);
        } else {
            painter.drawPixmap(2 + shift, top, glyph);
            textArea.setLeft(2 + glyph.width());
        }
    }
    if (!text().isEmpty()) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(textArea.translated(shift, shift), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the focused button like Space does; the keypad's Enter as well.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        animateClick();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PictureButton::SetCommand(QAction *command)
{
    // Both directions are undone before the new command is taken; otherwise a click would still
    // trigger the former action, and changes of that action would still run ShowCommand.
    if (m_command) {
        disconnect(this, &QAbstractButton::clicked, m_command, &QAction::trigger);
        disconnect(m_command, nullptr, this, nullptr);
    }
    m_command = command;
    if (!command)
        return;
    connect(this, &QAbstractButton::clicked, command, &QAction::trigger);
    connect(command, &QAction::changed, this, &PictureButton::ShowCommand);
    ShowCommand();
}

void PictureButton::ShowCommand()
{
    setEnabled(m_command->isEnabled());
    // isHidden() is the button's own flag and does not turn true merely because the window is not
    // on the screen, as !isVisible() would. setVisible is thus called only when button and command
    // disagree.
    if (m_command->isVisible() == isHidden())
        setVisible(m_command->isVisible());
    // An action with no tool tip of its own gives its text; only a hint of its own is shown.
    if (const QString hint = m_command->toolTip(); hint != m_command->text() && hint != toolTip())
        setToolTip(hint);
}

void PictureButton::SetNamedByLongPress(bool on)
{
    m_namedByLongPress = on;
    // Touch events reach a widget only when it asks for them; without the attribute Qt sends a
    // touch on as mouse events, and the button behaves like an ordinary QPushButton.
    setAttribute(Qt::WA_AcceptTouchEvents, on);
}

void PictureButton::ShowName()
{
    // Below the button, clear of the finger on it; the tip itself keeps to the screen.
    QToolTip::showText(mapToGlobal(QPoint(0, height())), toolTip(), this);
}

// One touch runs from TouchBegin, which presses the button and starts m_hold, to a click or a
// shown name, not both. If m_hold fires first, m_held blocks the click at the lift. The event is
// accepted in every case, since a TouchBegin left unaccepted would bring no updates and no end.
bool PictureButton::TouchEvent(QEvent *event)
{
    const auto *touch = static_cast<QTouchEvent *>(event);
    const QPointF point = touch->points().isEmpty() ? QPointF(-1, -1) : touch->points().first().position();
    const bool on = rect().contains(point.toPoint());
    switch (event->type()) {
    case QEvent::TouchBegin:
        QToolTip::hideText();
        m_nameShown.stop();
        m_held = false;
        if (focusPolicy() & Qt::ClickFocus)
            setFocus(Qt::MouseFocusReason);
        setDown(true);
        m_hold.start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
        break;
    case QEvent::TouchUpdate:
        // A finger that slides off lets go of the button, as the mouse does.
        setDown(on && !m_held);
        // The timer is not started again when the finger slides back on: the button goes down once
        // more, and lifting then is a tap however long the finger has been down.
        if (!on)
            m_hold.stop();
        break;
    case QEvent::TouchEnd: {
        // Read before setDown(false) below, which would make isDown() false and lose every tap.
        const bool tapped = isDown() && on && !m_held;
        m_hold.stop();
        setDown(false);
        if (m_held)
            m_nameShown.start();
        else if (tapped)
            click();
        break;
    }
    default:    // cancelled
        // A cancelled touch does not click, but a name already shown still has to be timed off the
        // screen.
        m_hold.stop();
        setDown(false);
        if (m_held)
            m_nameShown.start();
        break;
    }
    event->accept();
    return true;
}

bool PictureButton::event(QEvent *event)
{
    if (m_namedByLongPress && isEnabled()) {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return TouchEvent(event);
        default:
            break;
        }
    }
    // Enter belongs to the focused button before any command of its window that has the key.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // running a shortcut; keyPressEvent then clicks the button. The keypad's Enter carries
        // KeypadModifier, which is masked out, while Ctrl+Enter and the like stay free for
        // shortcuts.
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    // A button without caption is named by its tool tip for assistive technology.
    if (event->type() == QEvent::ToolTipChange && text().isEmpty())
        setAccessibleName(toolTip());
    return QPushButton::event(event);
}
