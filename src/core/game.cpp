// One game as a value.
#include "core/game.h"

Game::Game()
    : Board(MinNetSize + 2, MinNetSize + 2), Solution(MinNetSize, MinNetSize)
{
}
