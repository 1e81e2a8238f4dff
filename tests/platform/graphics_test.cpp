// The drawing primitive on read-back pixels: exact edges, texture mapping, flip, rotation,
// colour modulation, alpha blending and culling.
#include "platform/graphics.h"
#include "platform/texture.h"
#include "tests/support/headless_graphics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 32 x 32 texture in quarters: red, green on top; blue, half-transparent white below.
constexpr int kQuadrantSize = 32;
constexpr uvRect kWhole = {0.0f, 1.0f, 0.0f, 1.0f};

std::vector<tColor> quadrantPixels()
{
    constexpr int half = kQuadrantSize / 2;
    std::vector<tColor> pixels(kQuadrantSize * kQuadrantSize);
    for (int y = 0; y < kQuadrantSize; ++y)
        for (int x = 0; x < kQuadrantSize; ++x)
            pixels[static_cast<std::size_t>(y * kQuadrantSize + x)] =
                y < half ? (x < half ? colorRed : colorGreen) : (x < half ? colorBlue : 0x80FFFFFF);
    return pixels;
}

class GraphicsTest : public HeadlessGraphics {
protected:
    cTexture* quadrants = nullptr;

    void SetUp() override
    {
        HeadlessGraphics::SetUp();
        quadrants = createTexture(kQuadrantSize, kQuadrantSize, quadrantPixels().data());
        ASSERT_NE(quadrants, nullptr);
    }
    void TearDown() override
    {
        destroyTexture(quadrants);
        HeadlessGraphics::TearDown();
    }

    void draw(cTexture* texture, const uvRect& uv, const destRect& rect, tColor colour, float rotation = 0.0f,
              bool flip = false)
    {
        gGraphics->drawQuad(texture, uv, rect, colour, rotation, flip);
    }
};

} // namespace

TEST_F(GraphicsTest, FlatQuadCoversExactlyItsPixels)
{
    beginFrame();
    draw(nullptr, kWhole, {10, 20, 30, 40}, colorRed);
    EXPECT_EQ(pixelAt(10, 20), colorRed);
    EXPECT_EQ(pixelAt(29, 39), colorRed);
    EXPECT_EQ(pixelAt(9, 20), colorWhite);
    EXPECT_EQ(pixelAt(10, 19), colorWhite);
    EXPECT_EQ(pixelAt(30, 39), colorWhite);
    EXPECT_EQ(pixelAt(29, 40), colorWhite);
}

TEST_F(GraphicsTest, ClearUsesTheGivenColour)
{
    beginFrame(colorBlack);
    EXPECT_EQ(pixelAt(0, 0), colorBlack);
    EXPECT_EQ(pixelAt(799, 599), colorBlack);
}

TEST_F(GraphicsTest, TextureMapsTexelsOntoPixels)
{
    beginFrame();
    draw(quadrants, kWhole, {100, 100, 140, 140}, colorWhite);
    EXPECT_EQ(pixelAt(100, 100), colorRed);
    EXPECT_EQ(pixelAt(119, 119), colorRed);
    EXPECT_EQ(pixelAt(120, 100), colorGreen);
    EXPECT_EQ(pixelAt(139, 119), colorGreen);
    EXPECT_EQ(pixelAt(100, 120), colorBlue);
    EXPECT_EQ(pixelAt(140, 140), colorWhite);
}

TEST_F(GraphicsTest, UnscaledTextureIsPixelExact)
{
    beginFrame();
    draw(quadrants, kWhole, {64, 32, 64 + kQuadrantSize, 32 + kQuadrantSize}, colorWhite);
    EXPECT_EQ(pixelAt(64 + 15, 32), colorRed);
    EXPECT_EQ(pixelAt(64 + 16, 32), colorGreen);
    EXPECT_EQ(pixelAt(64, 32 + 15), colorRed);
    EXPECT_EQ(pixelAt(64, 32 + 16), colorBlue);
    EXPECT_TRUE(colorNear(pixelAt(64 + 31, 32 + 31), colorWhite, 3)); // translucent white over white
}

