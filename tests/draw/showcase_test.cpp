// One picture of the drawing services together: a sprite-sheet frame, a rotated and mirrored sprite, and text in
// each alignment. Saved as glimmerdash-services-showcase.png in the temporary folder for looking at.
#include <gtest/gtest.h>

#include <filesystem>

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

void drawAlignments(cFontManager& fonts)
{
    const unsigned font = fonts.loadFont("Liberation Sans", true, 24, true, false);
    const unsigned kFormats[] = {0x0, 0x1, 0x2, 0x4, 0x5, 0x6, 0x8, 0x9, 0xA};
    const char* const kNames[] = {"left top",     "centre top",  "right top",     "left middle", "centre middle",
                                  "right middle", "left bottom", "centre bottom", "right bottom"};
    for (int i = 0; i < 9; ++i) {
        fonts.drawTextShadowed(font, kNames[i], &kTextArea, colorBlack, 0x40000000, kFormats[i]);
    }
    const unsigned title = fonts.loadFont("Gadzoox.ttf", false, 40, false, false);
    fonts.drawText(title, "Glimmerdash", 250, 20, colorPurple);
}

TEST_F(ShowcaseTest, SheetFrameTurnedMirroredSpriteAndAlignedText)
{
    cFontManager fonts(gGraphics);
    clearToWhite();
    drawSheetFrame();
    drawTurnedMarker();
    drawAlignments(fonts);
    readBack();
    EXPECT_EQ(at(132, 132), colorBlue) << "third frame of the sheet";
    EXPECT_EQ(at(424, 300), colorRed) << "mirrored right half turned to the top";
    EXPECT_EQ(at(440, 300), colorRed);
    EXPECT_EQ(at(440, 340), colorBlue);
    EXPECT_EQ(at(424, 340), colorWhite) << "the transparent quarter ends bottom-left";
    destRect ink;
    EXPECT_TRUE(inkBounds(kTextArea, ink));
    const auto path = std::filesystem::temp_directory_path() / "glimmerdash-services-showcase.png";
    std::string error;
    EXPECT_TRUE(savePicturePng(path.c_str(), error)) << error;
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
