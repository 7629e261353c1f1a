// The puzzle operations of the main window: each calls its rule in core/rules.h on the window's
// game and shows the result.
#include "game/Braet.h"

#include "core/rules.h"
#include "platform/browser.h"
#include "platform/picturebutton.h"
#include "platform/stringgrid.h"

#include <QApplication>

#include <tuple>

void TfmBraet::LoadGame(const Game &game)
{
    m_game = game;
    SizeGrids();
    ShowGame();
}

void TfmBraet::ShowGame()
{
    sgNet->CellsChanged();
    // The margins follow the state and the targets as well as the cells.
    const auto margins = std::tie(m_game.GameState, m_game.RowTargets, m_game.ColTargets);
    if (margins != std::tie(m_marginsShown.state, m_marginsShown.rows, m_marginsShown.cols)) {
        m_marginsShown = {m_game.GameState, m_game.RowTargets, m_game.ColTargets};
        sgNet->update();
    }
    sgLoesning->CellsChanged();
    // Beside the board on the desktop, 20 pixels to its right; below or beside it on a small page.
    if (m_game.SolutionVisible && sgLoesning->isHidden())
        sgLoesning->move(CurrentLayout().solution);
    sgLoesning->setVisible(m_game.SolutionVisible);
    const bool designing = m_game.GameState == gsDesigning;
    // Centred 8 pixels under the board on the desktop.
    if (designing && bbOK->isHidden())
        PlaceDesignButton(CurrentLayout());
    // The focus would pass on to the next in the tab order, the last tool button, as the design
    // button is disabled or hides: the board the design was made on keeps it.
    const bool handing = designing && Rules::DesignHasBall(m_game);
    if (!handing && focusWidget() == bbOK)
        sgNet->setFocus(Qt::OtherFocusReason);
    acOK->setEnabled(handing);
    acOK->setVisible(designing);
    acFortryd->setEnabled(Rules::CanUndo(m_game));
    acGentag->setEnabled(Rules::CanRedo(m_game));
    // Every rule ends here, so the browser keeps the run from here.
    Browser::RunChanged();
}

void TfmBraet::BeginPuzzle(bool generate)
{
    if (generate)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    Rules::BeginPuzzle(m_game, generate);
    if (generate)
        QApplication::restoreOverrideCursor();
    ShowGame();
}

void TfmBraet::AbandonPuzzle()
{
    Rules::AbandonPuzzle(m_game);
    ShowGame();
}

void TfmBraet::RestartPuzzle()
{
    if (Rules::RestartPuzzle(m_game))
        ShowGame();
}

void TfmBraet::CheckSolution()
{
    Rules::CheckSolution(m_game);
    ShowGame();
}

void TfmBraet::sgNetMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &point)
{
    const QPoint cell = sgNet->MouseToCell(point);
    PressCell(cell.x(), cell.y());
}

void TfmBraet::PressCell(int col, int row)
{
    if (Rules::ToggleCell(m_game, col, row))
        ShowGame();
}

void TfmBraet::sgNetMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &)
{
    Rules::PressBoard(m_game);
    ShowGame();
}

void TfmBraet::UndoToggle()
{
    // A trigger that comes before the command's state has followed does nothing.
    if (Rules::Undo(m_game))
        ShowGame();
}

void TfmBraet::RedoToggle()
{
    if (Rules::Redo(m_game))
        ShowGame();
}

void TfmBraet::BeginDesign()
{
    Rules::BeginDesign(m_game);
    ShowGame();
}

void TfmBraet::bbOKClick()
{
    Rules::HandOver(m_game);
    ShowGame();
}
