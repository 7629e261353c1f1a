// Indstil: the settings dialog with the net size and the printer setup.
#include "dialogs/Indstil.h"

#include "core/spildef.h"
#include "platform/browser.h"
#include "platform/currentprinter.h"
#include "platform/picturebutton.h"
#include "platform/spinedit.h"
#include "platform/windowplacement.h"

#include "core/arrangement.h"

#include <QLabel>
#include <QProxyStyle>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

TfmIndstil *fmIndstil = nullptr;

namespace {

// Tabs a fingertip high and wide: the style's own tabs with more room around their text.
class FingerTabs : public QProxyStyle
{
public:
    explicit FingerTabs(QObject *owner)
    {
        setParent(owner);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int room = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_TabBarTabVSpace && widget)
            return std::max(room, Arrangement::TouchTarget - widget->fontMetrics().height());
        if (metric == PM_TabBarTabHSpace)
            return std::max(room, Arrangement::TouchTarget);
        return room;
    }
};

QFont PixelFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

TfmIndstil::TfmIndstil(QWidget *parent)
    : ModalForm(parent)
{
    setWindowTitle(tr("Indstillinger"));
    setFont(PixelFont(QStringLiteral("ms sans serif"), 11));

    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    TabbedNotebook1->tabBar()->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    auto *netPage = new QWidget;
    auto *printerPage = new QWidget;
    TabbedNotebook1->addTab(netPage, tr("Net"));
    TabbedNotebook1->addTab(printerPage, tr("Printer"));

    Label1 = new QLabel(tr("Net størrelse"), netPage);
    Label1->setObjectName(QStringLiteral("Label1"));
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);

    sesize = new SpinEdit(netPage);
    sesize->setObjectName(QStringLiteral("sesize"));
    sesize->SetRange(MinNetSize, MaxNetSize);
    sesize->SetIncrement(1);
    sesize->SetValue(MinNetSize);
    Label1->setBuddy(sesize);

    bbPrinterSetup = new PictureButton(printerPage);
    bbPrinterSetup->setObjectName(QStringLiteral("bbPrinterSetup"));
    bbPrinterSetup->setText(tr("Printer indstilling"));
    bbPrinterSetup->setToolTip(tr("Printer opsætning"));
    bbPrinterSetup->SetGlyph(QStringLiteral(":/images/glyph_printersetup.bmp"), 2);
    QPalette blackText = bbPrinterSetup->palette();
    blackText.setColor(QPalette::ButtonText, Qt::black);
    bbPrinterSetup->setPalette(blackText);
    connect(bbPrinterSetup, &QAbstractButton::clicked, this,
            [this] { RunCommand([this] { bbPrinterSetupClick(); }); });
    if constexpr (Browser::InBrowser) {
        // A browser has no printers to set up: a print is handed over as a PDF file.
        bbPrinterSetup->hide();
        auto *pdfNote = new QLabel(tr("Udskrifter hentes som PDF-filen Rundfang.pdf, som du udskriver fra browseren."),
                                   printerPage);
        pdfNote->setObjectName(QStringLiteral("lbPdfNote"));
        pdfNote->setWordWrap(true);
        pdfNote->setPalette(black);
    }

    // The buttons belong to the form and stand over the notebook on both pages; Tab skips them.
    OKBtn = new PictureButton(PictureButton::Kind::OK, tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->SetDefaultButton(false);
    OKBtn->SetCancel(false);
    OKBtn->SetModalResult(mrOk);
    OKBtn->setFocusPolicy(Qt::NoFocus);
    OKBtn->raise();

    CancelBtn = new PictureButton(PictureButton::Kind::Cancel, tr("Fortryd"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setFocusPolicy(Qt::NoFocus);
    CancelBtn->raise();

    setTabOrder(sesize, TabbedNotebook1);

    // Tab never reaches OK and Enter does not press it, so Alt+O confirms from the keyboard. A
    // shortcut of the dialog rather than a marked caption: the caption looks as it always did.
    auto *confirm = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_O), this);
    connect(confirm, &QShortcut::activated, OKBtn, &QAbstractButton::click);

    Arrange(false);
}

void TfmIndstil::bbPrinterSetupClick()
{
    CurrentPrinter::Setup(this);
}

void TfmIndstil::AskNetSize(QWidget *window, int current, std::function<void(std::optional<int>)> answered)
{
    SetNetSizeValue(current);
    Ask(this, window, [this, answered](int result) {
        answered(result == mrOk ? std::optional<int>(NetSizeValue()) : std::nullopt);
    });
}

