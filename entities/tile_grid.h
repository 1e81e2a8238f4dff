// Tile look-ups for the physics: pixel to tile conversion and tiles off the 500 x 500 grid, which
// count as empty and have no position to push against.
#pragma once

#include "level/tile_map.h"

class cTile;

// floor(v / 32), raised to 0 when negative.
int tileOf(float pixel);
// The grid tile, or null off the grid.
cTile* gridTile(int column, int row);
bool solidAt(int column, int row);
