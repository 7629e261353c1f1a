// Navn: the player name prompt.
#include "dialogs/Navn.h"

#include "core/arrangement.h"
#include "platform/centring.h"
#include "platform/picturebutton.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

#include <algorithm>
#include <limits>

TfmBrugerNavn *fmBrugerNavn = nullptr;

TfmBrugerNavn::TfmBrugerNavn(QWidget *parent)
    : ModalForm(parent)
{
    setWindowTitle(tr("Skriv dit navn"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    OKBtn = new PictureButton(PictureButton::Kind::OK, tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(128, 44, 77, 27);

    CancelBtn = new PictureButton(PictureButton::Kind::Cancel, tr("Annullér"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(220, 44, 77, 27);

    Label1 = new QLabel(tr("Skriv dit navn"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(6, 11, 65, 13);

    edNavn = new QLineEdit(this);
    edNavn->setObjectName(QStringLiteral("edNavn"));
    edNavn->setGeometry(80, 8, 217, 20);
    edNavn->setMaxLength(std::numeric_limits<int>::max());
    Label1->setBuddy(edNavn);     // the label names the box for assistive technology

    // The label is drawn in whatever font stands in for MS Sans Serif: when its text needs more
    // room, the edit box gives way and keeps its right edge.
    const int labelWidth = std::max(Label1->width(), Label1->sizeHint().width());
    Label1->resize(labelWidth, Label1->height());
    const int editLeft = std::max(edNavn->x(), Label1->x() + labelWidth + 4);
    edNavn->setGeometry(editLeft, edNavn->y(), edNavn->x() + edNavn->width() - editLeft, edNavn->height());

    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, edNavn);

    SetClientSize(304, 76);
    if (Centring::TouchArrangement())
        ArrangeForTouch();
    // On a phone the prompt stands clear of the keyboard that opens for the name.
    Centring::SetTakesTyping(this);
}

void TfmBrugerNavn::ArrangeForTouch()
{
    // The label above a box as wide as the prompt, and the buttons below, each a fingertip high.
    constexpr int Finger = Arrangement::TouchTarget;
    constexpr int Width = 300;
    constexpr int Margin = 12;
    constexpr int ButtonWidth = 112;
    QFont font = this->font();
    font.setPixelSize(16);
    setFont(font);
    Label1->setGeometry(Margin, 10, Width - 2 * Margin, 20);
    font.setPixelSize(18);
    edNavn->setFont(font);
    edNavn->setGeometry(Margin, 36, Width - 2 * Margin, Finger);
    const int top = 36 + Finger + 12;
    OKBtn->setGeometry(Width - Margin - 2 * ButtonWidth - 8, top, ButtonWidth, Finger);
    CancelBtn->setGeometry(Width - Margin - ButtonWidth, top, ButtonWidth, Finger);
    SetClientSize(Width, top + Finger + 12);
}

void TfmBrugerNavn::FormActivate()
{
    if (edNavn->text().isEmpty()) {
        edNavn->setFocus();
        // A phone's keyboard opens for the name at once, as a tap on the box opens it.
        if (Centring::TouchArrangement())
            QGuiApplication::inputMethod()->show();
    } else {
        OKBtn->setFocus();
    }
}

void TfmBrugerNavn::showEvent(QShowEvent *event)
{
    ModalForm::showEvent(event);
    // Once per showing: a later return to the window keeps the focus where the player left it.
    if (!event->spontaneous())
        FormActivate();
}
