// The main window: its controls, creation, first activation, resizing, keys and closing.
#include "game/Braet.h"

#include "dialogs/Visstat.h"
#include "platform/picturebutton.h"
#include "platform/stringgrid.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>

TfmBraet *fmBraet = nullptr;
const QString HelpFileName = QStringLiteral("RUNDFANG.HLP");

TfmBraet::TfmBraet(QWidget *parent)
    : QWidget(parent)
{
    CreateControls();
    FormCreate();
}

TfmBraet::~TfmBraet() = default;

void TfmBraet::CreateControls()
{
    setWindowTitle(QStringLiteral("Rundfang"));

    paTool = new QFrame(this);
    paTool->setGeometry(0, 0, width(), 40);
    auto makeButton = [this](int left, const QString &hint, void (TfmBraet::*handler)()) {
        auto *button = new PictureButton(paTool);
        button->setGeometry(left, 2, 36, 36);
        button->setToolTip(hint);
        connect(button, &QAbstractButton::clicked, this, handler);
        return button;
    };
    bbBegynd = makeButton(8, QStringLiteral("Start opgave"), &TfmBraet::bbStartClick);
    bbBegyndIgen = makeButton(48, QStringLiteral("Genstart opgave"), &TfmBraet::bbBegyndIgenClick);
    bbLavOpgave = makeButton(88, QStringLiteral("Lav opgave"), &TfmBraet::bbLavOpgaveClick);
    bbCheck = makeButton(232, QStringLiteral("Check løsning"), &TfmBraet::bbCheckClick);
    bbVis = makeButton(272, QStringLiteral("Vis løsning"), &TfmBraet::bbVisClick);
    bbPrint = makeButton(424, QStringLiteral("Udskriv opgave"), &TfmBraet::bbPrintClick);
    bbIndstil = makeButton(464, QStringLiteral("Indstillinger"), &TfmBraet::bbIndstilClick);
    bbStatistik = makeButton(504, QStringLiteral("Spiller-statistik"), &TfmBraet::bbStatistikClick);
    bbHelp = makeButton(556, QStringLiteral("Hjælp & Om Rundfang"), &TfmBraet::bbHelpClick);
    bbAfslut = makeButton(596, QStringLiteral("Luk Rundfang"), &TfmBraet::bbAfslutClick);

    sgNet = new StringGrid(this);
    sgNet->move(8, 48);
    sgNet->SetDefaultColWidth(29);
    sgNet->SetDefaultRowHeight(29);
    sgNet->SetColor(QColor(0x80, 0x80, 0x80));
    connect(sgNet, &StringGrid::DrawCell, this, &TfmBraet::sgNetDrawCell);
    connect(sgNet, &StringGrid::MousePressed, this, &TfmBraet::sgNetMouseDown);
    connect(sgNet, &StringGrid::MouseReleased, this, &TfmBraet::sgNetMouseUp);

    sgLoesning = new StringGrid(this);
    sgLoesning->move(0, 80);
    sgLoesning->SetDefaultColWidth(29);
    sgLoesning->SetDefaultRowHeight(29);
    sgLoesning->SetColor(QColor(0x80, 0x80, 0x80));
    sgLoesning->hide();
    connect(sgLoesning, &StringGrid::DrawCell, this, &TfmBraet::sgLoesningDrawCell);

    bbOK = new PictureButton(PictureButton::Kind::OK, QStringLiteral("Løs opgaven"), this);
    bbOK->setGeometry(88, 314, 105, 27);
    bbOK->hide();
    connect(bbOK, &QAbstractButton::clicked, this, &TfmBraet::bbOKClick);

    Popup = new QMenu(this);
    Vejledning1 = Popup->addAction(QStringLiteral("Vejledning"), this, &TfmBraet::Vejledning1Click);
    N1 = Popup->addSeparator();
    OmRundfang1 = Popup->addAction(QStringLiteral("Om Rundfang"), this, &TfmBraet::OmRundfang1Click);
}

void TfmBraet::FormCreate()
{
}

void TfmBraet::FormActivate()
{
    if (m_setUpDone)
        return;
    m_setUpDone = true;
    LoadBallBitmaps();
    FormResize();
    GameState = gsIdle;
    SizeGrids();
    if (fmStatistik)
        fmStatistik->GameTitle = QStringLiteral("Rundfang");
}

void TfmBraet::FormResize()
{
    paTool->setGeometry(0, 0, width(), 40);
    bbAfslut->move(paTool->width() - bbAfslut->width() - 8, bbAfslut->y());
    bbHelp->move(bbAfslut->x() - bbHelp->width() - 4, bbHelp->y());
    bbStatistik->move(bbHelp->x() - bbStatistik->width() - 16, bbStatistik->y());
    bbIndstil->move(bbStatistik->x() - bbIndstil->width() - 4, bbIndstil->y());
    bbPrint->move(bbIndstil->x() - bbPrint->width() - 4, bbPrint->y());
}

void TfmBraet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TfmBraet::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
}

bool TfmBraet::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TfmBraet::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TfmBraet::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        bbBegyndIgenClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (bbOK->isVisible() && bbOK->isEnabled())
            bbOK->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
