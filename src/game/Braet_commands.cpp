// The tool bar commands of the main window and the state rules that gate them.
#include "game/Braet.h"

#include "dialogs/About.h"
#include "dialogs/Faelles.h"
#include "dialogs/Indstil.h"
#include "dialogs/Visstat.h"
#include "platform/helpviewer.h"
#include "platform/picturebutton.h"
#include "platform/stringgrid.h"

#include <QMenu>

namespace {

bool InPuzzle()
{
    return GameState != gsIdle;
}

} // namespace

void TfmBraet::bbStartClick()
{
    if (InPuzzle()) {
        if (!AskYesNo(QStringLiteral("Ny opgave?")))
            return;
        AbandonPuzzle();
    }
    BeginPuzzle(true);
}

void TfmBraet::bbBegyndIgenClick()
{
    if (InPuzzle()) {
        if (!AskYesNo(QStringLiteral("Genstart opgaven?")))
            return;
        AbandonPuzzle();
    } else if (RowTargets[NetSize()] == 0) {
        return;     // no puzzle on the board to play again
    }
    BeginPuzzle(false);
}

void TfmBraet::bbLavOpgaveClick()
{
    sgLoesning->hide();
    if (InPuzzle()) {
        if (!AskYesNo(QStringLiteral("Lav opgave?")))
            return;
        AbandonPuzzle();
    }
    BeginDesign();
}

void TfmBraet::bbCheckClick()
{
    if (GameState == gsPlaying || GameState == gsPlayingOwn)
        CheckSolution();
}

void TfmBraet::bbVisClick()
{
    if (GameState != gsPlaying && GameState != gsPlayingOwn)
        return;
    sgLoesning->setVisible(sgLoesning->isHidden());
    sgLoesning->move(sgNet->x() + sgNet->width() + 20, sgLoesning->y());
    if (!sgLoesning->isHidden()) {
        if (!SolutionSeen && GameState == gsPlaying)
            SizeStats[NetSize()].Seen += 1;
        SolutionSeen = true;
    }
}

void TfmBraet::bbIndstilClick()
{
    if (InPuzzle()) {
        if (!AskYesNo(QStringLiteral("Indstillinger?")))
            return;
        AbandonPuzzle();
    }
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
    const QPoint corner(bbHelp->x() + bbHelp->width() - 2, bbHelp->y() + bbHelp->height() + 2);
    Popup->popup(mapToGlobal(corner));
}

void TfmBraet::Vejledning1Click()
{
    HelpViewer::ShowContents(this, HelpFileName);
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
    CanClose = ShowMsgDialog(QStringLiteral("Ønsker du at lukke Rundfang?"), dtQuestion, YES | NO, 0)
               == ModalForm::mrYes;
}