TEST_F(GraphicsTest, TextureRectangleSelectsPartOfThePicture)
{
    beginFrame();
    draw(quadrants, {0.5f, 1.0f, 0.0f, 0.5f}, {0, 0, 16, 16}, colorWhite);
    EXPECT_EQ(pixelAt(0, 0), colorGreen);
    EXPECT_EQ(pixelAt(15, 15), colorGreen);
    EXPECT_EQ(pixelAt(16, 16), colorWhite);
}

TEST_F(GraphicsTest, FlipMirrorsLeftRight)
{
    beginFrame();
    draw(quadrants, kWhole, {0, 0, 40, 40}, colorWhite, 0.0f, true);
    EXPECT_EQ(pixelAt(5, 5), colorGreen);
    EXPECT_EQ(pixelAt(35, 5), colorRed);
    EXPECT_TRUE(colorNear(pixelAt(5, 35), colorWhite));
    EXPECT_EQ(pixelAt(35, 35), colorBlue);
}

TEST_F(GraphicsTest, PositiveRotationTurnsThePictureCounterClockwise)
{
    beginFrame();
    draw(quadrants, kWhole, {200, 200, 240, 240}, colorWhite, pi / 2.0f);
    EXPECT_EQ(pixelAt(205, 235), colorRed);   // top-left quarter now bottom-left
    EXPECT_EQ(pixelAt(205, 205), colorGreen); // top-right quarter now top-left
    EXPECT_EQ(pixelAt(235, 235), colorBlue);  // bottom-left quarter now bottom-right
}

TEST_F(GraphicsTest, VertexColourModulatesTextureAndAlphaBlends)
{
    beginFrame();
    draw(quadrants, kWhole, {0, 0, 40, 40}, 0x80FFFF00);
    EXPECT_TRUE(colorNear(pixelAt(5, 5), 0xFFFF7F7F));   // red at half alpha over white
    EXPECT_TRUE(colorNear(pixelAt(35, 5), 0xFF7FFF7F));  // green at half alpha
    EXPECT_TRUE(colorNear(pixelAt(5, 35), 0xFF7F7F7F));  // blue times yellow is black, at half alpha
    EXPECT_TRUE(colorNear(pixelAt(35, 35), 0xFFFFFFBF)); // yellow at quarter alpha
}

TEST_F(GraphicsTest, FlatQuadBlendsWithItsAlpha)
{
    beginFrame();
    draw(nullptr, kWhole, {0, 0, 10, 10}, 0x80000000);
    EXPECT_TRUE(colorNear(pixelAt(5, 5), 0xFF7F7F7F));
}

TEST_F(GraphicsTest, MirroredRectangleDrawsNothing)
{
    beginFrame();
    draw(nullptr, kWhole, {30, 0, 10, 20}, colorRed);
    draw(quadrants, kWhole, {30, 40, 10, 60}, colorWhite);
    for (int x = 0; x < 40; x += 3)
        for (int y = 0; y < 70; y += 3) ASSERT_EQ(pixelAt(x, y), colorWhite) << x << "," << y;
}

// Both sides reversed, the two triangles still face forward: the picture shows turned half way round, not copied.
TEST_F(GraphicsTest, RectangleWithBothSidesReversedShowsThePictureTurnedHalfWay)
{
    beginFrame();
    draw(quadrants, kWhole, {40, 40, 0, 0}, colorWhite);
    EXPECT_EQ(pixelAt(35, 35), colorRed);
    EXPECT_EQ(pixelAt(5, 35), colorGreen);
    EXPECT_EQ(pixelAt(35, 5), colorBlue);
    EXPECT_TRUE(colorNear(pixelAt(5, 5), colorWhite));
}

