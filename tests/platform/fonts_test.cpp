// Fonts and text on the headless device: the font table, DrawText-style placement read back from the picture,
// the shadow offset and the line cache.
#include <gtest/gtest.h>

#include "platform/font_face.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/screen_size.h"
#include "tests/platform/services_fixture.h"

namespace {

constexpr int kBigFontPx = 40;

class FontsTest : public ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        // Made after the base set-up because it takes gGraphics.
        fonts = std::make_unique<cFontManager>(gGraphics);
    }
    void TearDown() override
    {
        // The manager was built on gGraphics, so it is released before the base class takes its
        // services down.
        fonts.reset();
        ServicesTest::TearDown();
    }

    unsigned bigFont() { return fonts->loadFont("Liberation Sans", true, kBigFontPx, false, false); }

    std::unique_ptr<cFontManager> fonts;
};

TEST_F(FontsTest, FontFilesAreRegisteredAndEveryLoadGetsANewId)
{
    // Font 0 exists from the start, which is why the first load returns 1. Loading the same file
    // again is not merged: it gets a new id and a second entry in the file list.
    EXPECT_EQ(fonts->fontCount(), 1u);
    EXPECT_EQ(fonts->loadFont("Gadzoox.ttf", false, 30, true, false), 1u);
    EXPECT_EQ(fonts->loadFont("Gadzoox.ttf", false, 30, true, false), 2u);
    EXPECT_EQ(fonts->loadFont("Missing Face.ttf", false, 30, false, false), 3u) << "found by face name instead";
    EXPECT_EQ(fonts->registeredFiles(),
              (std::vector<std::string>{"assets/fonts/Gadzoox.ttf", "assets/fonts/Gadzoox.ttf",
                                        "assets/fonts/Missing Face.ttf"}));
    // Drops the loaded fonts but keeps font 0, so the next load gets id 1 again.
    fonts->releaseAll();
    EXPECT_TRUE(fonts->registeredFiles().empty());
    EXPECT_EQ(fonts->fontCount(), 1u);
    EXPECT_EQ(bigFont(), 1u);
}

TEST_F(FontsTest, HeightIsTheLineStepInPixelsAndUnknownIdsUseFontZero)
{
    const unsigned big = bigFont();
    const auto bigLines = fonts->layout(big, "a\nb", {0, 0, 400, 400}, kTextLeft);
    ASSERT_EQ(bigLines.size(), 2u);
    EXPECT_NEAR(bigLines[1].y - bigLines[0].y, kBigFontPx, 1);
    // No font 77 was loaded, so font 0 answers, recognisable by its 15 px line step.
    const auto fallbackLines = fonts->layout(77, "a\nb", {0, 0, 400, 400}, kTextLeft);
    ASSERT_EQ(fallbackLines.size(), 2u);
    EXPECT_NEAR(fallbackLines[1].y - fallbackLines[0].y, 15, 1);
}

TEST_F(FontsTest, TextLandsInTheThirdOfTheRectangleItsFlagsName)
{
    const unsigned big = bigFont();
    const destRect area = {100, 100, 700, 400}; // thirds of 200 x 100 pixels
    const struct {
        unsigned format;
        int column; // 0 left, 1 centre, 2 right
        int row;    // 0 top, 1 centre, 2 bottom
        // clang-format off
    } kCases[] = {
        {kTextLeft | kTextTop, 0, 0},    {kTextCentre | kTextTop, 1, 0},    {kTextRight | kTextTop, 2, 0},
        {kTextLeft | kTextVerticalCentre, 0, 1}, {kTextCentre | kTextVerticalCentre, 1, 1},
        {kTextRight | kTextVerticalCentre, 2, 1}, {kTextLeft | kTextBottom, 0, 2},
        {kTextCentre | kTextBottom, 1, 2}, {kTextRight | kTextBottom, 2, 2},
    };
    // clang-format on
    for (const auto& placement : kCases) {
        SCOPED_TRACE(placement.format);
        // Every case starts from a blank picture, otherwise inkBounds would also find the text of
        // the case before.
        clearToWhite();
        fonts->drawTextInRect(big, "Mid", &area, colorBlack, placement.format);
        destRect ink;
        ASSERT_TRUE(inkBounds(area, ink));
        // Left edge of the expected third: column 2 gives 500, so the ink must lie within 500 to
        // 700. Rows work alike in steps of 100, so row 2 means 300 to 400.
        const int third = placement.column * 200 + 100;
        const int band = placement.row * 100 + 100;
        EXPECT_GE(ink.left, third);
        EXPECT_LE(ink.right, third + 200);
        EXPECT_GE(ink.top, band);
        EXPECT_LE(ink.bottom, band + 100);
    }
}

TEST_F(FontsTest, TextIsClippedToItsRectangleUnlessAskedNotTo)
{
    const unsigned big = bigFont();
    // Only 20 px wide, too narrow for the word at 40 px, so it has to be cut or spill over.
    const destRect narrow = {100, 100, 120, 140};
    clearToWhite();
    fonts->drawTextInRect(big, "Wide", &narrow, colorBlack, kTextLeft);
    destRect ink;
    // The search covers far more than the rectangle, so ink that escaped it would be found.
    ASSERT_TRUE(inkBounds({0, 0, 400, 300}, ink));
    EXPECT_LE(ink.right, 120);
    clearToWhite();
    fonts->drawTextInRect(big, "Wide", &narrow, colorBlack, kTextLeft | kTextNoClip);
    ASSERT_TRUE(inkBounds({0, 0, 400, 300}, ink));
    EXPECT_GT(ink.right, 120);
}

