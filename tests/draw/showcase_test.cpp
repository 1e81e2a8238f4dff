// The drawing services together on the real renderer: a sprite-sheet frame, a rotated and mirrored sprite, and text
// in each alignment where the alignment puts it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "draw/sprite.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/render_device.h"
#include "platform/textures.h"
#include "tests/platform/services_fixture.h"

namespace {

constexpr float kQuarterTurn = pi / 2.0f;
const destRect kTextArea = {40, 380, 760, 580};

using ShowcaseTest = ServicesTest;

void drawSheetFrame()
{
    const unsigned sheet = gTextures->loadTexture("sheet.png");
    cSprite frame(0, static_cast<int>(gAnimations->createFromSheet(sheet, 4, 100, 64, 64, {0, 64})));
    frame.setWorldSpace(false);
    frame.setPosition(100.0f, 100.0f);
    frame.animState.frame = 2; // the blue one
    frame.draw();
}

// marker.png: left half red, right half blue, top-right quarter transparent; scaled to 64 x 32 at (400, 300).
void drawTurnedMarker()
{
    cSprite marker(0, static_cast<int>(gTextures->loadImage("marker.png", {0.0f, 1.0f, 0.0f, 1.0f})));
    marker.setAnimated(false);
    marker.setWorldSpace(false);
    marker.setPosition(400.0f, 300.0f);
    marker.scaleX = 2.0f;
    marker.scaleY = 2.0f;
    marker.rotation = kQuarterTurn;
    marker.flip = true;
    marker.draw();
}

TEST_F(ShowcaseTest, SheetFrameAndTurnedMirroredSprite)
{
    clearToWhite();
    drawSheetFrame();
    drawTurnedMarker();
    readBack();
    EXPECT_EQ(at(132, 132), colorBlue) << "third frame of the sheet";
    EXPECT_EQ(at(424, 300), colorRed) << "mirrored right half turned to the top";
    EXPECT_EQ(at(440, 300), colorRed);
    EXPECT_EQ(at(440, 340), colorBlue);
    EXPECT_EQ(at(424, 340), colorWhite) << "the transparent quarter ends bottom-left";
}

struct cAlignmentCase {
    unsigned format;
    int horizontal; // -1 left, 0 centre, 1 right
    int vertical;   // -1 top, 0 middle, 1 bottom
};

// How far the ink lies from where the alignment puts the text: the glyphs' side bearings and the line's leading and
// descent keep a few pixels between the ink and the edge it is aligned to.
constexpr int kSideSlackPx = 4;
constexpr int kLineSlackPx = 10;

bool alignedOnAxis(int alignment, int areaLow, int areaHigh, int inkLow, int inkHigh, int slack)
{
    if (alignment < 0) return inkLow >= areaLow && inkLow - areaLow <= slack;
    if (alignment > 0) return inkHigh <= areaHigh && areaHigh - inkHigh <= slack;
    return std::abs((inkLow + inkHigh) - (areaLow + areaHigh)) / 2 <= slack;
}

TEST_F(ShowcaseTest, TextStandsWhereEachAlignmentPutsIt)
{
    cFontManager fonts(gGraphics);
    const unsigned font = fonts.loadFont("Liberation Sans", true, 24, true, false);
    // clang-format off
    const cAlignmentCase cases[] = {
        {kTextLeft | kTextTop,              -1, -1},
        {kTextCentre | kTextTop,             0, -1},
        {kTextRight | kTextTop,              1, -1},
        {kTextLeft | kTextVerticalCentre,   -1,  0},
        {kTextCentre | kTextVerticalCentre,  0,  0},
        {kTextRight | kTextVerticalCentre,   1,  0},
        {kTextLeft | kTextBottom,           -1,  1},
        {kTextCentre | kTextBottom,          0,  1},
        {kTextRight | kTextBottom,           1,  1},
    };
    // clang-format on
    for (const cAlignmentCase& c : cases) {
        clearToWhite();
        fonts.drawTextInRect(font, "Glimmerdash", &kTextArea, colorBlack, c.format);
        destRect ink;
        ASSERT_TRUE(inkBounds(kTextArea, ink)) << "format " << c.format;
        EXPECT_TRUE(alignedOnAxis(c.horizontal, kTextArea.left, kTextArea.right, ink.left, ink.right, kSideSlackPx))
            << "format " << c.format << ": ink from x " << ink.left << " to " << ink.right;
        EXPECT_TRUE(alignedOnAxis(c.vertical, kTextArea.top, kTextArea.bottom, ink.top, ink.bottom, kLineSlackPx))
            << "format " << c.format << ": ink from y " << ink.top << " to " << ink.bottom;
    }
}

// A device or a full disk must make the save fail, never report a truncated picture as written.
TEST_F(ShowcaseTest, SavingToAFileThatCannotHoldThePictureFails)
{
    clearToWhite();
    std::string error;
    EXPECT_FALSE(savePicturePng("/dev/full", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(savePicturePng("/nonexistent-folder/picture.png", error));
}

} // namespace
