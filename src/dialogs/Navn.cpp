// Navn: the player name prompt.
#include "dialogs/Navn.h"

#include "core/arrangement.h"
#include "platform/picturebutton.h"
#include "platform/windowplacement.h"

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
    CancelBtn = new PictureButton(PictureButton::Kind::Cancel, tr("Annullér"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    Label1 = new QLabel(tr("Skriv dit navn"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    edNavn = new QLineEdit(this);
    edNavn->setObjectName(QStringLiteral("edNavn"));
    edNavn->setMaxLength(std::numeric_limits<int>::max());
    Label1->setBuddy(edNavn);     // the label names the box for assistive technology

    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, edNavn);

    Arrange(false);
    // On a phone the prompt stands clear of the keyboard that opens for the name.
    Placement::SetTakesTyping(this);
}

void TfmBrugerNavn::Arrange(bool compact)
{
    QFont font = this->font();
    if (!compact) {
        font.setPixelSize(11);
        setFont(font);
        edNavn->setFont(QFont());
        OKBtn->setGeometry(128, 44, 77, 27);
        CancelBtn->setGeometry(220, 44, 77, 27);
        Label1->setGeometry(6, 11, 65, 13);
        // The label is drawn in whatever font stands in for MS Sans Serif: when its text needs more
        // room, the edit box gives way and keeps its right edge.
        const int labelWidth = std::max(Label1->width(), Label1->sizeHint().width());
        Label1->resize(labelWidth, Label1->height());
        const int editLeft = std::max(80, Label1->x() + labelWidth + 4);
        edNavn->setGeometry(editLeft, 8, 80 + 217 - editLeft, 20);
        SetClientSize(304, 76);
        return;
    }
    // The label above a box as wide as the prompt, and the buttons below, each a fingertip high.
    constexpr int Finger = Arrangement::TouchTarget;
    constexpr int Width = 300;
    constexpr int Margin = CompactMargin;
    font.setPixelSize(CompactFontPixels);
    setFont(font);
    Label1->setGeometry(Margin, 10, Width - 2 * Margin, 20);
    font.setPixelSize(18);
    edNavn->setFont(font);
    edNavn->setGeometry(Margin, 36, Width - 2 * Margin, Finger);
    const int top = 36 + Finger + 12;
    OKBtn->setGeometry(Width - Margin - 2 * CompactButtonWidth - 8, top, CompactButtonWidth, Finger);
    CancelBtn->setGeometry(Width - Margin - CompactButtonWidth, top, CompactButtonWidth, Finger);
    SetClientSize(Width, top + Finger + 12);
}

void TfmBrugerNavn::FormActivate()
{
    if (edNavn->text().isEmpty()) {
        edNavn->setFocus();
        // A phone's keyboard opens for the name at once, as a tap on the box opens it.
        if (Placement::CompactArrangement())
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
