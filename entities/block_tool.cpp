// Drawing crayon blocks under the cursor, the supply and its refills.
#include "entities/block_tool.h"

#include <algorithm>
#include <cstdint>

#include "entities/physics.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/tile.h"
#include "level/tile_map.h"
#include "platform/input.h"

namespace {

std::int16_t lowHalf(std::uint32_t packed) { return static_cast<std::int16_t>(packed & 0xFFFF); }

std::int16_t highHalf(std::uint32_t packed) { return static_cast<std::int16_t>(packed >> 16); }

} // namespace

bool cBlockTool::update()
{
    cPlayer* player = gGame->player1;
    if (!player || player->isDead()) {
        return false;
    }
    if (!gInput->isActionDown(eAction::draw)) {
        return false;
    }
    player->idleTimer.restart(); // drawing is activity: no refills while the button is held
    if (used >= limit) {
        return false;
    }
    cTile* tile = tileUnderCursor();
    if (!tile || !canDrawOn(*tile)) {
        return false;
    }
    placeBlock(*tile);
    return true;
}

// The cursor plus the camera, in 16-bit arithmetic; null when the point lies off the grid, which
// happens left of or above a level smaller than the view.
cTile* cBlockTool::tileUnderCursor() const
{
    const std::uint32_t cursor = gInput->getCursor();
    const auto pointX = static_cast<std::int16_t>(lowHalf(cursor) + gWorldOffset->x);
    const auto pointY = static_cast<std::int16_t>(highHalf(cursor) + gWorldOffset->y);
    if (pointX < 0 || pointY < 0) {
        return nullptr;
    }
    const int column = pointX / kTileSizePx;
    const int row = pointY / kTileSizePx;
    if (column >= kTileMapSize || row >= kTileMapSize) {
        return nullptr;
    }
    return &gGraphics->tileMap->tileAt(column, row);
}

bool cBlockTool::canDrawOn(const cTile& tile)
{
    const bool emptySpot = !tile.visible && !tile.animated;
    const bool fadedBlock = tile.tileIndex == kDrawnBlockIndex && tile.animated && !tile.visible;
    const bool refusedSpot = tile.tileIndex == kRefusedSpotIndex;
    return emptySpot || fadedBlock || refusedSpot;
}

void cBlockTool::placeBlock(cTile& tile)
{
    if (gPhysics->boxTouchesEntity(tile.ix, tile.iy, tile.width, tile.height)) {
        tile.solid = false;
        tile.setTileIndex(kRefusedSpotIndex);
        tile.visible = false;
        return;
    }
    tile.solid = true;
    tile.setTileIndex(kDrawnBlockIndex);
    tile.setImage(gGame->blockImage->image);
    tile.visible = true;
    tile.setColor(gGame->blockImage->getColor());
    tile.setAnimated(true);
    tile.resetAnimation(); // the fading animation starts over
    used += 1;
    gGame->crayonLeft -= 1;
}

void cBlockTool::refill() { used = std::max(0, used - 1); }

void cBlockTool::reset(int newLimit)
{
    used = 0;
    if (newLimit != kKeepValue) {
        limit = newLimit;
    }
}