// The quadrant picture's top-left 24 x 24 pixels on a 32 x 32 canvas: coordinates span the canvas, and what lies
// past the picture shows nothing, copied or turned, mirrored or not.
TEST_F(GraphicsTest, CanvasTextureKeepsOnlyItsPictureAndDrawsNothingPastIt)
{
    constexpr int kPicture = 24;
    std::vector<tColor> pixels;
    const std::vector<tColor> whole = quadrantPixels();
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x) pixels.push_back(whole[static_cast<std::size_t>(y * kQuadrantSize + x)]);
    cTexture* canvas = createCanvasTexture(kQuadrantSize, kQuadrantSize, kPicture, kPicture, pixels.data());
    ASSERT_NE(canvas, nullptr);
    beginFrame();
    draw(canvas, kWhole, {0, 0, 32, 32}, colorWhite);
    draw(canvas, kWhole, {40, 0, 72, 32}, colorWhite, 0.0f, true);
    draw(canvas, kWhole, {80, 0, 112, 32}, colorWhite, pi);
    draw(canvas, {0.25f, 1.0f, 0.0f, 0.5f}, {120, 0, 144, 16}, colorWhite);
    const struct {
        int x, y;
        tColor expected;
    } kPixels[] = {
        {0, 0, colorRed},    {23, 0, colorGreen},  {24, 0, colorWhite},  {0, 23, colorBlue},    {0, 24, colorWhite},
        {71, 0, colorRed},   {48, 0, colorGreen},  {47, 0, colorWhite},  {71, 23, colorBlue},   {71, 24, colorWhite},
        {111, 31, colorRed}, {88, 31, colorGreen}, {87, 31, colorWhite}, {111, 8, colorBlue},   {111, 7, colorWhite},
        {120, 0, colorRed},  {127, 15, colorRed},  {128, 0, colorGreen}, {135, 15, colorGreen}, {136, 0, colorWhite},
    };
    for (const auto& pixel : kPixels)
        EXPECT_TRUE(colorNear(pixelAt(pixel.x, pixel.y), pixel.expected)) << pixel.x << "," << pixel.y;
    destroyTexture(canvas);
}

TEST_F(GraphicsTest, BatchDrawsAllItsFrontFacingQuads)
{
    cVertex vertices[8];
    buildQuad(kWhole, {0, 0, 10, 10}, colorRed, 0.0f, false, vertices);
    buildQuad(kWhole, {30, 0, 20, 10}, colorBlue, 0.0f, false, vertices + 4); // mirrored: culled
    int indices[12];
    quadIndices(0, indices);
    quadIndices(4, indices + 6);
    beginFrame();
    gGraphics->drawBatch(nullptr, vertices, 8, indices, 12);
    EXPECT_EQ(pixelAt(5, 5), colorRed);
    EXPECT_EQ(pixelAt(25, 5), colorWhite);
}

TEST_F(GraphicsTest, SettingTheCurrentModeAgainChangesNothing)
{
    EXPECT_EQ(gGraphics->setFullscreen(gGraphics->fullscreen), kResultOk);
    EXPECT_TRUE(gGraphics->initialised);
    beginFrame();
    draw(quadrants, kWhole, {0, 0, 2, 2}, colorWhite);
    EXPECT_EQ(pixelAt(0, 0), colorRed);
}

// A frame with the same commands as the one shown is neither drawn nor presented; any change draws it, a texture
// made or dropped in between included, and now and then an unchanged frame is shown anyway.
TEST_F(GraphicsTest, AFrameLikeTheOneShownIsSkippedUnlessSomethingChanged)
{
    const auto frame = [&](tColor quadColour) {
        gGraphics->beginFrame(true, colorWhite);
        draw(quadrants, kWhole, {0, 0, 40, 40}, quadColour);
        gGraphics->endFrame(true);
    };
    frame(colorWhite);
    const unsigned long skipped = gGraphics->unchangedFramesSkipped;
    frame(colorWhite);
    EXPECT_EQ(gGraphics->unchangedFramesSkipped, skipped + 1);
    EXPECT_EQ(pixelAt(5, 5), colorRed);

    frame(0xFF0000FF);
    EXPECT_EQ(gGraphics->unchangedFramesSkipped, skipped + 1);
    EXPECT_EQ(pixelAt(5, 5), colorBlack); // red times blue

    destroyTexture(createTexture(1, 1, quadrantPixels().data()));
    frame(0xFF0000FF);
    EXPECT_EQ(gGraphics->unchangedFramesSkipped, skipped + 1);

    for (int i = 0; i < 100; ++i) frame(0xFF0000FF);
    EXPECT_GT(gGraphics->unchangedFramesSkipped, skipped + 90);
    EXPECT_LT(gGraphics->unchangedFramesSkipped, skipped + 100);
}

