// The level-start wipe: six tiles slide off the screen diagonally, one after the other.
#include "game/game.h"

#include "game/wipe_step.h"
#include "level/tile.h"

void cGame::updateWipe()
{
    if (!wipeActive) return;
    if (wipeIndex >= kWipeTileCount) {
        wipeActive = false;
        return;
    }
    cTile* piece = wipeTiles[wipeIndex];
    if (piece == nullptr) return;
    const cWipeStep step = stepWipeTile(wipeIndex, piece->getX(), piece->getY());
    piece->setPosition(step.x, step.y);
    if (step.offScreen) ++wipeIndex;
}
