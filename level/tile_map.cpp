#include "level/tile_map.h"

#include <algorithm>
#include <cmath>

#include "platform/quad.h"
#include "platform/textures.h"

namespace {

constexpr int kGridTileCount = kTileMapSize * kTileMapSize;

cTileMap* gRegisteredTileMap = nullptr;

int gridIndex(int c, int r) { return c * kTileMapSize + r; }

bool insideGrid(int c, int r) { return c >= 0 && c < kTileMapSize && r >= 0 && r < kTileMapSize; }

cTile makeBlankTile()
{
    cTile tile;
    tile.foreground = false;
    tile.visible = false;
    tile.solid = false;
    tile.setAnimated(false);
    tile.setColor(colorWhite);
    return tile;
}

}  // namespace

void registerTileMap(cTileMap* map)
{
    if (!gRegisteredTileMap)
        gRegisteredTileMap = map;
}

cTileMap* registeredTileMap() { return gRegisteredTileMap; }

cTileMap::cTileMap(cGraphics* owner)
    : tiles(kGridTileCount, cTile()),
      graphics(owner),
      blankTile(makeBlankTile()),
      outsideTile(blankTile),
      backQuads(kBatchCapacityQuads * kQuadCorners),
      frontQuads(kBatchCapacityQuads * kQuadCorners),
      batchIndices(kBatchCapacityQuads * kQuadIndices)
{
    for (int k = 0; k < kBatchCapacityQuads; ++k)
        quadIndices(k * kQuadCorners, &batchIndices[k * kQuadIndices]);
}

cTileMap::~cTileMap()
{
    if (gRegisteredTileMap == this)
        gRegisteredTileMap = nullptr;
}

void cTileMap::reset() { std::fill(tiles.begin(), tiles.end(), blankTile); }

void cTileMap::loadTileset(const std::string& name)
{
    const unsigned texture = gTextures->loadTexture(name);
    tilesetTexture = gTextures->getTexture(texture);
    tileImages.clear();
    constexpr float kCellUv = 1.0f / kTilesetCells;
    for (int i = 0; i < kTilesetCells; ++i) {
        for (int j = 0; j < kTilesetCells; ++j) {
            const uvRect cell = setUvRect(j * kCellUv, j * kCellUv + kCellUv, i * kCellUv, i * kCellUv + kCellUv);
            tileImages.push_back(static_cast<int>(gTextures->createImage(texture, cell, kTileSizePx, kTileSizePx)));
        }
    }
}

int cTileMap::imageAt(int n) const
{
    if (n < 0 || n >= static_cast<int>(tileImages.size()))
        return 0;
    return tileImages[n];
}

// The batches only ever hold the view's window, so they were sized for it once, whatever the level's size.
void cTileMap::setSize(int newColumns, int newRows)
{
    columns = std::clamp(newColumns, 0, kTileMapSize);
    rows = std::clamp(newRows, 0, kTileMapSize);
    backCount = frontCount = 0;
}

void cTileMap::update()
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            tiles[gridIndex(c, r)].update();
}

cTileMap::cViewWindow cTileMap::viewWindow() const
{
    const int c0 = static_cast<int>(std::floor(static_cast<float>(gWorldOffset->x) * kTilesPerPixel));
    const int r0 = static_cast<int>(std::floor(static_cast<float>(gWorldOffset->y) * kTilesPerPixel));
    return cViewWindow{std::max(c0, 0), std::min(c0 + kViewColumns, kTileMapSize) - 1,
                   std::max(r0, 0), std::min(r0 + kViewRows, kTileMapSize) - 1};
}

void cTileMap::drawBack()
{
    backCount = frontCount = 0;
    const cViewWindow window = viewWindow();
    for (int r = window.firstRow; r <= window.lastRow; ++r) {
        for (int c = window.firstColumn; c <= window.lastColumn; ++c) {
            cTile& tile = tiles[gridIndex(c, r)];
            if (!tile.visible)
                continue;
            if (tile.foreground)
                appendQuad(tile, frontQuads, frontCount);
            else if (tile.animated)
                tile.draw();
            else
                appendQuad(tile, backQuads, backCount);
        }
    }
    drawBatch(backQuads, backCount);
}

void cTileMap::drawFront(bool batched)
{
    if (batched) {
        drawBatch(frontQuads, frontCount);
        return;
    }
    const cViewWindow window = viewWindow();
    for (int r = window.firstRow; r <= window.lastRow; ++r)
        for (int c = window.firstColumn; c <= window.lastColumn; ++c)
            if (tiles[gridIndex(c, r)].foreground)
                tiles[gridIndex(c, r)].draw();
}

cTile& cTileMap::tileAt(int c, int r)
{
    if (insideGrid(c, r))
        return tiles[gridIndex(c, r)];
    outsideTile = blankTile;
    return outsideTile;
}

// The quad is built exactly as drawQuad would build it, then kept for the batch instead of drawn.
void cTileMap::appendQuad(const cTile& tile, std::vector<cVertex>& batch, int& count)
{
    const auto& picture = gTextures->getImage(static_cast<unsigned>(tile.image));
    destRect rect;
    rect.left = static_cast<int>(tile.x) - gWorldOffset->x;
    rect.top = static_cast<int>(tile.y) - gWorldOffset->y;
    rect.right = rect.left + static_cast<int>(picture.width);
    rect.bottom = rect.top + static_cast<int>(picture.height);
    buildQuad(picture.uv, rect, tile.color, 0.0f, false, &batch[count * kQuadCorners]);
    ++count;
}

void cTileMap::drawBatch(const std::vector<cVertex>& batch, int count)
{
    if (count == 0)
        return;
    graphics->drawBatch(tilesetTexture, batch.data(), count * kQuadCorners, batchIndices.data(), count * kQuadIndices);
}