// What lies wholly outside the picture is not sent: a frame that differs from the one shown only there is the
// same picture and is skipped. A quad that reaches in by one pixel, turned or not, is drawn. (Corners sit half a
// pixel up and left of the rectangle's edges, so a quad from x = 800 still touches column 799.)
TEST_F(GraphicsTest, QuadsWhollyOutsideThePictureAreNotSent)
{
    const auto frame = [&](const destRect& outside, float rotation) {
        gGraphics->beginFrame(true, colorWhite);
        draw(quadrants, kWhole, {0, 0, 40, 40}, colorWhite);
        draw(nullptr, kWhole, outside, colorBlue, rotation);
        gGraphics->endFrame(true);
    };
    // clang-format off
    const destRect outside[] = {{-60, 10, -20, 50}, {820, 10, 860, 50}, {10, -70, 50, -30}, {10, 620, 50, 660},
                                {-120, -120, -80, -80}};
    // clang-format on
    frame(outside[0], 0.0f);
    for (const destRect& rect : outside) {
        for (const float rotation : {0.0f, 0.5f}) {
            const unsigned long skipped = gGraphics->unchangedFramesSkipped;
            frame(rect, rotation);
            EXPECT_EQ(gGraphics->unchangedFramesSkipped, skipped + 1) << rect.left << "," << rect.top;
        }
    }
    gGraphics->beginFrame(true, colorWhite);
    draw(nullptr, kWhole, {-39, 100, 1, 140}, colorBlue);
    draw(nullptr, kWhole, {799, 100, 839, 140}, colorBlue);
    draw(nullptr, kWhole, {300, 599, 340, 639}, colorBlue, 0.01f);
    EXPECT_EQ(pixelAt(0, 120), colorBlue);
    EXPECT_EQ(pixelAt(799, 120), colorBlue);
    EXPECT_EQ(pixelAt(320, 599), colorBlue);
}

// An opaque picture over the whole frame hides the clear, which may then be left out; whatever the picture does
// not cover, or lets through, still shows the clear colour, and translucent drawing on top still blends.
TEST_F(GraphicsTest, OpaquePicturesDrawTheSameWhetherOrNotTheyHideTheClear)
{
    const std::vector<tColor> grey(64 * 64, colorGrey);
    cTexture* backdrop = createTexture(64, 64, grey.data());
    ASSERT_NE(backdrop, nullptr);
    struct cCase {
        destRect rect;
        tColor tint;
        tColor atCorner; // pixel (799, 599)
        tColor atCentre; // pixel (400, 300)
    };
    const tColor halfGrey = 0xFF404040; // grey at half alpha over the black clear
    // clang-format off
    const cCase cases[] = {
        {{0, 0, 800, 600},     colorWhite, colorGrey,  colorGrey},
        {{-10, -10, 900, 700}, colorWhite, colorGrey,  colorGrey},
        {{0, 0, 799, 600},     colorWhite, colorBlack, colorGrey}, // a column short: the clear shows there
        {{0, 0, 800, 599},     colorWhite, colorBlack, colorGrey}, // a row short
        {{0, 0, 800, 600},     0x80FFFFFF, halfGrey,   halfGrey},  // opaque picture, translucent tint
    };
    // clang-format on
    for (const cCase& test : cases) {
        gGraphics->beginFrame(true, colorBlack);
        draw(backdrop, kWhole, test.rect, test.tint);
        draw(nullptr, kWhole, {0, 0, 10, 10}, 0x80FFFFFF);
        const auto context = ::testing::Message()
                             << test.rect.right << "x" << test.rect.bottom << " tint " << std::hex << test.tint;
        EXPECT_TRUE(colorNear(pixelAt(799, 599), test.atCorner)) << context;
        EXPECT_TRUE(colorNear(pixelAt(400, 300), test.atCentre)) << context;
        const tColor blended = 0xFF000000 | (((test.atCentre & 0xFF) + 0x100) / 2 * 0x010101);
        EXPECT_TRUE(colorNear(pixelAt(5, 5), blended)) << context;
        gGraphics->endFrame(true);
    }
    destroyTexture(backdrop);
}
