// The level's 500 x 500 grid of tiles (column-major addressing), its tileset images and the two-pass batched drawing.
// Only the level's columns x rows are stored densely; a tile past them exists only once something reaches it by
// coordinates (a drawn block, a floor piece, a collision look past the edge) and starts blank, so the grid costs what
// the level uses, not 250,000 tiles.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "level/tile.h"
#include "platform/graphics.h"

constexpr int kTileMapSize = 500;                    // tiles per side of the grid
constexpr float kTilesPerPixel = 1.0f / kTileSizePx; // exact: the size is a power of two
constexpr int kTilesetCells = 8;                     // cells per side of a tileset picture
constexpr int kViewColumns = 26;                     // enough to cover 800 px at any sub-tile offset
constexpr int kViewRows = 20;                        // enough to cover 600 px at any sub-tile offset
constexpr int kBatchCapacityQuads = kViewColumns * kViewRows;

class cTileMap {
public:
    explicit cTileMap(cGraphics* owner);
    ~cTileMap();
    cTileMap(const cTileMap&) = delete;
    cTileMap& operator=(const cTileMap&) = delete;

    void reset();
    void loadTileset(const std::string& name);
    int imageAt(int n) const;
    void setSize(int newColumns, int newRows);
    void update();
    void drawBack();
    void drawFront(bool batched);
    cTile& tileAt(int c, int r);

    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    int getBackCount() const { return backCount; }
    int getFrontCount() const { return frontCount; }

private:
    struct cViewWindow {
        int firstColumn, lastColumn; // inclusive, clipped to the grid
        int firstRow, lastRow;
    };

    cViewWindow viewWindow() const;
    void appendQuad(const cTile& tile, std::vector<cVertex>& batch, int& count);
    void drawBatch(const std::vector<cVertex>& batch, int count);

    cTile* findTile(int c, int r); // null for a blank tile past the level that nothing has reached yet
    void moveTiles(int newColumns, int newRows);

    std::vector<cTile> levelTiles;                         // columns * rows, tile (c, r) at c * rows + r
    std::unordered_map<std::size_t, cTile> tilesPastLevel; // by grid index c * kTileMapSize + r
    cGraphics* graphics;
    std::vector<int> tileImages;
    int columns = 1;
    int rows = 1;
    cTile blankTile;   // every tile of an empty grid is this one; reset copies it everywhere
    cTile outsideTile; // what coordinates off the grid see: always blank
    cTexture* tilesetTexture = nullptr;
    std::vector<cVertex> backQuads; // 4 vertices a quad, reused every frame
    int backCount = 0;
    std::vector<cVertex> frontQuads;
    int frontCount = 0;
    std::vector<int> batchIndices; // six a quad, filled once
};

// The process-wide tile map tiles look their images up in; the first registration wins.
void registerTileMap(cTileMap* map);
cTileMap* registeredTileMap();
