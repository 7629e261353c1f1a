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
    if (!Rules::InPuzzle(m_game))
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
    if (Rules::InPuzzle(m_game)) {
        if (const bool yes = co_await AskYesNo(tr("Genstart opgaven?")); !yes)
            co_return;
    }
    RestartPuzzle();
}

Task<> TfmBraet::bbLavOpgaveClick()
{
    Rules::HideSolution(m_game);
    ShowGame();
    if (const bool goOn = co_await ConfirmAbandon(tr("Lav opgave?")); goOn)
        BeginDesign();
}

void TfmBraet::bbCheckClick()
{
    if (Rules::InPlay(m_game))
        CheckSolution();
}

void TfmBraet::bbVisClick()
{
    Rules::ToggleSolution(m_game);
    ShowGame();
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
    const std::optional<int> size = co_await fmIndstil->AskNetSize(m_game.N);
    if (!size)
        co_return;
    Rules::SetSize(m_game, *size);
    SizeGrids();
    ShowGame();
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
