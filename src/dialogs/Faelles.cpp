// Faelles: the message dialog built per call, the yes/no question, the player's name and its prompt.
#include "dialogs/Faelles.h"

#include "dialogs/Navn.h"
#include "platform/helpviewer.h"
#include "platform/modalform.h"
#include "platform/picturebutton.h"
#include "platform/browser.h"
#include "platform/windowplacement.h"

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

// Asks the user things in dialogs and hands the answers to callbacks. CreateMsgForm measures the
// text, makes the icon and buttons and places them; ShowMsgDialog adds help topic and title,
// scales the form to the screen's resolution, asks, and deletes the form before it reports the
// result. AskYesNo and the error message of ShowHelp go through ShowMsgDialog. AskPlayerName uses
// a prompt of its own and is what changes PlayerName here, on OK only.
QString PlayerName;

namespace {

// The resolution the forms are laid out for; ShowMsgDialog scales from it to the window's own.
constexpr int DesignPpi = 96;
// The dynamic property that carries the help topic from ShowMsgDialog to the Help button's
// handler; 0 stands for no topic.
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

// A value above dtPlain counts as dtPlain, so the switches below need no case for it.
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

// The title ShowMsgDialog puts in place of CreatedTitle's: a question gets none, a plain message
// the program's full path instead of its file name.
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
    // A style without this icon gives a transparent one, because a null pixmap would tell
    // CreateMsgForm to leave out the icon's place.
    if (pixmap.isNull()) {
        pixmap = QPixmap(MsgIconSize, MsgIconSize);
        pixmap.fill(Qt::transparent);
    }
    // The check is in device-independent pixels but scaled() wants device pixels, so at a ratio of
    // 2 the target is twice MsgIconSize each way.
    if (pixmap.deviceIndependentSize().toSize() != QSize(MsgIconSize, MsgIconSize)) {
        pixmap = pixmap.scaled(QSize(MsgIconSize, MsgIconSize) * pixmap.devicePixelRatio(), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    }
    return pixmap;
}

// Rounds the edges, not the width, so that neighbours stay joined. At factor 1.25, left 5 and
// width 5 give edges 6 and 13, and a neighbour from 10 starts at 13 too; a rounded width of 6
// would leave a gap.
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
    // A child without a font of its own follows the form's, which ScaleForm scales as well;
    // setting one here would cut that link.
    if (!widget->testAttribute(Qt::WA_SetFont) && !widget->isWindow())
        return;
    QFont font = widget->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(int(std::lround(font.pixelSize() * factor)));
    widget->setFont(font);
}

// The message dialog. On a phone it grows as a whole, text and all, until its buttons are a
// fingertip high, as far as it fits the screen; elsewhere it has the size it was built with.
class MsgForm : public ModalForm
{
public:
    using ModalForm::ModalForm;

protected:
    // May run repeatedly: sizes are divided by m_grown to get back to those built, and the form is
    // scaled by factor / m_grown, so growth does not pile up. Grown by 1.5 and then no longer
    // compact, it goes from 1000 to 667, about its built size again.
    void Arrange(bool compact) override
    {
        const auto buttons = findChildren<PictureButton *>();
        // Without a button there is no height to scale by, and first() needs an element.
        if (buttons.isEmpty())
            return;
        const QSize built(int(std::lround(width() / m_grown)), int(std::lround(height() / m_grown)));
        const int buttonHeight = int(std::lround(buttons.first()->height() / m_grown));
        const double factor = compact ? Placement::CompactScale(this, built, buttonHeight) : 1.0;
        // ScaleForm takes whole numbers, so the ratio is passed in thousandths: 1.5 becomes 1000
        // to 1500.
        constexpr int Steps = 1000;
        ScaleForm(this, Steps, int(std::lround(Steps * factor / m_grown)));
        // The message's font is given in points, which the scaling leaves alone.
        if (auto *message = findChild<QLabel *>(QStringLiteral("Message"))) {
            QFont font = message->font();
            font.setPointSizeF(font.pointSizeF() * factor / m_grown);
            message->setFont(font);
        }
        // Set last, since the steps above still divide by the former factor.
        m_grown = factor;
    }

private:
    double m_grown = 1.0;   // the factor the form has grown by
};

} // namespace

QFont MsgMeasureFont()
{
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setBold(false);
    return font;
}

