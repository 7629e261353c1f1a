// The tool bar commands of the main window and the state rules that gate them.
#include "game/Braet.h"

#include "core/rules.h"
#include "dialogs/About.h"
#include "dialogs/Faelles.h"
#include "dialogs/Indstil.h"
#include "dialogs/Visstat.h"
#include "core/statreport.h"
#include "game/boardrender.h"
#include "platform/picturebutton.h"
#include "platform/stringgrid.h"

#include <QMenu>
#include <QPrinter>

void TfmBraet::ConfirmAbandon(const QString &question, const std::function<void()> &goOn)
{
    if (!Rules::InPuzzle(m_game))
        return goOn();
    AskYesNo(this, question, [this, goOn](bool yes) {
        if (!yes)
            return;
        AbandonPuzzle();
        goOn();
    });
}

void TfmBraet::bbStartClick()
{
    ConfirmAbandon(tr("Ny opgave?"), [this] { BeginPuzzle(true); });
}

void TfmBraet::bbBegyndIgenClick()
{
    if (!Rules::InPuzzle(m_game))
        return RestartPuzzle();
    AskYesNo(this, tr("Genstart opgaven?"), [this](bool yes) {
        if (yes)
            RestartPuzzle();
    });
}

void TfmBraet::bbLavOpgaveClick()
{
    Rules::HideSolution(m_game);
    ShowGame();
    ConfirmAbandon(tr("Lav opgave?"), [this] { BeginDesign(); });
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

void TfmBraet::bbIndstilClick()
{
    ConfirmAbandon(tr("Indstillinger?"), [this] { EditSettings(); });
}

void TfmBraet::EditSettings()
{
    if (!fmIndstil)
        return;
    fmIndstil->AskNetSize(this, m_game.N, [this](std::optional<int> size) {
        if (!size)
            return;
        Rules::SetSize(m_game, *size);
        SizeGrids();
        ShowGame();
    });
}

void TfmBraet::bbStatistikClick()
{
    if (!fmStatistik)
        return;
    // The report is rebuilt from the counters at every showing, so it is never stale.
    fmStatistik->SetReport(StatReport::Lines(m_game.SizeStats));
    Ask(fmStatistik, this, [](int) {});
}

void TfmBraet::bbPrintClick()
{
    PrintForPlayer(this, [this](QPrinter &printer) { return BoardRender::PrintPuzzlePage(printer, m_game, PlayerName); });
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

void TfmBraet::Vejledning1Click()
{
    ShowHelp(this, 0);
}

void TfmBraet::OmRundfang1Click()
{
    if (fmAbout)
        Ask(fmAbout, this, [](int) {});
}

void TfmBraet::bbAfslutClick()
{
    close();
}

void TfmBraet::CloseOnJa()
{
    AskYesNo(this, tr("Ønsker du at lukke Rundfang?"), [this](bool yes) {
        if (!yes)
            return;
        m_closeConfirmed = true;
        close();
    });
}
