// The puzzle operations of the main window: each calls its rule in core/rules.h on the board's
// cells and looks after what only the window has: the solution grid's visibility, the design
// button, the cursor and the repaint of the margins. Undo and redo of a toggle do to the window
// what a click does.
#include "game/Braet.h"

#include "core/rules.h"
#include "dialogs/Indstil.h"
#include "platform/picturebutton.h"
#include "platform/stringgrid.h"

#include <QApplication>

void TfmBraet::ClearBoard(bool zeroTargets)
{
    Rules::ClearBoard(Board, zeroTargets);
    sgLoesning->hide();
}

void TfmBraet::BeginPuzzle(bool generate)
{
    sgLoesning->hide();
    if (generate)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    Rules::BeginPuzzle(generate, Random, NetSize(), Board, Solution);
    if (generate)
        QApplication::restoreOverrideCursor();
}

void TfmBraet::AbandonPuzzle()
{
    Rules::AbandonPuzzle();
    bbOK->hide();
    sgNet->update();    // targets of 0 shown while designing are blank again
}

void TfmBraet::RestartPuzzle()
{
    if (!Rules::RestartPuzzle(Random, NetSize(), Board, Solution))
        return;
    sgLoesning->hide();
    if (GameState == gsDesigning)
        ShowDesignButton();
    else
        bbOK->hide();
    sgNet->update();    // the margins show the targets of the state begun
}

void TfmBraet::CheckSolution()
{
    Rules::CheckSolution(Board, NetSize());
}

void TfmBraet::sgNetMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &point)
{
    const QPoint cell = sgNet->MouseToCell(point);
    PressCell(cell.x(), cell.y());
}

void TfmBraet::PressCell(int col, int row)
{
    if (Rules::ToggleCell(Board, col, row))
        CellToggled();
}

void TfmBraet::sgNetMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &)
{
    BoardTouched();
}

void TfmBraet::BoardTouched()
{
    if (!Rules::InPlay())
        return;
    if (!sgLoesning->isHidden())
        bbVisClick();
    Rules::ClearMarks(Board, NetSize());
}

void TfmBraet::CellToggled()
{
    if (GameState != gsDesigning)
        return;     // the toggled cell repaints itself
    bbOK->setEnabled(Rules::DesignHasBall(Board));
    sgNet->update();    // the targets in the margins follow the balls
}

void TfmBraet::UndoToggle()
{
    if (!Rules::CanUndo())
        return;
    BoardTouched();
    Rules::UndoToggle(Board);
    CellToggled();
}

void TfmBraet::RedoToggle()
{
    if (!Rules::CanRedo())
        return;
    BoardTouched();
    Rules::RedoToggle(Board);
    CellToggled();
}

void TfmBraet::BeginDesign()
{
    Rules::BeginDesign(Board, NetSize());
    sgNet->update();
    ShowDesignButton();
}

void TfmBraet::ShowDesignButton()
{
    bbOK->setEnabled(false);
    // Centred 8 pixels under the board on the desktop.
    PlaceDesignButton(CurrentLayout());
    bbOK->show();
}

void TfmBraet::bbOKClick()
{
    Rules::HandOver(Board, Solution, NetSize());
    bbOK->hide();
    sgNet->update();    // targets of 0 are no longer shown
}
