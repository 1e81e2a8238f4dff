// Floor descriptions and writing them into the tile map.
#include "level/floor.h"

#include "game/game.h"
#include "level/tile.h"
#include "level/tile_map.h"
#include "platform/animations.h"
#include "platform/textures.h"

namespace {

constexpr unsigned kPieceSizePx = kTileSizePx; // a piece is one tile
constexpr unsigned kPieceFrameMs = 1;
// Every piece shows the sheet's top-left cell: the ends look like the middle.
constexpr cSheetOrigin kPieceOrigin = {0, 0};

int cutPiece(unsigned texture)
{
    return static_cast<int>(
        gAnimations->createFromSheet(texture, 1, kPieceFrameMs, kPieceSizePx, kPieceSizePx, kPieceOrigin));
}

void layPiece(cTile& tile, int image)
{
    tile.setAnimated(true);
    tile.visible = true;
    tile.solid = true;
    tile.foreground = false;
    tile.setTileIndex(kFloorPieceTileIndex);
    tile.setImage(image);
}

} // namespace

cFloor::cFloor(float firstColumn, float floorRow, int pieces) : column(firstColumn), row(floorRow), length(pieces)
{
    const unsigned texture = gTextures->loadTexture("breakable_blocks.png");
    leftImage = cutPiece(texture);
    middleImage = cutPiece(texture);
    rightImage = cutPiece(texture);
}

int cFloor::imageOfPiece(int i) const
{
    if (length == 1) {
        return middleImage;
    }
    if (i == 0) {
        return leftImage;
    }
    return i == length - 1 ? rightImage : middleImage;
}

void cGame::placeFloors()
{
    cTileMap& map = *gGraphics->tileMap;
    for (cFloor* f = cFloor::first(); f; f = cFloor::next()) {
        const int firstColumn = static_cast<int>(f->column);
        const int row = static_cast<int>(f->row);
        // As many pieces as (int)column + length - column is above i: length when column is whole.
        for (int i = 0; static_cast<float>(firstColumn + f->length) - f->column > static_cast<float>(i); ++i) {
            layPiece(map.tileAt(firstColumn + i + 1, row), f->imageOfPiece(i));
        }
    }
}
