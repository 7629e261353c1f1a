// The main window's commands: actions with their keys, run one at a time, each a rule or a
// question followed by what each answer does; closing is one of them.
#include "game/Braet.h"

#include "core/rules.h"
#include "core/statreport.h"
#include "dialogs/About.h"
#include "dialogs/Faelles.h"
#include "dialogs/Indstil.h"
#include "dialogs/Udskrift.h"
#include "dialogs/Visstat.h"
#include "game/boardrender.h"
#include "platform/picturebutton.h"
#include "platform/stringgrid.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPrinter>

#include <utility>

template <typename Handler>
void TfmBraet::RunCommand(Handler handler)
{
    m_running.Run([this, handler] { (this->*handler)(); });
}

template <typename Handler>
QAction *TfmBraet::NewCommand(const char *name, Handler handler, const QList<QKeySequence> &keys)
{
    auto *command = new QAction(this);
    command->setObjectName(QLatin1String(name));
    command->setShortcuts(keys);
    connect(command, &QAction::triggered, this, [this, handler] {
        // A dialog open over the window keeps its keys from the window's commands.
        if (!QApplication::activeModalWidget())
            RunCommand(handler);
    });
    addAction(command);
    return command;
}

void TfmBraet::CreateCommands()
{
    // The tool bar's commands carry the hints their buttons show.
    const auto toolCommand = [this](const char *name, auto handler, const QString &hint,
                                    const QList<QKeySequence> &keys = {}) {
        NewCommand(name, handler, keys)->setToolTip(hint);
    };
    toolCommand("acBegynd", &TfmBraet::bbStartClick, tr("Start opgave"));
    // The restart is the window's cancel: Esc restarts wherever the focus is.
    toolCommand("acBegyndIgen", &TfmBraet::bbBegyndIgenClick, tr("Genstart opgave"), {QKeySequence(Qt::Key_Escape)});
    toolCommand("acLavOpgave", &TfmBraet::bbLavOpgaveClick, tr("Lav opgave"));
    toolCommand("acCheck", &TfmBraet::bbCheckClick, tr("Check løsning"));
    toolCommand("acVis", &TfmBraet::bbVisClick, tr("Vis løsning"));
    toolCommand("acPrint", &TfmBraet::bbPrintClick, tr("Udskriv opgave"));
    toolCommand("acIndstil", &TfmBraet::bbIndstilClick, tr("Indstillinger"));
    toolCommand("acStatistik", &TfmBraet::bbStatistikClick, tr("Spiller-statistik"));
    toolCommand("acHelp", &TfmBraet::bbHelpClick, tr("Hjælp & Om Rundfang"));
    toolCommand("acAfslut", &TfmBraet::bbAfslutClick, tr("Luk Rundfang"));

    // The design's hand-over, shown by bbOK: Enter and the keypad's Enter.
    acOK = NewCommand("acOK", &TfmBraet::bbOKClick, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acOK->setText(tr("Løs opgaven"));
    acOK->setVisible(false);

    // Undo and redo by the platform's keys, and Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z on every platform.
    const auto keys = [](QKeySequence::StandardKey standard, QList<QKeySequence> wanted) {
        for (const QKeySequence &key : QKeySequence::keyBindings(standard)) {
            if (!wanted.contains(key))
                wanted << key;
        }
        return wanted;
    };
    acFortryd = NewCommand("acFortryd", &TfmBraet::UndoToggle,
                           keys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    acGentag = NewCommand("acGentag", &TfmBraet::RedoToggle,
                          keys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));

    // The help button's menu.
    Popup = new QMenu(this);
    Popup->setObjectName(QStringLiteral("Popup"));
    Vejledning1 = Popup->addAction(tr("Vejledning"), this, [this] { RunCommand(&TfmBraet::Vejledning1Click); });
    Vejledning1->setObjectName(QStringLiteral("Vejledning1"));
    N1 = Popup->addSeparator();
    OmRundfang1 = Popup->addAction(tr("Om Rundfang"), this, [this] { RunCommand(&TfmBraet::OmRundfang1Click); });
    OmRundfang1->setObjectName(QStringLiteral("OmRundfang1"));
}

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
    Ask(fmStatistik, this, [](int) {});     // the command ends as the window closes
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
        Ask(fmAbout, this, [](int) {});     // the command ends as the box closes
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

void TfmBraet::closeEvent(QCloseEvent *event)
{
    // The close event cannot wait for the question: it is refused while the question is asked,
    // and the window closes again once the answer is Ja. A close while the question is open adds
    // no second one.
    if (std::exchange(m_closeConfirmed, false)) {
        event->accept();
        return;
    }
    event->ignore();
    m_closing.Run([this] { CloseOnJa(); });
}
