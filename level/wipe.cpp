// cGame::setupWipe: every piece shows "wipe.png" at its start.
#include "level/wipe.h"

#include "game/game.h"
#include "level/tile.h"
#include "platform/textures.h"

// Puts every wipe piece at its starting place and sets the wipe going from index 0; the build
// fails if table and piece count differ.
void cGame::setupWipe()
{
    static_assert(sizeof kWipeStarts / sizeof kWipeStarts[0] == kWipeTileCount);
    for (int i = 0; i < kWipeTileCount; ++i) {
        wipeTiles[i]->setImage(static_cast<int>(gTextures->loadImage("wipe.png", kWholePicture)));
        wipeTiles[i]->setPosition(kWipeStarts[i].x, kWipeStarts[i].y);
    }
    wipeActive = true;
    wipeIndex = 0;
}
