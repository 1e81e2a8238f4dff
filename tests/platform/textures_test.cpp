// Texture manager on the headless device with the fixture pictures.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/graphics.h"
#include "platform/picture_cache.h"
#include "platform/textures.h"
#include "tests/platform/services_fixture.h"

namespace {

// The order is left, right and then the vertical pair: {0, 0.5, 0, 1} further down is a piece of
// half the width and the full height.
const uvRect kWhole = {0.0f, 1.0f, 0.0f, 1.0f};

using TexturesTest = ServicesTest;

TEST_F(TexturesTest, PathsShareIdsAcrossLetterCaseAndIdsRestartAfterReleaseAll)
{
    gTextures->releaseAll(); // as a screen's entry step does: the game may have loaded pictures already
    // Ids count up from 1 in order of first loading, so these exact numbers hold only straight
    // after releaseAll.
    EXPECT_EQ(gTextures->loadTexture("keyed.png"), 1u);
    EXPECT_EQ(gTextures->loadTexture("KEYED.PNG"), 1u);
    EXPECT_EQ(gTextures->loadTexture("Sheet.png"), 2u);
    EXPECT_EQ(gTextures->loadTexture("missing.png"), 0u);
    // The path leads back to a picture that has just loaded under its plain name, so the 0 comes
    // from the form of the path and not from a file that isn't there.
    EXPECT_EQ(gTextures->loadTexture("../textures/keyed.png"), 0u);
    gTextures->releaseAll();
    // One entry stays in each table after a release, and the next load still gets id 1: id 0 is
    // never handed to a loaded picture.
    EXPECT_EQ(gTextures->textureCount(), 1u);
    EXPECT_EQ(gTextures->imageCount(), 1u);
    EXPECT_EQ(gTextures->loadTexture("sheet.png"), 1u);
}

// fixtures/textures/make_fixtures.py writes both: SVG text and a bare "<svg" under a ".png" name.
TEST_F(TexturesTest, FilesThatAreNotPngAreRefusedWhateverTheyHold)
{
    EXPECT_EQ(gTextures->loadTexture("vector.png"), 0u);
    EXPECT_EQ(gTextures->loadTexture("svg_claim.png"), 0u);
    // A real PNG from the same folder still loads, so the two refusals above are not down to the
    // folder or the device.
    EXPECT_NE(gTextures->loadTexture("marker.png"), 0u);
}

TEST_F(TexturesTest, TexturesArePowerOfTwoSizedAndUvRefersToThatSize)
{
    const unsigned button = gTextures->loadTexture("button150.png");
    // The picture's 150 px are rounded up to the next power of two, 256.
    EXPECT_EQ(gTextures->getTextureWidth(button), 256u);
    EXPECT_EQ(gTextures->getTextureHeight(button), 256u);
    // The uv range must be given as a share of the 256 px texture, not of the picture: 150 / 256
    // of 256 gives back 150 px, while 1.0 would take in the padding.
    const unsigned image = gTextures->loadImage("button150.png", {0.0f, 150.0f / 256.0f, 0.0f, 150.0f / 256.0f});
    EXPECT_FLOAT_EQ(gTextures->getImageWidth(image), 150.0f);
    EXPECT_FLOAT_EQ(gTextures->getImageHeight(image), 150.0f);
}

TEST_F(TexturesTest, SizeQueriesFallBackToOneAndImageZeroIsThirtyTwo)
{
    // Id 77 was never handed out. Unknown ids answer 1 rather than 0 for both textures and images.
    EXPECT_EQ(gTextures->getTextureWidth(77), 1u);
    EXPECT_EQ(gTextures->getTextureHeight(77), 1u);
    EXPECT_FLOAT_EQ(gTextures->getImageWidth(77), 1.0f);
    EXPECT_FLOAT_EQ(gTextures->getImageHeight(77), 1.0f);
    // Image 0 is the exception to the fallback of 1: it reports 32 although it has no texture.
    EXPECT_FLOAT_EQ(gTextures->getImageWidth(0), 32.0f);
    EXPECT_EQ(gTextures->getImageTexture(0), nullptr);
}

TEST_F(TexturesTest, EqualPiecesShareImagesAndMissingTexturesGiveNone)
{
    const unsigned sheet = gTextures->loadTexture("sheet.png");
    const uvRect piece = {0.0f, 0.25f, 0.5f, 1.0f};
    const unsigned first = gTextures->createImage(sheet, piece);
    EXPECT_EQ(gTextures->createImage(sheet, piece), first);
    // Sharing needs the same edges: a bottom edge of 0.99 instead of 1.0 already makes a new
    // image.
    EXPECT_NE(gTextures->createImage(sheet, {0.0f, 0.25f, 0.5f, 0.99f}), first);
    EXPECT_EQ(gTextures->createImage(42, piece), 0u);
    // A failed load yields texture id 0, so loadImage on a missing file must end up with the same
    // image as createImage on texture 0.
    EXPECT_EQ(gTextures->loadImage("missing.png", kWhole), gTextures->createImage(0, kWhole));
}

TEST_F(TexturesTest, ExactMagentaIsTransparentOnScreenAndNearMagentaIsNot)
{
    const unsigned image = gTextures->loadImage("keyed.png", kWhole); // 3 x 2 picture in a 4 x 2 texture
    clearToWhite();
    // At ten times the size each texel covers a 10 x 10 block starting at (100, 100). The reads
    // below hit the middle of the blocks, away from edges: (115, 105) is column 1 of row 0, and
    // (135, 105) is column 3, the padding beyond the 3 px wide picture.
    gTextures->drawImage(image, 100, 100, colorWhite, 0.0f, 10.0f, 10.0f, false);
    readBack();
    EXPECT_EQ(at(105, 105), colorWhite) << "magenta keyed out";
    // Green is 0xFE away from white and one blue or red step is enough to miss the key, so this
    // pixel is drawn as it is.
    EXPECT_EQ(at(115, 105), 0xFFFE00FFu);
    EXPECT_EQ(at(125, 105), 0xFF123456u);
    EXPECT_EQ(at(135, 105), colorWhite) << "padding is transparent";
    EXPECT_NE(at(105, 115), colorWhite) << "half-transparent magenta is not the key";
    EXPECT_EQ(at(115, 115), colorWhite);
}

TEST_F(TexturesTest, DrawnSizeIsTheImageSizeTimesScaleTruncated)
{
    // marker.png is 32 x 16: a half-width piece is 16 x 16, scaled 1.5 x 1 it covers x 10..34, y 20..36.
    const unsigned image = gTextures->loadImage("marker.png", {0.0f, 0.5f, 0.0f, 1.0f});
    ASSERT_FLOAT_EQ(gTextures->getImageWidth(image), 16.0f);
    clearToWhite();
    gTextures->drawImage(image, 10, 20, colorWhite, 0.0f, 1.5f, 1.0f, false);
    destRect ink;
    ASSERT_TRUE(inkBounds({0, 0, 100, 100}, ink));
    // The position is the top left corner, and the far edges are one past the last pixel covered:
    // 10 + 16 x 1.5 = 34 and 20 + 16 x 1 = 36.
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.top, 20);
    EXPECT_EQ(ink.right, 34);
    EXPECT_EQ(ink.bottom, 36);
    EXPECT_EQ(at(10, 20), colorRed);
}

