// One 32 x 32 cell of the tile map, and the game's general single-image drawable (backdrops, HUD pieces, cursors).
// Looks its tileset images up through the registered tile map and sizes itself from the texture manager.
#pragma once

#include "draw/drawable.h"

constexpr int kTileSizePx = 32;
constexpr int kEmptyTileIndex = 64; // never drawn; image 0

class cTile : public cDrawable {
public:
    explicit cTile(int drawableId = 0, int tileIndexValue = 0);

    void setTileIndex(int n);

    void update() override;
    void setImage(int newImage) override;
    void draw() override;

    int tileIndex;
    bool foreground = false;
    bool solid = false;
    int width = kTileSizePx; // px, of the current image
    int height = kTileSizePx;

private:
    void refreshSize();
    bool hasFinishedOneShot() const;
};
