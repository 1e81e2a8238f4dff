// The pointer is read through the same letterbox that the picture is shown in, in the window's real pixels: a
// pointer on a button's centre as seen on screen is that button's centre in the picture, bars or not.
#include "platform/sdl/picture_view.h"

#include "platform/render_device.h"
#include "platform/sdl/sdl_window.h"
#include "platform/window.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 600;

struct cButtonCentre {
    const char* what;
    int x, y; // picture px
};

// The title menu's Play! and its small Quit button in the bottom-right corner, next to where a bar would be.
constexpr cButtonCentre kButtons[] = {{"Play!", 575, 325}, {"Quit", 775, 565}};

// The window point that shows a picture point, for a window of `density` output pixels per point.
int windowPointOf(int picture, int areaStart, int areaSize, int pictureSize, int density)
{
    const double output = areaStart + (picture + 0.5) * areaSize / pictureSize;
    return static_cast<int>(output / density);
}

void expectButtonsUnderThePointer(const cOutputView& view, int windowWidth, int windowHeight, int density)
{
    for (const cButtonCentre& button : kButtons) {
        const int pointerX = windowPointOf(button.x, view.picture.x, view.picture.width, kPictureWidth, density);
        const int pointerY = windowPointOf(button.y, view.picture.y, view.picture.height, kPictureHeight, density);
        const cPicturePoint point =
            pictureUnderPointer(pointerX, pointerY, windowWidth, windowHeight, view, kPictureWidth, kPictureHeight);
        // A window point spans more than one picture pixel in a window smaller than the picture.
        EXPECT_LE(std::abs(point.x - button.x), 1) << button.what << " in " << windowWidth << "x" << windowHeight;
        EXPECT_LE(std::abs(point.y - button.y), 1) << button.what << " in " << windowWidth << "x" << windowHeight;
    }
}

struct cWindowCase {
    int width, height;   // points
    cScreenArea picture; // where the picture shows, output px at density 1
};

// clang-format off
constexpr cWindowCase kWindows[] = {
    {1280, 720, {160, 0, 960, 720}},  // full screen on a 16:9 desktop: bars left and right
    {1000, 500, {167, 0, 666, 500}},
    {500, 900, {0, 262, 500, 375}},   // bars above and below
};
// clang-format on

class PictureView : public ::testing::Test {
protected:
    void SetUp() override
    {
        useHeadlessTestEnvironment();
        window = createWindow("picture view", kPictureWidth, kPictureHeight);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(createRenderDevice(window, kPictureWidth, kPictureHeight)); // the picture is the render target
    }

    void TearDown() override
    {
        destroyRenderDevice();
        destroyWindow(window);
    }

    cWindow* window = nullptr;
};

// The real window and renderer, read mid-frame while the picture texture is the render target.
TEST_F(PictureView, IsTheWindowsLetterboxWhileThePictureIsTheRenderTarget)
{
    for (const cWindowCase& c : kWindows) {
        SDL_SetWindowSize(window->window, c.width, c.height);
        SDL_PumpEvents();
        const cOutputView view = pictureView(sdlRenderer(), kPictureWidth, kPictureHeight);
        EXPECT_EQ(view.outputWidth, c.width);
        EXPECT_EQ(view.outputHeight, c.height);
        EXPECT_EQ(view.picture.x, c.picture.x) << c.width << "x" << c.height;
        EXPECT_EQ(view.picture.y, c.picture.y) << c.width << "x" << c.height;
        EXPECT_EQ(view.picture.width, c.picture.width) << c.width << "x" << c.height;
        EXPECT_EQ(view.picture.height, c.picture.height) << c.width << "x" << c.height;
        expectButtonsUnderThePointer(view, c.width, c.height, 1);
    }
}

// A HiDPI screen of two output pixels per point, as such a window reports its output.
TEST(PictureViewHighDpi, PointerOnAButtonIsThatButtonAtTwiceThePixels)
{
    for (const cWindowCase& c : kWindows) {
        const int outputWidth = 2 * c.width, outputHeight = 2 * c.height;
        const cOutputView view{outputWidth, outputHeight,
                               letterbox(kPictureWidth, kPictureHeight, outputWidth, outputHeight)};
        expectButtonsUnderThePointer(view, c.width, c.height, 2);
    }
}

} // namespace
