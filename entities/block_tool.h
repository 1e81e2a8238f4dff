// The crayon: holding the left mouse button over an empty spot draws a solid, fading block in the
// player's colour, from a limited supply that refills while the player stands still.
#pragma once

#include "app/keep_value.h"

class cTile;

constexpr int kDefaultBlockLimit = 50;
constexpr int kDrawnBlockIndex = 95;  // tileIndex of a crayon block
constexpr int kRefusedSpotIndex = 96; // tileIndex of a spot refused because an entity stood there

class cBlockTool {
public:
    // Draws at most one block under the cursor; true when it did.
    bool update();
    // Turns the tile into a drawn block, or marks it refused when it touches an entity.
    void placeBlock(cTile& tile);
    void refill();
    void reset(int newLimit);

    int used = 0; // drawn since the last reset, minus refills; never below 0
    int limit = kDefaultBlockLimit;

private:
    cTile* tileUnderCursor() const;
    static bool canDrawOn(const cTile& tile);
};
