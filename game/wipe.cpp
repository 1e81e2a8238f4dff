// The level-start wipe: six tiles slide off the screen diagonally, one after the other.
#include "game/game.h"

#include "game/wipe_step.h"

void cGame::updateWipe()
{
    if (!wipeActive)
        return;
    if (wipeIndex >= kWipeTileCount) {
        wipeActive = false;
        return;
    }
    if (wipeTiles[wipeIndex] == nullptr)
        return;
}
