// The puzzle printout: the game's page, painted by the board renderer, through the one print job.
#include "game/Braet.h"

#include "dialogs/Faelles.h"
#include "game/boardrender.h"

#include <QPrinter>

Task<> TfmBraet::PrintPuzzle()
{
    co_await PrintForPlayer(this, [this](QPrinter &printer) {
        return BoardRender::PrintPuzzlePage(printer, m_game, PlayerName);
    });
}
