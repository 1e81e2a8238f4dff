// A whole small scene in the level's draw order: tile back pass (with an animated tile), a particle fountain, the
// tile front pass, and a row of buttons in their three states. Set GLIMMERDASH_PICTURES to a folder to keep PNGs.
#include "draw/gui.h"
#include "draw/particle_effect_manager.h"
#include "level/tile_map.h"

#include "platform/animations.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/render_device.h"
#include "platform/textures.h"
#include "tests/draw/picture_fixture.h"
#include "tests/support/headless_game.h"

#include <cstdlib>
#include <string>

namespace {

// The tileset is 256 / 32 = 8 cells wide and 8 high, so it holds cells 0 to 63. The literal 8s in
// cellColour, tilesetPixels and buildLevel repeat that width and must change with these two sizes.
constexpr unsigned kTilesetSizePx = 256;
constexpr unsigned kCellSizePx = 32;
constexpr tColor kCellBorder = 0xFF303030;
// Sizes both the sheet and its colour list, since sheetPixels takes one colour per frame by index.
constexpr unsigned kSheetFrames = 2;
constexpr tColor kSheetFrameColours[kSheetFrames] = {colorYellow, colorOrange};
constexpr unsigned kAnimationFrameMs = 200;
// Three bands of 50 px. The literals 50 and 146 in buttonPixels depend on this size, and a taller
// picture would index past its three colours.
constexpr unsigned kButtonSizePx = 150;
constexpr unsigned kDotSizePx = 12;

// Cell n gets its own colour, framed by a dark border so the grid shows.
tColor cellColour(unsigned n)
{
    // Red follows the column and green the row, so no two of the 64 cells share a colour. Both
    // peak at 40 + 7 * 30 = 250; from cell 64 on, green would pass 255 and spill into red. Cell 19
    // is column 3, row 2: red 130, green 100, blue 200 - 4 * 35 = 60, which gives 0xFF82643C.
    const unsigned red = 40 + (n % 8) * 30;
    const unsigned green = 40 + (n / 8) * 30;
    const unsigned blue = 200 - (n % 5) * 35;
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

std::vector<std::uint32_t> tilesetPixels()
{
    std::vector<std::uint32_t> pixels(kTilesetSizePx * kTilesetSizePx);
    for (unsigned y = 0; y < kTilesetSizePx; ++y) {
        for (unsigned x = 0; x < kTilesetSizePx; ++x) {
            const unsigned cx = x % kCellSizePx, cy = y % kCellSizePx;
            // The border is 2 px on every side of a cell, so a cell's centre, which the tests
            // sample, is plain colour.
            const bool border = cx < 2 || cy < 2 || cx >= kCellSizePx - 2 || cy >= kCellSizePx - 2;
            // Cells are numbered along rows: pixel (100, 70) lies in column 3, row 2, so it
            // belongs to cell 2 * 8 + 3 = 19.
            pixels[y * kTilesetSizePx + x] = border ? kCellBorder : cellColour((y / kCellSizePx) * 8 + x / kCellSizePx);
        }
    }
    return pixels;
}

// The frames lie side by side in one row, yellow at x 0 to 31 and orange at 32 to 63, which is how
// buildLevel has the animation cut from origin {0, 0}.
std::vector<std::uint32_t> sheetPixels()
{
    std::vector<std::uint32_t> pixels(kSheetFrames * kCellSizePx * kCellSizePx);
    for (unsigned y = 0; y < kCellSizePx; ++y)
        for (unsigned x = 0; x < kSheetFrames * kCellSizePx; ++x)
            pixels[y * kSheetFrames * kCellSizePx + x] = kSheetFrameColours[x / kCellSizePx];
    return pixels;
}

// One picture holds all three button looks, stacked as 50 px bands: normal, hover, pressed. Each
// band has its own 3 px black frame, so samples must be taken at least 3 px in.
std::vector<std::uint32_t> buttonPixels()
{
    // clang-format off
    const tColor bands[] = {0xFFB0C4DE, 0xFFFFD27F, 0xFF8FBC8F};
    std::vector<std::uint32_t> pixels(kButtonSizePx * kButtonSizePx);
    for (unsigned y = 0; y < kButtonSizePx; ++y)
        for (unsigned x = 0; x < kButtonSizePx; ++x)
            pixels[y * kButtonSizePx + x] = (y % 50 < 3 || y % 50 > 46 || x < 3 || x > 146) ? colorBlack : bands[y / 50];
    return pixels;
}

// A round white dot on magenta, which the texture manager keys out.
std::vector<std::uint32_t> dotPixels()
{
    std::vector<std::uint32_t> pixels(kDotSizePx * kDotSizePx);
    for (unsigned y = 0; y < kDotSizePx; ++y) {
        for (unsigned x = 0; x < kDotSizePx; ++x) {
            // The middle of 12 pixels falls between 5 and 6, so distances are doubled to stay
            // whole: 2x - 11 runs from -11 to 11 in odd steps. The outermost pixels miss the
            // circle, since even (0, 5) gives 121 + 1 = 122, leaving a dot 10 px across.
            const int dx = 2 * static_cast<int>(x) - 11, dy = 2 * static_cast<int>(y) - 11;
            pixels[y * kDotSizePx + x] = dx * dx + dy * dy <= 121 ? colorWhite : colorMagenta;
        }
    }
    return pixels;
}

class TileSceneTest : public HeadlessGame
{
protected:
    // The pictures are made with the test object, before SetUp runs, so their names are ready when
    // the build functions load them.
    cPictureFixture tileset{"tileset", kTilesetSizePx, kTilesetSizePx, tilesetPixels()};
    cPictureFixture sheet{"sheet", kSheetFrames * kCellSizePx, kCellSizePx, sheetPixels()};
    cPictureFixture buttonPicture{"button", kButtonSizePx, kButtonSizePx, buttonPixels()};
    cPictureFixture dot{"dot", kDotSizePx, kDotSizePx, dotPixels()};
    // Points at the map's own tile (12, 8); neither this nor the fountain is deleted here.
    cTile* animatedTile = nullptr;
    cParticleEffect* fountain = nullptr;

    cTileMap& map() { return *gGraphics->tileMap; }

    void SetUp() override
    {
        HeadlessGame::SetUp();
        drawForReal();
        buildLevel();
        buildFountain();
        buildButtons();
    }

    // Writes the tile's index, flags and pixel position. It also overwrites visible, so a caller
    // wanting a different visibility must set it afterwards.
    void setTile(int c, int r, int n, bool front = false)
    {
        cTile& tile = map().tileAt(c, r);
        tile.solid = true;
        tile.setTileIndex(n);
        tile.foreground = front;
        tile.visible = n < kEmptyTileIndex;
        tile.setPosition(static_cast<float>(c * kTileSizePx), static_cast<float>(r * kTileSizePx));
    }

    // 20 x 10 tiles: a wall of every tileset cell on the left, a floor, a front pillar and one animated tile.
    void buildLevel()
    {
        map().reset();
        map().loadTileset(tileset.name());
        map().setSize(20, 10);
        // Each cell goes to the same column and row it has in the tileset, so tile (3, 2) shows
        // cell 19.
        for (int n = 0; n < 64; ++n)
            setTile(n % 8, n / 8, n);
        for (int c = 0; c < 20; ++c)
            setTile(c, 9, 8 + c % 3);
        for (int r = 5; r < 9; ++r)
            setTile(17, r, 60, true);
        const unsigned animation =
            gAnimations->createFromFile(sheet.name(), kSheetFrames, kAnimationFrameMs, kCellSizePx, kCellSizePx, {0, 0});
        animatedTile = &map().tileAt(12, 8);
        // setTile comes before the changes below, because it sets the index and visibility itself
        // and could undo them. Visible is then forced on, whatever setTile made of index 95.
        setTile(12, 8, 95);
        animatedTile->visible = true;
        animatedTile->setImage(static_cast<int>(animation));
        animatedTile->setAnimated(true);
        animatedTile->resetAnimation();
    }

    void buildFountain()
    {
        fountain = gGraphics->particleEffects->createEffectFromFile(dot.name());
        fountain->setColor(colorCyan);
        fountain->setAnimated(false);
        fountain->setArea(500, 280, 40, 4);
        fountain->angleMin = 60;
        fountain->angleMax = 120;
        fountain->fade = 3;
        fountain->initialSpeed = 3.0f;
        fountain->setCount(150);
        // Runs the effect ahead without drawing, so that particles have already risen when the
        // first picture is taken.
        for (int i = 0; i < 120; ++i)
            fountain->update();
    }

    void buildButtons()
    {
        gGUI->clear();
        const char* labels[] = {"Normal", "Hover", "Pressed"};
        for (int i = 0; i < 3; ++i) {
            cGUIButton& button = gGUI->addButton(labels[i], buttonActionNotSet, 40 + 250 * i, 480, buttonPicture.name(),
                                                 kButtonSizePx, kButtonSizePx);
            // Sets the image of each state directly, so no mouse is needed. The order must match
            // the labels. The buttons start at x 40, 290 and 540, and the tests sample 5 px inside
            // each, past the black frame.
            const int states[] = {button.normalImage, button.hoverImage, button.pressedImage};
            button.setImage(states[i]);
        }
    }

    void drawScene()
    {
        // The background must be white, because the fountain count takes every white pixel as
        // empty.
        gGraphics->beginFrame(true, colorWhite);
        map().drawBack();
        gGraphics->particleEffects->drawAll();
        map().drawFront(true);
        gGUI->draw();
    }

    // Does nothing unless the variable is set. With it set, a failed save fails the test but lets
    // the remaining checks run.
    void keepPicture(const char* name)
    {
        std::string error;
        if (const char* folder = std::getenv("GLIMMERDASH_PICTURES")) {
            EXPECT_TRUE(savePicturePng((std::string(folder) + "/" + name).c_str(), error)) << error;
        }
    }
};
// clang-format on

TEST_F(TileSceneTest, DrawsTilesParticlesFrontTilesAndButtonsInOrder)
{
    gWorldOffset->x = 0;
    drawScene();
    keepPicture("tile_scene.png");

    // Without scrolling, tile (c, r) has its centre at pixel (32c + 16, 32r + 16), here (112, 80).
    EXPECT_EQ(pixelAt(32 * 3 + 16, 32 * 2 + 16), cellColour(19)) << "tile (3, 2) shows cell 19";
    EXPECT_EQ(pixelAt(32 * 12 + 16, 32 * 8 + 16), colorYellow) << "the animated tile's first frame";
    EXPECT_EQ(pixelAt(32 * 17 + 16, 32 * 6 + 16), cellColour(60)) << "front tiles cover the fountain";
    EXPECT_EQ(pixelAt(45, 485), 0xFFB0C4DE) << "normal band";
    EXPECT_EQ(pixelAt(295, 485), 0xFFFFD27F) << "hover band";
    EXPECT_EQ(pixelAt(545, 485), 0xFF8FBC8F) << "pressed band";
    std::vector<tColor> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(readPicture(pixels, width, height));
    int fountainPixels = 0;
    // The window ends at x 540, short of the pillar at 544, whose colour (red 160, blue 200) would
    // count as fountain. Its lower edge is the top of the birth area.
    for (int y = 0; y < 280; ++y) {
        for (int x = 430; x < 540; ++x) {
            const tColor pixel = pixels[static_cast<size_t>(y * width + x)];
            // Cyan blended over white keeps blue full and lowers red, so faded particles count
            // too.
            fountainPixels += pixel != colorWhite && blueOf(pixel) > redOf(pixel) ? 1 : 0;
        }
    }
    EXPECT_GT(fountainPixels, 200) << "the cyan fountain shows above its birth area";
}

TEST_F(TileSceneTest, AnimatedTileAdvancesAndTheViewScrolls)
{
    // 10 ms more than one frame lasts, so the single map update below moves the tile to its second
    // frame.
    advanceVirtualClock(kAnimationFrameMs / 1000.0 + 0.01);
    map().update();
    // The offset is subtracted from tile positions: the centre of tile (3, 2) moves from (112, 80)
    // to (72, 72). The button check below keeps its old coordinates.
    gWorldOffset->x = 40;
    gWorldOffset->y = 8;
    drawScene();
    keepPicture("tile_scene_scrolled.png");
    EXPECT_EQ(pixelAt(32 * 12 + 16 - 40, 32 * 8 + 16 - 8), colorOrange) << "the second frame, moved with the camera";
    EXPECT_EQ(pixelAt(32 * 3 + 16 - 40, 32 * 2 + 16 - 8), cellColour(19));
    EXPECT_EQ(pixelAt(45, 485), 0xFFB0C4DE) << "buttons stay on the screen";
}

} // namespace
