// Menu buttons: three-band pictures, the strict hit test, press-and-release clicks, hover, and the manager's keys.
#include "draw/gui.h"

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/render_device.h"
#include "platform/textures.h"
#include "tests/draw/picture_fixture.h"
#include "tests/support/headless_game.h"

#include <vector>

namespace {

constexpr tColor kNormalColour = colorRed;
constexpr tColor kHoverColour = colorGreen;
constexpr tColor kPressedColour = colorBlue;
// A multiple of three, so each band is a whole 50 rows, which is also the height a button made
// from this picture gets.
constexpr unsigned kButtonPictureSizePx = 150;

// Both actions append here and SetUp empties it, so one test's clicks never count in the next.
std::vector<int> gClicks; // which test action ran, in order

void clickFirst() { gClicks.push_back(1); }
void clickSecond() { gClicks.push_back(2); }

// 150 x 150: normal on top, mouse-over in the middle, pressed at the bottom, 50 rows each.
std::vector<std::uint32_t> bandedButtonPixels()
{
    std::vector<std::uint32_t> pixels(kButtonPictureSizePx * kButtonPictureSizePx);
    for (unsigned y = 0; y < kButtonPictureSizePx; ++y) {
        // Row 49 is the last normal row, row 50 the first hover row and row 100 the first pressed
        // row.
        const tColor band = y < 50 ? kNormalColour : y < 100 ? kHoverColour : kPressedColour;
        std::fill_n(pixels.begin() + y * kButtonPictureSizePx, kButtonPictureSizePx, band);
    }
    return pixels;
}

class GuiTest : public HeadlessGame {
protected:
    // Built with the fixture object, before SetUp runs, so the file exists by the time a test adds
    // a button that loads it.
    cPictureFixture picture{"button", kButtonPictureSizePx, kButtonPictureSizePx, bandedButtonPixels()};

    void SetUp() override
    {
        HeadlessGame::SetUp();
        drawForReal();
        gClicks.clear();
    }

    cGUIButton& addTestButton(const tButtonAction& action, int x = 100, int y = 200)
    {
        return gGUI->addButton("", action, x, y, picture.name(), kButtonPictureSizePx, kButtonPictureSizePx);
    }