// Only maxWidth makes the text wrap; the rectangle's height of 0 does not limit the result. The
// surface supplies the resolution for the font's point size.
QSize MeasureMessage(const QString &Msg, const QWidget *surface, int maxWidth)
{
    const QFontMetrics metrics(MsgMeasureFont(), surface);
    return metrics.boundingRect(QRect(0, 0, maxWidth, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Msg)
        .size();
}

// The unique_ptr owns the form while it is built; after release() the caller or a given parent has
// to delete it.
ModalForm *CreateMsgForm(const QString &Msg, DialogType DlgType, MsgButtons Buttons, QWidget *parent)
{
    auto form = std::make_unique<MsgForm>(parent);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setBold(true);
    form->setFont(font);

    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen, 640 x 480 is assumed; the text may take up half the width.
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
    // Stays empty for a type without an icon, which tells the layout to expect none.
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
    // Bit order decides creation, layout and focus: YES | NO gives Yes, then No, and Yes gets the
    // focus.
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
    // When a Cancel button is there, No gives up the cancel role to it; when there is none, OK
    // takes the role.
    if (noButton && (Buttons & CANCEL))
        noButton->SetCancel(false);
    if (okButton && !(Buttons & CANCEL))
        okButton->SetCancel(true);
    if (Buttons & HELP) {
        ModalForm *owner = form.get();
        // Help is the table's last entry, so its button is the last one made. A kind added after
        // it would get this handler instead.
        PictureButton *help = buttons.last();
        QObject::connect(help, &QAbstractButton::clicked, owner, [owner] {
            // Read at the click, not here, because ShowMsgDialog sets the property only after this
            // function has returned.
            const int topic = owner->property(HelpContextProperty).toInt();
            if (topic != 0)
                owner->RunCommand([owner, topic] { ShowHelp(owner, topic); });
        });
    }

    const MsgArrangement layout = ArrangeMsgDialog(textSize, iconSize, int(buttons.size()));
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

// Scales the form, its direct children and their fonts, keeping the client's corner in place. From
// 96 to 120 the factor is 1.25, so a width of 100 becomes 125. Equal or non-positive resolutions
// change nothing.
void ScaleForm(QWidget *form, int fromPpi, int toPpi)
{
    if (fromPpi == toPpi || fromPpi <= 0 || toPpi <= 0)
        return;
    const double factor = double(toPpi) / fromPpi;
    // The client's corner: the frame may not be known yet.
    const QPoint corner = form->geometry().topLeft();
    // Deeper descendants keep their geometry, so a form with nested widgets is not scaled
    // throughout.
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
    // Puts the corner back in case the new size moved the window.
    form->setGeometry(QRect(corner, form->size()));
}

void ShowMsgDialog(QWidget *window, const QString &Msg, DialogType DlgType, MsgButtons Buttons, std::int32_t HelpCtx,
                   std::function<void(std::uint16_t)> answered)
{
    ModalForm *form = CreateMsgForm(Msg, DlgType, Buttons, window);
    form->setProperty(HelpContextProperty, HelpCtx);
    form->setWindowTitle(ShownTitle(DlgType));
    QFont font = form->font();
    font.setBold(false);
    form->setFont(font);
    ScaleForm(form, DesignPpi, form->logicalDpiX());
    Ask(form, window, [form, answered](int result) {
        // The form goes first, so the callback can open another dialog with this one gone; the
        // result is a plain number and outlives it.
        delete form;
        if (answered)
            answered(static_cast<std::uint16_t>(result));
    });
}

// Every result but mrYes counts as no. Unlike ShowMsgDialog, it calls answered unchecked, so it
// must not be empty.
void AskYesNo(QWidget *window, const QString &Msg, std::function<void(bool)> answered)
{
    ShowMsgDialog(window, Msg, dtQuestion, YES | NO, 0,
                  [answered](std::uint16_t result) { answered(result == ModalForm::mrYes); });
}

// Topic 0 opens the contents. When the file is not found, closed waits until the error message has
// been answered.
void ShowHelp(QWidget *parent, int topic, std::function<void()> closed)
{
    const auto shown = [parent, closed](bool found) {
        if (found) {
            if (closed)
                closed();
            return;
        }
        ShowMsgDialog(parent, QCoreApplication::translate("Faelles", "Hjælpefilen %1 kunne ikke findes.").arg(HelpFileName),
                      dtError, OK, 0, [closed](std::uint16_t) {
                          if (closed)
                              closed();
                      });
    };
    if (topic == 0)
        HelpViewer::ShowContents(parent, HelpFileName, shown);
    else
        HelpViewer::ShowTopic(parent, HelpFileName, topic, shown);
}

void AskPlayerName(QWidget *parent, std::function<void(bool)> answered)
{
    // A fresh prompt per question, a child of the asking window, gone once it is answered.
    auto *form = new TfmBrugerNavn(parent);
    fmBrugerNavn = form;
    // Clears the global pointer also when the parent deletes the prompt, but only while it still
    // points to this one, so a newer prompt keeps its place.
    QObject::connect(form, &QObject::destroyed, [form] {
        if (fmBrugerNavn == form)
            fmBrugerNavn = nullptr;
    });
    form->edNavn->setText(PlayerName);
    Ask(form, parent, [form, answered](int result) {
        const bool named = result == ModalForm::mrOk;
        if (named) {
            // The name must be read before the form and its edit field are deleted, and stored
            // before RunChanged reports it, since it is part of a kept run.
            PlayerName = form->edNavn->text();
            Browser::RunChanged();
        }
        delete form;
        // Called after the delete and without a check, so answered must hold a function; false
        // means PlayerName is unchanged.
        answered(named);
    });
}
