// The tool bar commands of the main window and the state rules that gate them.
#include "game/Braet.h"

#include "core/rules.h"
#include "dialogs/About.h"
#include "dialogs/Faelles.h"
#include "dialogs/Indstil.h"
#include "dialogs/Visstat.h"
#include "platform/picturebutton.h"
#include "platform/stringgrid.h"

#include <QMenu>

bool TfmBraet::ConfirmAbandon(const QString &question)
{
    if (!Rules::InPuzzle())
        return true;
    if (!AskYesNo(question))
        return false;
    AbandonPuzzle();
    return true;
}

void TfmBraet::bbStartClick()
{
    if (ConfirmAbandon(tr("Ny opgave?")))
        BeginPuzzle(true);
}

void TfmBraet::bbBegyndIgenClick()
{
    if (Rules::InPuzzle() && !AskYesNo(tr("Genstart opgaven?")))
        return;
    RestartPuzzle();
}

void TfmBraet::bbLavOpgaveClick()
{
    sgLoesning->hide();
    if (ConfirmAbandon(tr("Lav opgave?")))
        BeginDesign();
}

void TfmBraet::bbCheckClick()
{
    if (Rules::InPlay())
        CheckSolution();
}

void TfmBraet::bbVisClick()
{
    if (!Rules::InPlay())
        return;
    sgLoesning->setVisible(sgLoesning->isHidden());
    // Beside the board on the desktop, 20 pixels to its right; below or beside it on a small page.
    sgLoesning->move(CurrentLayout().solution);
    if (!sgLoesning->isHidden())
        Rules::SolutionShown(NetSize());
}

void TfmBraet::bbIndstilClick()
{
    if (ConfirmAbandon(tr("Indstillinger?")))
        EditSettings();
}

void TfmBraet::EditSettings()
{
    if (!fmIndstil || fmIndstil->ShowModal() != ModalForm::mrOk)
        return;
    ClearBoard(true);
    SizeGrids();
}

void TfmBraet::bbStatistikClick()
{
    ShowStatistics();
}

void TfmBraet::bbPrintClick()
{
    PrintPuzzle();
}

void TfmBraet::bbHelpClick()
{
    // On a phone the menu's items are a fingertip high.
    const QString touchItems = QStringLiteral("QMenu { font-size: 16px; } QMenu::item { padding: 13px 28px; }");
    Popup->setStyleSheet(CurrentLayout().compact ? touchItems : QString());
    const QPoint corner(bbHelp->x() + bbHelp->width() - 2, bbHelp->y() + bbHelp->height() + 2);
    Popup->popup(mapToGlobal(corner));
}

void TfmBraet::Vejledning1Click()
{
    ShowHelp(this, 0);
}

void TfmBraet::OmRundfang1Click()
{
    if (fmAbout)
        fmAbout->ShowModal();
}

void TfmBraet::bbAfslutClick()
{
    close();
}

void TfmBraet::FormCloseQuery(bool &CanClose)
{
    CanClose = ShowMsgDialog(tr("Ønsker du at lukke Rundfang?"), dtQuestion, YES | NO, 0)
               == ModalForm::mrYes;
}