TEST_F(FontsTest, TheShadowIsTheSameTextFourPixelsRightAndDown)
{
    const unsigned big = bigFont();
    const destRect area = {100, 50, 300, 80};
    const destRect moved = {104, 54, 304, 84};
    clearToWhite();
    // The text colour has zero alpha, so only the shadow leaves ink. It must match the same text
    // drawn plainly in the rectangle moved by 4 px both ways.
    fonts->drawTextShadowed(big, "Shade", &area, 0x00000000, colorBlack, kTextLeft);
    destRect shadowInk;
    ASSERT_TRUE(inkBounds({0, 0, 400, 200}, shadowInk));
    clearToWhite();
    fonts->drawTextInRect(big, "Shade", &moved, colorBlack, kTextLeft);
    destRect movedInk;
    ASSERT_TRUE(inkBounds({0, 0, 400, 200}, movedInk));
    EXPECT_EQ(shadowInk.left, movedInk.left);
    EXPECT_EQ(shadowInk.top, movedInk.top);
    EXPECT_EQ(shadowInk.right, movedInk.right);
    EXPECT_EQ(shadowInk.bottom, movedInk.bottom);
}

TEST_F(FontsTest, UnchangedTextIsNotRasterisedAgainAndTheCacheIsBounded)
{
    const unsigned big = bigFont();
    fonts->drawText(big, "Score 100", 10, 10, colorBlack);
    // A different colour still reuses the line, so colour must not be part of what identifies a
    // cached line.
    fonts->drawText(big, "Score 100", 10, 10, colorRed);
    EXPECT_EQ(fonts->rasterisedLineCount(), 1u);
    // 600 different strings, well above the limit of 256, so the cache has to drop lines along the
    // way.
    for (int score = 0; score < 600; ++score) fonts->drawText(big, std::to_string(score).c_str(), 10, 10, colorBlack);
    EXPECT_LE(fonts->cachedLineCount(), 256u);
    fonts->releaseAll();
    EXPECT_EQ(fonts->cachedLineCount(), 0u);
}

// A legal but absurd face: 32,000 units of line in a 16-unit em made a 27 px request a line of some 54,000 px,
// gigabytes once drawn. Its cell misses the asked height, so the installed face stands in for it.
TEST_F(FontsTest, AFaceWhoseCellMissesTheAskedHeightGivesWayToTheInstalledFace)
{
    for (const int height : {15, 27, 60}) {
        cFontFace* tall =
            openFontFace({(home / "tests/fixtures/fonts/tall_cell.ttf").string(), "Arial", height, false, false});
        ASSERT_NE(tall, nullptr);
        // The tolerance is 2 px here, against 1 px for the file below whose own cell suits the
        // request.
        EXPECT_NEAR(lineHeight(*tall), height, 2) << height << " px";
        closeFontFace(tall);
    }
    cFontFace* tiny = openFontFace({(home / "tests/fixtures/fonts/tiny.ttf").string(), "Arial", 27, false, false});
    ASSERT_NE(tiny, nullptr);
    EXPECT_NEAR(lineHeight(*tiny), 27, 1);
    closeFontFace(tiny);
}

// Whatever the face, a line is rasterised only when the screen could show it: at most a screen high and as wide
// as the largest picture.
TEST_F(FontsTest, NoLineIsRasterisedLargerThanTheScreenAllows)
{
    // The second case is refused for its width, 23 characters of huge advance, and the third for
    // its height. The last two use a single W so that height alone decides, and the last asks for
    // 10 px less than the screen to leave room for rounding.
    const struct {
        const char* what;
        std::string file;
        std::string face;
        int height;
        const char* text;
        bool drawn;
    } kCases[] = {
        {"a sane face", (home / "tests/fixtures/fonts/tiny.ttf").string(), "", 27, "Score: 12345 Bebos 3/10", true},
        {"65,535 units a character", (home / "tests/fixtures/fonts/wide_advance.ttf").string(), "", 27,
         "Score: 12345 Bebos 3/10", false},
        {"an installed face twice the screen high", "", "Liberation Sans", 2 * kScreenHeight, "W", false},
        {"an installed face a screen high", "", "Liberation Sans", kScreenHeight - 10, "W", true},
    };
    for (const auto& c : kCases) {
        cFontFace* face = openFontFace({c.file, c.face, c.height, false, false});
        ASSERT_NE(face, nullptr) << c.what;
        int width = 0;
        int height = 0;
        // Null means the line was refused. Otherwise the texture belongs to the caller, who
        // destroys it below.
        cTexture* line = rasteriseLine(*face, c.text, width, height);
        EXPECT_EQ(line != nullptr, c.drawn) << c.what << ": " << width << " x " << height;
        if (line) {
            EXPECT_LE(height, kScreenHeight) << c.what;
            EXPECT_LE(width, static_cast<int>(kMaxPictureSidePx)) << c.what;
            destroyTexture(line);
        }
        closeFontFace(face);
    }
}

} // namespace
