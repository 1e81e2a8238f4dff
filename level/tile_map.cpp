// The tile map: the level's tiles stored densely, tiles past the level made on demand, and the tiles in view drawn
// in two batched passes (behind and in front of the entities).
#include "level/tile_map.h"

#include <algorithm>
#include <cmath>

#include "platform/quad.h"
#include "platform/textures.h"

namespace {

// Keeps the grid in two parts, a dense vector for the level's own area and a hash map for tiles
// beyond it, and findTile chooses between them. In each drawing pass drawBack empties both
// batches, sorts the tiles in view into them and draws the back one; drawFront then draws the
// front batch that drawBack filled, so drawBack must run first. Resizing moves tiles between the
// two parts instead of losing them.
cTileMap* gRegisteredTileMap = nullptr;

// Tile (2, 3) gets 2 * 500 + 3 = 1003. moveTiles undoes this with / and %, which works only while
// r stays within 0 to 499.
std::size_t gridIndex(int c, int r) { return static_cast<std::size_t>(c * kTileMapSize + r); }

// Tile (c, r) of a level stored column by column, `rows` to a column.
std::size_t levelIndex(int c, int r, int rows) { return static_cast<std::size_t>(c * rows + r); }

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

} // namespace

void registerTileMap(cTileMap* map)
{
    // Another map can take over only after the registered one is destroyed, when the destructor
    // sets the pointer back to null.
    if (!gRegisteredTileMap) gRegisteredTileMap = map;
}

cTileMap* registeredTileMap() { return gRegisteredTileMap; }

// outsideTile copies blankTile, so blankTile must stay declared before it in the class. Each batch
// has room for 26 * 20 = 520 quads, one for every cell of the view window.
cTileMap::cTileMap(cGraphics* owner)
    : graphics(owner),
      blankTile(makeBlankTile()),
      outsideTile(blankTile),
      backQuads(kBatchCapacityQuads * kQuadCorners),
      frontQuads(kBatchCapacityQuads * kQuadCorners),
      batchIndices(kBatchCapacityQuads * kQuadIndices)
{
    levelTiles.assign(levelIndex(columns, 0, rows), blankTile);
    // Quad k always uses the vertices from k * 4 on, so one index list serves both batches
    // whatever tiles they hold.
    for (int k = 0; k < kBatchCapacityQuads; ++k)
        quadIndices(k * kQuadCorners, &batchIndices[static_cast<std::size_t>(k * kQuadIndices)]);
}

cTileMap::~cTileMap()
{
    // Without this, tiles would go on looking up images through a destroyed map.
    if (gRegisteredTileMap == this) gRegisteredTileMap = nullptr;
}

void cTileMap::reset()
{
    // The level keeps its size. References to tiles past the level, got from tileAt, become
    // invalid when the map is cleared.
    std::fill(levelTiles.begin(), levelTiles.end(), blankTile);
    tilesPastLevel.clear();
}

void cTileMap::loadTileset(const std::string& name)
{
    const unsigned texture = gTextures->loadTexture(name);
    tilesetTexture = gTextures->getTexture(texture);
    tileImages.clear();
    constexpr float kCellUv = 1.0f / kTilesetCells;
    for (int i = 0; i < kTilesetCells; ++i) {
        for (int j = 0; j < kTilesetCells; ++j) {
            // Images are stored row by row, so index 10 is row 1, column 2: u 0.25 to 0.375, v
            // 0.125 to 0.25. The 64 cells fill indices 0 to 63, which leaves kEmptyTileIndex
            // without a picture of its own.
            const uvRect cell = setUvRect(j * kCellUv, j * kCellUv + kCellUv, i * kCellUv, i * kCellUv + kCellUv);
            tileImages.push_back(static_cast<int>(gTextures->createImage(texture, cell, kTileSizePx, kTileSizePx)));
        }
    }
}

int cTileMap::imageAt(int n) const
{
    if (n < 0 || n >= static_cast<int>(tileImages.size())) return 0;
    return tileImages[static_cast<std::size_t>(n)];
}

// The batches only ever hold the view's window, so they were sized for it once, whatever the level's size.
void cTileMap::setSize(int newColumns, int newRows)
{
    moveTiles(std::clamp(newColumns, 0, kTileMapSize), std::clamp(newRows, 0, kTileMapSize));
    // The old batches may show tiles that have moved, so a batched drawFront before the next
    // drawBack draws nothing.
    backCount = frontCount = 0;
}

