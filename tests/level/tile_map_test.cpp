// The tile map's grid, tileset images, back and front passes and the crayon block's exit from the world.
#include "level/tile_map.h"

#include "platform/animations.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/textures.h"
#include "tests/support/headless_game.h"

namespace {

// Works on the one tile map that gGraphics owns, with real drawing switched on so that tests can
// read pixels back.
class TileMapTest : public HeadlessGame {
protected:
    cTileMap& map() { return *gGraphics->tileMap; }

    // The base set-up comes first because map() goes through gGraphics. The map then gets the full
    // grid as its size, so a test meets a level edge only if it sets a smaller size itself.
    void SetUp() override
    {
        HeadlessGame::SetUp();
        drawForReal();
        map().reset();
        map().setSize(kTileMapSize, kTileMapSize);
    }

    // The position has to agree with the cell, as the pixel checks rely on it: cell (2, 2) lies at
    // (64, 64). The result refers to the tile in the grid, so callers can go on to change its
    // flags. It is made visible but not solid.
    cTile& placeTile(int c, int r, int tileIndex = 0)
    {
        cTile& tile = map().tileAt(c, r);
        tile.setTileIndex(tileIndex);
        tile.setPosition(static_cast<float>(c * kTileSizePx), static_cast<float>(r * kTileSizePx));
        tile.visible = true;
        return tile;
    }

