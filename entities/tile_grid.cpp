// Tile look-ups shared by the physics rules.
#include "entities/tile_grid.h"

#include <cmath>

#include "level/tile.h"
#include "level/tile_map.h"
#include "platform/graphics.h"

// Turns pixels into tile numbers and reads the map through one bounds check in gridTile, so
// solidAt can treat places off the grid as empty.
int tileOf(float pixel)
{
    // Pixel 70 gives tile 2; pixel -5 gives -1, raised to 0.
    const int tile = static_cast<int>(std::floor(pixel * kTilesPerPixel));
    return tile < 0 ? 0 : tile;
}

cTile* gridTile(int column, int row)
{
    const bool onGrid = column >= 0 && row >= 0 && column < kTileMapSize && row < kTileMapSize;
    return onGrid ? &gGraphics->tileMap->tileAt(column, row) : nullptr;
}

bool solidAt(int column, int row)
{
    const cTile* tile = gridTile(column, row);
    return tile && tile->solid;
}