    // One frame of input as the game reads it, then the manager routes it.
    void step(int frames = 1)
    {
        // Input must be read first: the other way round, the manager would route the previous
        // frame's mouse and every click would arrive a frame late.
        for (int i = 0; i < frames; ++i) {
            gInput->update();
            gGUI->update();
        }
    }
};

// The default button holds key 0, so the first added button gets 1. After clear() the table is
// empty, without a default button, and the same call gets 0.
TEST_F(GuiTest, StartsWithTheDefaultButtonAndClearRestartsKeysAtZero)
{
    ASSERT_EQ(gGUI->getButtons().size(), 1u);
    EXPECT_EQ(gGUI->getButtons().at(0).label, "default button");
    EXPECT_EQ(gGUI->getButtons().at(0).callback, &buttonActionNotSet);
    EXPECT_EQ(addTestButton(clickFirst).id, 1);
    gGUI->clear();
    EXPECT_TRUE(gGUI->getButtons().empty());
    EXPECT_EQ(addTestButton(clickFirst).id, 0);
}

TEST_F(GuiTest, PictureIsCutIntoThreeBandsOfTheTopLeftRegion)
{
    gGUI->clear();
    cGUIButton& button = addTestButton(clickFirst);
    EXPECT_EQ(button.width, 150);
    EXPECT_EQ(button.height, 50);
    EXPECT_EQ(button.ix, 100);
    EXPECT_EQ(button.iy, 200);

    // The texture may be larger than the picture, so the right edge is 150 / texture width, not 1.
    // At a width of 256 that is about 0.586. The same width scales v, which relies on a square
    // texture.
    const float texturePx = static_cast<float>(gTextures->getTextureWidth(gTextures->loadTexture(picture.name())));
    const struct {
        int image;
        float top, bottom; // px of the picture
        tColor shown;
    } bands[] = {
        {button.normalImage, 0, 50, kNormalColour},
        {button.hoverImage, 50, 100, kHoverColour},
        {button.pressedImage, 100, 150, kPressedColour},
    };
    for (const auto& band : bands) {
        const uvRect uv = gTextures->getImage(static_cast<unsigned>(band.image)).uv;
        EXPECT_FLOAT_EQ(uv.uLeft, 0.0f);
        EXPECT_FLOAT_EQ(uv.uRight, 150.0f / texturePx);
        EXPECT_NEAR(uv.vTop * texturePx, band.top, 1e-3);
        EXPECT_NEAR(uv.vBottom * texturePx, band.bottom, 1e-3);

        // The image is set by hand and the manager is not updated before drawing, so the mouse
        // cannot change it.
        button.setImage(band.image);
        gGraphics->beginFrame(true, colorWhite);
        gGUI->draw();
        // The button covers x 100 to 249 and y 200 to 249. The first two points lie just inside
        // opposite corners, the last two just beyond the right and bottom edges, where an uncut
        // picture would spill over the white.
        EXPECT_EQ(pixelAt(101, 201), band.shown);
        EXPECT_EQ(pixelAt(248, 248), band.shown);
        EXPECT_EQ(pixelAt(251, 201), colorWhite);
        EXPECT_EQ(pixelAt(101, 251), colorWhite);
    }
}

// Both comparisons are strict: x 100 is out although the picture is drawn there, 101 and 249 are
// in, and 250 is out.
TEST_F(GuiTest, HitTestLeavesTheBorderPixelsOutside)
{
    gGUI->clear();
    const cGUIButton& button = addTestButton(clickFirst); // x 100..250, y 200..250
    const struct {
        int x, y;
        bool inside;
    } points[] = {
        {100, 220, false}, {101, 220, true}, {249, 220, true}, {250, 220, false},
        {120, 200, false}, {120, 201, true}, {120, 249, true}, {120, 250, false},
    };
    for (const auto& point : points)
        EXPECT_EQ(button.contains(point.x, point.y), point.inside) << point.x << ", " << point.y;
}

struct cClickCase {
    const char* name;
    int pressX, pressY;
    int releaseX, releaseY;
    bool clicked;
    bool hoveredAfter;
};

// Each case takes four frames: move to the press point, press, move to the release point with the
// button still down, release. The action may run only in the fourth.
TEST_F(GuiTest, ClickNeedsPressAndReleaseInside)
{
    // clang-format off
    const cClickCase cases[] = {
        // name              press      release    clicked hovered after
        {"inside, inside",   150, 220,  160, 230,  true,   true},
        {"inside, outside",  150, 220,  400, 400,  false,  false},
        {"outside, inside",  400, 400,  150, 220,  false,  true},
        {"on the left edge", 100, 220,  100, 220,  false,  false},
    };
    // clang-format on
    int frame = 0;
    for (const cClickCase& c : cases) {
        gGUI->clear();
        gClicks.clear();
        cGUIButton& button = addTestButton(clickFirst);
        input.moveMouse(frame + 1, c.pressX, c.pressY);
        input.holdButton(frame + 2, frame + 3, 0);
        input.moveMouse(frame + 3, c.releaseX, c.releaseY);
        step(3);
        EXPECT_TRUE(gClicks.empty()) << c.name << ": nothing runs before the release";
        step(1);
        // The input script keeps counting frames across cases, so the second case is scripted for
        // frames 5 to 8.
        frame += 4;
        EXPECT_EQ(gClicks.size(), c.clicked ? 1u : 0u) << c.name;
        EXPECT_FALSE(button.pressed) << c.name;
        // The final image depends on where the mouse ends up, not on whether a click happened:
        // "outside, inside" runs nothing and still shows hover.
        EXPECT_EQ(button.image, c.hoveredAfter ? button.hoverImage : button.normalImage) << c.name;
    }
}

// Frame 1 hovers and frame 2 presses. The script holds the button through frame 3, so the checks
// run while it is still down.
TEST_F(GuiTest, PressedButtonShowsItsPressedImageUntilReleased)
{
    gGUI->clear();
    cGUIButton& button = addTestButton(clickFirst);
    input.moveMouse(1, 150, 220);
    input.holdButton(2, 3, 0);
    step(1);
    EXPECT_EQ(button.image, button.hoverImage);
    step(1);
    EXPECT_EQ(button.image, button.pressedImage);
    EXPECT_TRUE(button.pressed);
}

TEST_F(GuiTest, HoverFollowsTheMouse)
{
    gGUI->clear();
    cGUIButton& button = addTestButton(clickFirst);
    input.moveMouse(1, 150, 220);
    input.moveMouse(2, 300, 220);
    step(1);
    EXPECT_EQ(button.image, button.hoverImage);
    step(1);
    EXPECT_EQ(button.image, button.normalImage);
}

// The button stores a copy of the action, so changing the variable afterwards must not redirect
// the click: 1 is recorded, not 2.
TEST_F(GuiTest, ButtonKeepsTheActionItsVariableHeldWhenAdded)
{
    gGUI->clear();
    tButtonAction action = clickFirst;
    addTestButton(action);
    action = clickSecond;
    input.moveMouse(1, 150, 220);
    input.holdButton(2, 2, 0);
    step(3);
    EXPECT_EQ(gClicks, std::vector<int>{1});
}

// The buttons span 100 to 250 by 200 to 250 and 120 to 270 by 210 to 260, so (150, 220) is inside
// both. The one added first has the lower key and runs first, hence 2 before 1.
TEST_F(GuiTest, OverlappingButtonsAllReactInKeyOrder)
{
    gGUI->clear();
    addTestButton(clickSecond);
    addTestButton(clickFirst, 120, 210);
    input.moveMouse(1, 150, 220);
    input.holdButton(2, 2, 0);
    step(3);
    EXPECT_EQ(gClicks, (std::vector<int>{2, 1}));
}

// Uses the default button, so the manager must not be cleared here.
TEST_F(GuiTest, ButtonWithoutAnActionReportsIt)
{
    testing::internal::CaptureStderr();
    gGUI->getButtons().at(0).callback();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Callback function not set."), std::string::npos);
}

TEST_F(GuiTest, LabelIsCentredOnTheButton)
{
    gGUI->clear();
    // A symmetric caption, so the centre of its ink is the centre of its layout.
    cGUIButton& button = gGUI->addButton("HUH", clickFirst, 100, 200, picture.name(), 150, 150);
    button.labelColor = colorWhite; // on the red normal band
    gGraphics->beginFrame(true, colorBlack);
    gGUI->draw();
    std::vector<tColor> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(readPicture(pixels, width, height));
    // The bounds start inside out. If no white pixel is found, right stays -1 and below left,
    // which the assertion after the loop catches.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 200; y < 250; ++y) {
        for (int x = 100; x < 250; ++x) {
            // Only pure white counts as ink, so blended pixels at the glyph edges are left out of
            // the bounds.
            if (pixels[static_cast<size_t>(y * width + x)] != colorWhite) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, left) << "the label drew nothing";
    // The button's centre is (175, 225), halfway along 100 to 250 and 200 to 250.
    EXPECT_NEAR((left + right) / 2.0, 175.0, 3.0);
    EXPECT_NEAR((top + bottom) / 2.0, 225.0, 4.0);
}

} // namespace