    // The offset is in world pixels and is subtracted when drawing: with x = 16, a tile at world x
    // 32 appears at screen x 16.
    void moveCamera(int x, int y)
    {
        gWorldOffset->x = x;
        gWorldOffset->y = y;
    }
};

TEST_F(TileMapTest, ImagesExistOnlyForTheSixtyFourTilesetCells)
{
    EXPECT_EQ(map().imageAt(0), 0) << "no tileset loaded yet";
    // The file does not exist on purpose. A blank fallback takes its place and is still cut into
    // 64 cells, so these tests need no picture.
    map().loadTileset("no_such_tileset.png");
    // The corners of the 8 x 8 numbering: 7 ends the first row, 8 starts the second and 63 is the
    // last cell. The next line tries the numbers just outside it, and some far beyond.
    for (int n : {0, 7, 8, 63}) EXPECT_NE(map().imageAt(n), 0) << n;
    for (int n : {-1, 64, 78, 95, 96, 1000}) EXPECT_EQ(map().imageAt(n), 0) << n;
    EXPECT_NE(map().imageAt(0), map().imageAt(1));
    EXPECT_NE(map().imageAt(0), map().imageAt(8));
}

TEST_F(TileMapTest, TilesetCellsAreReadLeftToRightTopToBottom)
{
    map().loadTileset("no_such_tileset.png");
    // Cell 9 is in row 9 / 8 = 1 and column 9 % 8 = 1. Each cell is an eighth of the texture, so
    // both axes run from 1/8 = 0.125 to 2/8 = 0.25.
    const uvRect cell9 = gTextures->getImage(static_cast<unsigned>(map().imageAt(9))).uv;
    EXPECT_FLOAT_EQ(cell9.uLeft, 0.125f);
    EXPECT_FLOAT_EQ(cell9.uRight, 0.25f);
    EXPECT_FLOAT_EQ(cell9.vTop, 0.125f);
    EXPECT_FLOAT_EQ(cell9.vBottom, 0.25f);
}

TEST_F(TileMapTest, EmptyTileHasImageZeroAndDrawsNothingEvenWhenVisible)
{
    map().loadTileset("no_such_tileset.png");
    cTile& tile = placeTile(1, 1, kEmptyTileIndex);
    EXPECT_EQ(tile.image, 0);
    // Red on a white frame, so that anything drawn by mistake would show. The tile covers pixels
    // 32 to 63 on both axes, which puts (33, 33) just inside its first corner and (62, 62) just
    // inside its last.
    tile.setColor(colorRed);
    gGraphics->beginFrame(true, colorWhite);
    tile.draw();
    EXPECT_EQ(pixelAt(33, 33), colorWhite);
    tile.setTileIndex(3);
    tile.draw();
    EXPECT_EQ(pixelAt(33, 33), colorRed);
    // The blank fallback's cell is a few px of picture, but tiles measure and collide as 32 px whatever loaded.
    EXPECT_EQ(pixelAt(62, 62), colorRed);
    EXPECT_EQ(tile.width, kTileSizePx);
    EXPECT_EQ(tile.height, kTileSizePx);
}

struct cWindowCase {
    int cameraX, cameraY;
    int column, row;
    bool visited;
};

// The 800 x 600 view needs 26 columns and 20 rows, counting the partly visible ones. A camera at
// (33, 65) starts at column 33 / 32 = 1 and row 65 / 32 = 2, so the last ones visited are column
// 26 and row 21. The cases sit on both sides of these limits.
TEST_F(TileMapTest, BackPassVisitsTheViewWindow)
{
    // clang-format off
    const cWindowCase cases[] = {
        // camera     tile      visited
        {0, 0,        0, 0,     true},
        {0, 0,        25, 19,   true},
        {0, 0,        26, 0,    false},
        {0, 0,        0, 20,    false},
        {33, 65,      1, 2,     true},
        {33, 65,      26, 21,   true},
        {33, 65,      0, 2,     false},
        {33, 65,      1, 1,     false},
        {33, 65,      27, 21,   false},
        {33, 65,      26, 22,   false},
    };
    // clang-format on
    for (const cWindowCase& c : cases) {
        // Blanks the tile of the case before, so the back count can only come from this one.
        map().reset();
        placeTile(c.column, c.row);
        moveCamera(c.cameraX, c.cameraY);
        map().drawBack();
        EXPECT_EQ(map().getBackCount(), c.visited ? 1 : 0)
            << "camera (" << c.cameraX << ", " << c.cameraY << ") tile (" << c.column << ", " << c.row << ")";
    }
}

// All four tiles are in view. The plain one goes to the back batch and the foreground one to the
// front batch, while the animated and the invisible one go to neither, which leaves one in each.
TEST_F(TileMapTest, BackPassSortsTilesIntoBatches)
{
    placeTile(0, 0);
    placeTile(1, 0).foreground = true;
    placeTile(2, 0).setAnimated(true);
    placeTile(3, 0).visible = false;
    moveCamera(0, 0);
    map().drawBack();
    EXPECT_EQ(map().getBackCount(), 1);
    EXPECT_EQ(map().getFrontCount(), 1);
}

TEST_F(TileMapTest, WindowIsClippedToTheGrid)
{
    placeTile(kTileMapSize - 1, kTileMapSize - 1);
    // Only three columns and two rows of the grid remain from here, far fewer than the window
    // spans, so the pass has to stop at the grid's end.
    moveCamera((kTileMapSize - 3) * kTileSizePx, (kTileMapSize - 2) * kTileSizePx);
    map().drawBack();
    EXPECT_EQ(map().getBackCount(), 1);
    // Now the window starts before column and row 0 and has to be clipped there. The corner tile
    // is still placed but out of view, so the count is 1 again: each pass counts afresh.
    moveCamera(-100, -100);
    placeTile(0, 0);
    map().drawBack();
    EXPECT_EQ(map().getBackCount(), 1);
}

TEST_F(TileMapTest, TilesPastTheLevelEdgeStayBlank)
{
    map().setSize(3, 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) placeTile(c, r);
    map().drawBack();
    EXPECT_EQ(map().getBackCount(), 6);
    const cTile& past = map().tileAt(3, 0);
    EXPECT_FALSE(past.visible);
    EXPECT_FALSE(past.solid);
}

// A crayon block or a floor piece past the level's area: kept, drawn and solid wherever the level's size moves.
TEST_F(TileMapTest, TilesPastTheLevelKeepWhatIsWrittenUntilReset)
{
    map().setSize(3, 2);
    placeTile(10, 4).solid = true;
    map().drawBack();
    EXPECT_EQ(map().getBackCount(), 1);
    // The sizes take the tile at (10, 4) into the level and out again; 11 x 5 is the smallest that
    // holds it. Changing the size must neither blank the tile nor mark its neighbour, because only
    // reset() clears tiles.
    for (auto [columns, rows] : {std::pair{20, 50}, {3, 2}, {11, 5}, {1, 1}}) {
        map().setSize(columns, rows);
        EXPECT_TRUE(map().tileAt(10, 4).solid) << columns << " x " << rows;
        EXPECT_TRUE(map().tileAt(10, 4).visible) << columns << " x " << rows;
        EXPECT_FALSE(map().tileAt(10, 5).solid) << columns << " x " << rows;
    }
    map().reset();
    EXPECT_FALSE(map().tileAt(10, 4).solid);
    map().drawBack();
    EXPECT_EQ(map().getBackCount(), 0);
}

TEST_F(TileMapTest, ResetBlanksEveryLiveTile)
{
    // Scatters changed tiles over the grid, one in every seventh column. The loops below then
    // check the whole grid, not just the tiles written here.
    for (int c = 0; c < kTileMapSize; c += 7) {
        cTile& tile = placeTile(c, (c * 13) % kTileMapSize, 5);
        tile.solid = tile.foreground = true;
        tile.setAnimated(true);
        tile.setColor(colorRed);
    }
    map().reset();
    for (int c = 0; c < kTileMapSize; ++c) {
        for (int r = 0; r < kTileMapSize; ++r) {
            const cTile& tile = map().tileAt(c, r);
            ASSERT_FALSE(tile.visible || tile.solid || tile.foreground || tile.animated) << c << ", " << r;
            ASSERT_EQ(tile.color, colorWhite) << c << ", " << r;
        }
    }
}

TEST_F(TileMapTest, CoordinatesOffTheGridSeeABlankTile)
{
    for (auto [c, r] : {std::pair{-1, 0}, {0, -1}, {kTileMapSize, 0}, {0, kTileMapSize}}) {
        // Off the grid, tileAt still returns a tile that can be written to, so callers need no
        // bounds check. Each pass leaves it solid, and the next lookup must find it blank again.
        cTile& outside = map().tileAt(c, r);
        EXPECT_FALSE(outside.visible || outside.solid) << c << ", " << r;
        outside.solid = true; // a careless writer must not leave a wall behind
    }
    EXPECT_FALSE(map().tileAt(-1, -1).solid);
}

// Each dimension is limited on its own: 900 columns are cut to the grid's size while the 12 rows
// stay.
TEST_F(TileMapTest, SizeIsKeptWithinTheGrid)
{
    map().setSize(900, 12);
    EXPECT_EQ(map().getColumns(), kTileMapSize);
    EXPECT_EQ(map().getRows(), 12);
}

// A crayon block: a one-shot animation; solid while it plays, gone on the update that finds it stopped.
TEST_F(TileMapTest, CrayonBlockHidesAndStopsBeingSolidWhenItsAnimationEnds)
{
    constexpr unsigned kFrameMs = 100;
    const unsigned animation = gAnimations->createAnimation({1, 2}, kFrameMs);
    // A limit of 0 means no repeats: the two frames play once, 200 ms in all.
    gAnimations->getAnimation(animation).loopLimit = 0;
    map().setSize(4, 4);
    cTile& block = placeTile(2, 2, 95);
    block.solid = true;
    // Has to follow placeTile, because setting the tile index sets the image as well. Index 95 has
    // no tileset image of its own, so what the block shows comes from the animation.
    block.setImage(static_cast<int>(animation));
    block.setAnimated(true);
    block.resetAnimation();

    const struct {
        double advanceSeconds;
        bool present;
    } steps[] = {
        {0.05, true},  // frame 0
        {0.06, true},  // frame 1 begins
        {0.09, true},  // frame 1 still showing
        {0.02, false}, // frame 1 has had its time: stopped, so the block leaves
    };
    // The clock reaches 0.05, 0.11, 0.20 and 0.22 seconds after the reset. Visible and solid must
    // change on the same update, or an unseen block would still stop the player.
    for (const auto& step : steps) {
        advanceVirtualClock(step.advanceSeconds);
        map().update();
        EXPECT_EQ(block.visible, step.present);
        EXPECT_EQ(block.solid, step.present);
    }
}

TEST_F(TileMapTest, UpdateOnlyTouchesTheLevelArea)
{
    // One frame of 1 ms, so each 10 ms step below is longer than the whole animation. Both tiles
    // get the same one, and only their place differs: (1, 1) is inside the 2 x 2 level and (2, 1)
    // is just outside.
    const unsigned animation = gAnimations->createAnimation({1}, 1);
    gAnimations->getAnimation(animation).loopLimit = 0;
    map().setSize(2, 2);
    cTile& inside = placeTile(1, 1);
    cTile& outside = placeTile(2, 1);
    for (cTile* tile : {&inside, &outside}) {
        tile->setImage(static_cast<int>(animation));
        tile->setAnimated(true);
    }
    for (int i = 0; i < 3; ++i) {
        advanceVirtualClock(0.01);
        map().update();
    }
    EXPECT_FALSE(inside.visible);
    EXPECT_TRUE(outside.visible);
}

// Without a tileset texture the batches draw flat quads in each tile's colour: enough to see the passes' order.
TEST_F(TileMapTest, PassesDrawBackTilesThenFrontTilesAtTheCameraOffset)
{
    map().setSize(4, 2);
    placeTile(0, 0).setColor(colorRed);
    placeTile(1, 0).setColor(colorBlue);
    cTile& front = placeTile(2, 0);
    front.setColor(colorGreen);
    front.foreground = true;
    // Moves the tiles 16 px left: red ends at x = 15, blue covers 16 to 47 and green covers 48 to
    // 79. The pixels read below, 5, 20 and 60, fall in one each, and y = 40 lies in the empty
    // second row.
    moveCamera(16, 0);

    gGraphics->beginFrame(true, colorWhite);
    map().drawBack();
    EXPECT_EQ(pixelAt(60, 10), colorWhite) << "the front tile waits for the front pass";
    // With true, the pass draws the front batch that drawBack() collected, so drawBack() has to
    // run first in the frame.
    map().drawFront(true);
    EXPECT_EQ(pixelAt(5, 10), colorRed);
    EXPECT_EQ(pixelAt(20, 10), colorBlue);
    EXPECT_EQ(pixelAt(60, 10), colorGreen);
    EXPECT_EQ(pixelAt(5, 40), colorWhite);
}

TEST_F(TileMapTest, UnbatchedFrontPassDrawsForegroundTilesToo)
{
    map().setSize(2, 1);
    cTile& front = placeTile(1, 0);
    front.setColor(colorGreen);
    front.foreground = true;
    moveCamera(0, 0);
    gGraphics->beginFrame(true, colorWhite);
    // No drawBack() has run here, so with false the pass has to find the foreground tile itself.
    // The tile covers x 32 to 63, which includes the pixel at 40.
    map().drawFront(false);
    EXPECT_EQ(pixelAt(40, 10), colorGreen);
}

} // namespace
