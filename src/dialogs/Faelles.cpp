// Faelles: the message dialog built per call, the yes/no question, the player's name and its prompt.
#include "dialogs/Faelles.h"

#include "dialogs/Navn.h"
#include "platform/currentprinter.h"
#include "platform/helpviewer.h"
#include "platform/modalform.h"
#include "platform/picturebutton.h"
#include "platform/browser.h"
#include "platform/centring.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>

#include <cmath>
#include <memory>

QString PlayerName;

namespace {

constexpr int DesignPpi = 96;
constexpr const char *HelpContextProperty = "rundfang_help_context";

struct ButtonInfo
{
    const char *name;
    const char *caption;
    PictureButton::Kind kind;
};

// In the order in which the buttons are created and laid out, bit i for entry i; the captions are
// translated where the buttons are made.
const ButtonInfo ButtonTable[MsgButtonKinds] = {
    {"YES", QT_TRANSLATE_NOOP("Faelles", "&Ja"), PictureButton::Kind::Yes},
    {"NO", QT_TRANSLATE_NOOP("Faelles", "&Nej"), PictureButton::Kind::No},
    {"OK", QT_TRANSLATE_NOOP("Faelles", "OK"), PictureButton::Kind::OK},
    {"CANCEL", QT_TRANSLATE_NOOP("Faelles", "&Annullér"), PictureButton::Kind::Cancel},
    {"ABORT", QT_TRANSLATE_NOOP("Faelles", "&Fortryd"), PictureButton::Kind::Abort},
    {"RETRY", QT_TRANSLATE_NOOP("Faelles", "&Gentag"), PictureButton::Kind::Retry},
    {"IGNORE", QT_TRANSLATE_NOOP("Faelles", "&Ignorér"), PictureButton::Kind::Ignore},
    {"ALL", QT_TRANSLATE_NOOP("Faelles", "A&lle"), PictureButton::Kind::All},
    {"NOTOALL", QT_TRANSLATE_NOOP("Faelles", "&Nej"), PictureButton::Kind::No},
    {"YESTOALL", QT_TRANSLATE_NOOP("Faelles", "&Ja"), PictureButton::Kind::Yes},
    {"HELP", QT_TRANSLATE_NOOP("Faelles", "&Hjælp"), PictureButton::Kind::Help},
};

DialogType Valid(DialogType type)
{
    return type <= dtPlain ? type : dtPlain;
}

QString ProgramFileName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString CreatedTitle(DialogType type)
{
    switch (Valid(type)) {
    case dtWarning: return QCoreApplication::translate("Faelles", "Bemærk");
    case dtError: return QCoreApplication::translate("Faelles", "Fejl");
    case dtInformation: return QCoreApplication::translate("Faelles", "Information");
    case dtQuestion:
    case dtPlain: break;
    }
    return ProgramFileName();
}

QString ShownTitle(DialogType type)
{
    switch (Valid(type)) {
    case dtWarning: return QCoreApplication::translate("Faelles", "Advarsel");
    case dtError: return QCoreApplication::translate("Faelles", "Fejl");
    case dtInformation: return QCoreApplication::translate("Faelles", "Information");
    case dtQuestion: return QString();
    case dtPlain: break;
    }
    return QCoreApplication::applicationFilePath();
}

// The stock icon of the type at its shown size; null for dtPlain.
QPixmap TypeIcon(DialogType type)
{
    QStyle::StandardPixmap which;
    switch (Valid(type)) {
    case dtWarning: which = QStyle::SP_MessageBoxWarning; break;
    case dtError: which = QStyle::SP_MessageBoxCritical; break;
    case dtInformation: which = QStyle::SP_MessageBoxInformation; break;
    case dtQuestion: which = QStyle::SP_MessageBoxQuestion; break;
    default: return {};
    }
    QPixmap pixmap = QApplication::style()->standardIcon(which).pixmap(MsgIconSize, MsgIconSize);
    if (pixmap.isNull()) {
        pixmap = QPixmap(MsgIconSize, MsgIconSize);
        pixmap.fill(Qt::transparent);
    }
    if (pixmap.deviceIndependentSize().toSize() != QSize(MsgIconSize, MsgIconSize)) {
        pixmap = pixmap.scaled(QSize(MsgIconSize, MsgIconSize) * pixmap.devicePixelRatio(), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    }
    return pixmap;
}

QRect ScaledRect(const QRect &r, double factor)
{
    const int left = int(std::lround(r.left() * factor));
    const int top = int(std::lround(r.top() * factor));
    const int right = int(std::lround((r.left() + r.width()) * factor));
    const int bottom = int(std::lround((r.top() + r.height()) * factor));
    return QRect(left, top, right - left, bottom - top);
}

void ScaleFont(QWidget *widget, double factor)
{
    if (!widget->testAttribute(Qt::WA_SetFont) && !widget->isWindow())
        return;
    QFont font = widget->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(int(std::lround(font.pixelSize() * factor)));
    widget->setFont(font);
}

// On a phone the whole dialog grows, text and all, until its buttons are a fingertip high, as far as
// it fits the screen, and stands centred again.
void GrowForTouch(ModalForm *form)
{
    const auto buttons = form->findChildren<PictureButton *>();
    if (buttons.isEmpty())
        return;
    constexpr int Steps = 1000;
    const double factor = Centring::TouchScale(form, form->size(), buttons.first()->height());
    ScaleForm(form, Steps, int(std::lround(Steps * factor)));
    // The message's font is given in points, which the scaling leaves alone.
    if (auto *message = form->findChild<QLabel *>(QStringLiteral("Message"))) {
        QFont font = message->font();
        font.setPointSizeF(font.pointSizeF() * factor);
        message->setFont(font);
    }
}

} // namespace

QFont MsgMeasureFont()
{
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setBold(false);
    return font;
}

QSize MeasureMessage(const QString &Msg, const QWidget *surface, int maxWidth)
{
    const QFontMetrics metrics(MsgMeasureFont(), surface);
    return metrics.boundingRect(QRect(0, 0, maxWidth, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Msg)
        .size();
}

ModalForm *CreateMsgForm(const QString &Msg, DialogType DlgType, MsgButtons Buttons)
{
    auto form = std::make_unique<ModalForm>();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setBold(true);
    form->setFont(font);

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 640, 480);
    const QSize textSize = MeasureMessage(Msg, form.get(), screenRect.width() / 2);

    auto *message = new QLabel(form.get());
    message->setObjectName(QStringLiteral("Message"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setMargin(0);
    message->setIndent(0);
    // The label shows the text in the font it was measured in, so it wraps exactly as measured.
    message->setFont(MsgMeasureFont());
    message->setText(Msg);

    const QPixmap icon = TypeIcon(DlgType);
    QLabel *image = nullptr;
    std::optional<QSize> iconSize;
    if (!icon.isNull()) {
        image = new QLabel(form.get());
        image->setObjectName(QStringLiteral("Image"));
        image->setPixmap(icon);
        iconSize = QSize(MsgIconSize, MsgIconSize);
    }

    QList<PictureButton *> buttons;
    PictureButton *noButton = nullptr;
    PictureButton *okButton = nullptr;
    for (int bit = 0; bit < MsgButtonKinds; ++bit) {
        if (!(Buttons & (1u << bit)))
            continue;
        const ButtonInfo &info = ButtonTable[bit];
        auto *button = new PictureButton(info.kind, QString(), form.get());
        if (!MsgShowGlyphs)
            button->SetGlyph(QImage());
        button->setText(QCoreApplication::translate("Faelles", info.caption));
        button->setObjectName(QString::fromLatin1(info.name));
        buttons << button;
        if (bit == 1)
            noButton = button;
        if (bit == 2)
            okButton = button;
    }
    if (noButton && (Buttons & CANCEL))
        noButton->SetCancel(false);
    if (okButton && !(Buttons & CANCEL))
        okButton->SetCancel(true);
    if (Buttons & HELP) {
        ModalForm *owner = form.get();
        PictureButton *help = buttons.last();
        QObject::connect(help, &QAbstractButton::clicked, owner, [owner] {
            const int topic = owner->property(HelpContextProperty).toInt();
            if (topic != 0)
                owner->RunCommand([owner, topic] { return ShowHelp(owner, topic); });
        });
    }

    const MsgLayout layout = LayoutMsgDialog(textSize, iconSize, int(buttons.size()));
    message->setGeometry(layout.text);
    if (image)
        image->setGeometry(layout.icon);
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setGeometry(layout.buttons[i]);
    form->SetClientSize(layout.client.width(), layout.client.height());
    if (!buttons.isEmpty())
        buttons.first()->setFocus();

    form->setWindowTitle(CreatedTitle(DlgType));
    return form.release();
}

void ScaleForm(QWidget *form, int fromPpi, int toPpi)
{
    if (fromPpi == toPpi || fromPpi <= 0 || toPpi <= 0)
        return;
    const double factor = double(toPpi) / fromPpi;
    // The client's corner: the frame may not be known yet.
    const QPoint corner = form->geometry().topLeft();
    for (QWidget *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        child->setGeometry(ScaledRect(child->geometry(), factor));
        ScaleFont(child, factor);
    }
    ScaleFont(form, factor);
    const QSize client(int(std::lround(form->width() * factor)), int(std::lround(form->height() * factor)));
    if (auto *modal = qobject_cast<ModalForm *>(form))
        modal->SetClientSize(client.width(), client.height());
    else
        form->resize(client);
    form->setGeometry(QRect(corner, form->size()));
}

Task<std::uint16_t> ShowMsgDialog(QString Msg, DialogType DlgType, MsgButtons Buttons, std::int32_t HelpCtx)
{
    // The dialog is destroyed on every way out, an abandoned wait included.
    const Owned<ModalForm> form(CreateMsgForm(Msg, DlgType, Buttons));
    form->setProperty(HelpContextProperty, HelpCtx);
    form->setWindowTitle(ShownTitle(DlgType));
    QFont font = form->font();
    font.setBold(false);
    form->setFont(font);
    ScaleForm(form.get(), DesignPpi, form->logicalDpiX());
    if (Centring::TouchArrangement())
        GrowForTouch(form.get());
    co_return static_cast<std::uint16_t>(co_await form->ShowModal());
}

Task<bool> AskYesNo(QString Msg)
{
    co_return co_await ShowMsgDialog(Msg, dtQuestion, YES | NO, 0) == ModalForm::mrYes;
}

Task<> ShowHelp(QWidget *parent, int topic)
{
    const Task<bool> help = topic == 0 ? HelpViewer::ShowContents(parent, HelpFileName)
                                       : HelpViewer::ShowTopic(parent, HelpFileName, topic);
    if (const bool shown = co_await help; !shown)
        co_await ShowMsgDialog(QCoreApplication::translate("Faelles", "Hjælpefilen %1 kunne ikke findes.").arg(HelpFileName),
                               dtError, OK, 0);
}

Task<bool> AskPlayerName(QWidget *parent)
{
    // A fresh form per call, owned by the caller's window and gone when the task ends.
    const Owned<TfmBrugerNavn> form(new TfmBrugerNavn(parent));
    fmBrugerNavn = form.get();
    struct Forget
    {
        ~Forget() { fmBrugerNavn = nullptr; }
    } forget;
    form->edNavn->setText(PlayerName);
    if (const int result = co_await form->ShowModal(); result != ModalForm::mrOk)
        co_return false;
    PlayerName = form->edNavn->text();
    Browser::RunChanged();
    co_return true;
}

Task<> PrintForPlayer(QWidget *parent, std::function<bool(QPrinter &)> printPage)
{
    if (const bool named = co_await AskPlayerName(parent); !named)
        co_return;
    if (!printPage(CurrentPrinter::Printer()))
        co_await ShowMsgDialog(CurrentPrinter::FailureMessage(), dtError, OK, 0);
}