int TfmIndstil::NetSizeValue() const
{
    if (m_open)
        return m_notedValue;
    return std::clamp(sesize->Value(), MinNetSize, MaxNetSize);
}

void TfmIndstil::SetNetSizeValue(int value)
{
    sesize->SetValue(value);
}

void TfmIndstil::Arrange(bool compact)
{
    sesize->SetStepButtons(compact);
    auto *pdfNote = findChild<QLabel *>(QStringLiteral("lbPdfNote"));
    QTabBar *tabs = TabbedNotebook1->tabBar();
    if (!compact) {
        setFont(PixelFont(QStringLiteral("ms sans serif"), 11));
        tabs->setStyle(nullptr);
        tabs->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
        TabbedNotebook1->setGeometry(0, 0, 281, 110);
        Label1->setGeometry(12, 19, 59, 13);
        sesize->setGeometry(80, 15, 33, 22);
        // The label is drawn in whatever font stands in for MS Sans Serif: when its text needs
        // more room, the spin edit moves to the right.
        Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());
        sesize->move(std::max(sesize->x(), Label1->x() + Label1->width() + 4), sesize->y());
        // Likewise the box widens to the right until two digits fit beside its arrows.
        sesize->resize(std::max(sesize->width(), sesize->WidthFor(QStringLiteral("12"))), sesize->height());
        bbPrinterSetup->setGeometry(7, 18, 122, 31);
        bbPrinterSetup->setFont(PixelFont(QStringLiteral("Arial"), 11));
        if (pdfNote)
            pdfNote->setGeometry(7, 10, 176, 60);
        OKBtn->setGeometry(192, 36, 77, 23);
        CancelBtn->setGeometry(192, 68, 77, 23);
        SetClientSize(281, 110);
        return;
    }
    constexpr int Finger = Arrangement::TouchTarget;
    constexpr int Width = 300;
    constexpr int Margin = CompactMargin;
    constexpr int NotebookHeight = 124;
    setFont(PixelFont(QStringLiteral("ms sans serif"), CompactFontPixels));
    TabbedNotebook1->setGeometry(0, 0, Width, NotebookHeight);
    tabs->setFont(PixelFont(QStringLiteral("MS Sans Serif"), CompactFontPixels));
    if (!m_fingerTabs)
        m_fingerTabs = new FingerTabs(this);
    tabs->setStyle(m_fingerTabs);
    // The size box against the right edge, its label in the room left of it.
    constexpr int BoxWidth = 2 * Finger + 48;
    constexpr int BoxLeft = Width - Margin - BoxWidth;
    Label1->setGeometry(Margin, 8 + (Finger - 20) / 2, BoxLeft - 2 * Margin, 20);
    sesize->setGeometry(BoxLeft, 8, BoxWidth, Finger);
    bbPrinterSetup->setGeometry(Margin, 8, 220, Finger);
    bbPrinterSetup->setFont(PixelFont(QStringLiteral("Arial"), CompactFontPixels));
    if (pdfNote)
        pdfNote->setGeometry(Margin, 4, Width - 2 * Margin, 72);
    const int top = NotebookHeight + 8;
    OKBtn->setGeometry(Width - Margin - 2 * CompactButtonWidth - 8, top, CompactButtonWidth, Finger);
    CancelBtn->setGeometry(Width - Margin - CompactButtonWidth, top, CompactButtonWidth, Finger);
    SetClientSize(Width, NotebookHeight + 2 * 8 + Finger);
}

void TfmIndstil::showEvent(QShowEvent *event)
{
    ModalForm::showEvent(event);
    if (event->spontaneous() || m_open)
        return;
    m_notedValue = std::clamp(sesize->Value(), MinNetSize, MaxNetSize);
    m_open = true;
    if (TabbedNotebook1->currentIndex() == 0) {
        sesize->setFocus();
        sesize->selectAll();
    } else if (!bbPrinterSetup->isHidden()) {
        bbPrinterSetup->setFocus();
    }
}

void TfmIndstil::hideEvent(QHideEvent *event)
{
    ModalForm::hideEvent(event);
    if (!event->spontaneous())
        m_open = false;
}

void TfmIndstil::done(int result)
{
    // Leaving the box by OK brings a typed value into range before the size is read again.
    if (result == mrOk)
        sesize->CheckRange();
    else if (m_open)
        sesize->SetValue(m_notedValue);
    m_open = false;
    ModalForm::done(result);
}