// Every tile keeps its place in the grid: those inside the new area move to the dense part, the rest past it.
void cTileMap::moveTiles(int newColumns, int newRows)
{
    if (newColumns == columns && newRows == rows) return;
    // A new vector is needed because the index depends on the column height: when rows grow from
    // 10 to 20, tile (1, 0) moves from index 10 to 20.
    std::vector<cTile> moved(levelIndex(newColumns, 0, newRows), blankTile);
    const auto insideNew = [&](int c, int r) { return c < newColumns && r < newRows; };
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            cTile& tile = levelTiles[levelIndex(c, r, rows)];
            if (insideNew(c, r))
                moved[levelIndex(c, r, newRows)] = tile;
            else
                tilesPastLevel.insert_or_assign(gridIndex(c, r), tile);
        }
    }
    // This pass also meets the tiles the loop above has just put in the map; they lie outside the
    // new area and stay. erase returns the next entry, so only the skipped ones need ++entry.
    for (auto entry = tilesPastLevel.begin(); entry != tilesPastLevel.end();) {
        const int c = static_cast<int>(entry->first / kTileMapSize), r = static_cast<int>(entry->first % kTileMapSize);
        if (!insideNew(c, r)) {
            ++entry;
            continue;
        }
        moved[levelIndex(c, r, newRows)] = entry->second;
        entry = tilesPastLevel.erase(entry);
    }
    levelTiles = std::move(moved);
    columns = newColumns;
    rows = newRows;
}

cTile* cTileMap::findTile(int c, int r)
{
    // Only the upper bounds are tested, so callers must pass coordinates that are not negative.
    // The view window is clipped at 0 and tileAt checks the grid first.
    if (c < columns && r < rows) return &levelTiles[levelIndex(c, r, rows)];
    const auto found = tilesPastLevel.find(gridIndex(c, r));
    return found == tilesPastLevel.end() ? nullptr : &found->second;
}

void cTileMap::update()
{
    // Only the dense part is updated; tiles past the level are left out.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) levelTiles[levelIndex(c, r, rows)].update();
}

cTileMap::cViewWindow cTileMap::viewWindow() const
{
    // Rounds down rather than towards zero: an offset of -10 px gives column -1, not 0.
    const int c0 = static_cast<int>(std::floor(static_cast<float>(gWorldOffset->x) * kTilesPerPixel));
    const int r0 = static_cast<int>(std::floor(static_cast<float>(gWorldOffset->y) * kTilesPerPixel));
    // An x offset of 100 px gives columns 3 to 28. A view wholly off the grid ends with last below
    // first, so the drawing loops do not run.
    return cViewWindow{std::max(c0, 0), std::min(c0 + kViewColumns, kTileMapSize) - 1, std::max(r0, 0),
                       std::min(r0 + kViewRows, kTileMapSize) - 1};
}

void cTileMap::drawBack()
{
    backCount = frontCount = 0;
    const cViewWindow window = viewWindow();
    for (int r = window.firstRow; r <= window.lastRow; ++r) {
        for (int c = window.firstColumn; c <= window.lastColumn; ++c) {
            cTile* found = findTile(c, r);
            if (found == nullptr || !found->visible) continue;
            cTile& tile = *found;
            // Each tile goes to one batch at most, so neither can outgrow its 520 quads. An
            // animated tile's image is an animation id, which a batch cannot use, so it draws
            // itself.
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
            if (cTile* tile = findTile(c, r); tile != nullptr && tile->foreground) tile->draw();
}

cTile& cTileMap::tileAt(int c, int r)
{
    if (!insideGrid(c, r)) {
        // Callers may have written to the shared tile, so it is made blank again before it is
        // handed out.
        outsideTile = blankTile;
        return outsideTile;
    }
    if (cTile* tile = findTile(c, r)) return *tile;
    // Adding more tiles to the map later does not invalidate this reference; erasing this one
    // does.
    return tilesPastLevel.try_emplace(gridIndex(c, r), blankTile).first->second;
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
    buildQuad(picture.uv, rect, tile.color, 0.0f, false, &batch[static_cast<std::size_t>(count * kQuadCorners)]);
    ++count;
}

void cTileMap::drawBatch(const std::vector<cVertex>& batch, int count)
{
    if (count == 0) return;
    // The whole batch uses the tileset texture, so a tile's image supplies only its uv and size.
    graphics->drawBatch(tilesetTexture, batch.data(), count * kQuadCorners, batchIndices.data(), count * kQuadIndices);
}