TEST_F(TexturesTest, AnImageIdNeverCreatedDrawsNothing)
{
    const std::size_t images = gTextures->imageCount();
    clearToWhite();
    // Black on a white screen, so that anything drawn at all would show up as ink.
    gTextures->drawImage(55, 10, 10, colorBlack, 0.0f, 1.0f, 1.0f, false);
    destRect ink;
    EXPECT_FALSE(inkBounds({0, 0, 64, 64}, ink));
    EXPECT_EQ(gTextures->imageCount(), images) << "drawing must not add an entry";
}

} // namespace

namespace {

// Released pictures stay decoded below the manager: the same file comes back as the same texture, with the ids
// counting from 1 again; a file changed on disk loads again.
TEST_F(TexturesTest, ReleasedPicturesComeBackUndecodedUnlessTheFileChanged)
{
    // Starts the ids at 1 whatever was loaded before, which the check for id 1 below relies on.
    gTextures->releaseAll();
    const cTexture* sheet = gTextures->getTexture(gTextures->loadTexture("sheet.png"));
    ASSERT_NE(sheet, nullptr);
    gTextures->releaseAll();
    // The released sheet is still held in memory, now counted as unused.
    EXPECT_GT(unusedPictureBytes(), 0u);
    const unsigned again = gTextures->loadTexture("sheet.png");
    EXPECT_EQ(again, 1u);
    // The same address shows that the kept texture was handed out again and not decoded into a new
    // one.
    EXPECT_EQ(gTextures->getTexture(again), sheet);
    // Taking the sheet back into use removes its bytes from the unused count, and nothing else may
    // be left there.
    EXPECT_EQ(unusedPictureBytes(), 0u);

    // The copy has a name of its own, so overwriting it leaves keyed.png as it was.
    const auto path = scratch / "assets" / "textures" / "changing.png";
    std::filesystem::copy_file(scratch / "assets" / "textures" / "keyed.png", path);
    const unsigned keyed = gTextures->loadTexture("changing.png");
    const unsigned keyedWidth = gTextures->getTextureWidth(keyed);
    gTextures->releaseAll();
    std::filesystem::copy_file(scratch / "assets" / "textures" / "button150.png", path,
                               std::filesystem::copy_options::overwrite_existing);
    // The old content gives a texture 4 px wide and the new one 256 px, so an outdated picture
    // would show up as an equal width.
    EXPECT_NE(gTextures->getTextureWidth(gTextures->loadTexture("changing.png")), keyedWidth);
}

} // namespace
