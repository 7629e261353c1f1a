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

Task<bool> TfmBraet::ConfirmAbandon(QString question)
{
    if (!Rules::InPuzzle())
        co_return true;
    if (const bool yes = co_await AskYesNo(question); !yes)
        co_return false;
    AbandonPuzzle();
    co_return true;
}

Task<> TfmBraet::bbStartClick()
{
    if (const bool goOn = co_await ConfirmAbandon(tr("Ny opgave?")); goOn)
        BeginPuzzle(true);
}

Task<> TfmBraet::bbBegyndIgenClick()
{
    if (Rules::InPuzzle()) {
        if (const bool yes = co_await AskYesNo(tr("Genstart opgaven?")); !yes)
            co_return;
    }
    RestartPuzzle();
}

Task<> TfmBraet::bbLavOpgaveClick()
{
    sgLoesning->hide();
    if (const bool goOn = co_await ConfirmAbandon(tr("Lav opgave?")); goOn)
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

Task<> TfmBraet::bbIndstilClick()
{
    if (const bool goOn = co_await ConfirmAbandon(tr("Indstillinger?")); goOn)
        co_await EditSettings();
}

Task<> TfmBraet::EditSettings()
{
    if (!fmIndstil)
        co_return;
    if (const int result = co_await fmIndstil->ShowModal(); result != ModalForm::mrOk)
        co_return;
    ClearBoard(true);
    SizeGrids();
}

Task<> TfmBraet::bbStatistikClick()
{
    co_await ShowStatistics();
}

Task<> TfmBraet::bbPrintClick()
{
    co_await PrintPuzzle();
}

void TfmBraet::bbHelpClick()
{
    // On a phone the menu's items are a fingertip high, whatever the font's line height is.
    const QString touchItems =
        QStringLiteral("QMenu { font-size: 16px; } QMenu::item { padding: 13px 28px; min-height: 18px; }");
    Popup->setStyleSheet(CurrentLayout().compact ? touchItems : QString());
    const QPoint corner(bbHelp->x() + bbHelp->width() - 2, bbHelp->y() + bbHelp->height() + 2);
    Popup->popup(mapToGlobal(corner));
}

Task<> TfmBraet::Vejledning1Click()
{
    co_await ShowHelp(this, 0);
}

Task<> TfmBraet::OmRundfang1Click()
{
    if (fmAbout)
        co_await fmAbout->ShowModal();
}

void TfmBraet::bbAfslutClick()
{
    close();
}

Task<bool> TfmBraet::FormCloseQuery()
{
    co_return co_await ShowMsgDialog(tr("Ønsker du at lukke Rundfang?"), dtQuestion, YES | NO, 0)
              == ModalForm::mrYes;
}
