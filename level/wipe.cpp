// cGame::setupWipe: every piece shows "wipe.png" at its start.
#include "level/wipe.h"

#include "game/game.h"
#include "level/tile.h"
#include "platform/textures.h"

void cGame::setupWipe()
{
    constexpr uvRect kWholeImage{0.0f, 1.0f, 0.0f, 1.0f};
    static_assert(sizeof kWipeStarts / sizeof kWipeStarts[0] == kWipeTileCount);
    for (int i = 0; i < kWipeTileCount; ++i) {
        wipeTiles[i]->setImage(static_cast<int>(gTextures->loadImage("wipe.png", kWholeImage)));
        wipeTiles[i]->setPosition(kWipeStarts[i].x, kWipeStarts[i].y);
    }
    wipeActive = true;
    wipeIndex = 0;
}
