// Window plus graphics device, headless.
#include "tests/support/headless_graphics.h"

#include "app/main_window.h"
#include "platform/graphics.h"
#include "platform/clock.h"
#include "platform/render_device.h"
#include "platform/renderer_choice.h"
#include "tests/support/headless_game.h"

#include <cstdio>
#include <cstdlib>

namespace {

// GLIMMERDASH_TEST_RENDERER=NAME runs these tests on that renderer in a real window on the display
// (scripts/test-renderers does so on Xvfb for every renderer the game may choose); otherwise headless.
void useTestRenderer()
{
    const char* asked = std::getenv("GLIMMERDASH_TEST_RENDERER");
    // A name that is not known counts as no name at all: both take the headless path.
    const auto renderer = asked != nullptr ? rendererNamed(asked) : std::nullopt;
    if (!renderer) {
        useHeadlessTestEnvironment();
        return;
    }
    // Either variable would force SDL's choice of driver, so they are cleared to let the window
    // open on the real display. Sound stays on the dummy driver.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_RENDER_DRIVER");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    useVirtualClock();
    requestRenderer(*renderer);
}

} // namespace

void HeadlessGraphics::SetUp()
{
    // Drivers, clock and renderer have to be chosen before the window is created.
    useTestRenderer();
    ASSERT_TRUE(createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight));
    gGraphics = new cGraphics();
    ASSERT_EQ(gGraphics->init(gWindow), kResultOk);
}

void HeadlessGraphics::TearDown()
{
    // The device goes before the window it was set up on. The test framework calls this even when
    // SetUp stopped early, and deleting a null pointer does nothing.
    delete gGraphics;
    gGraphics = nullptr;
    destroyMainWindow();
}

void HeadlessGraphics::beginFrame(tColor colour) { gGraphics->beginFrame(true, colour); }

tColor HeadlessGraphics::pixelAt(int x, int y)
{
    int width = 0, height = 0;
    // Gives 0 when the picture cannot be read or the point lies outside it. Otherwise the picture
    // is indexed row by row, so y is multiplied by the width.
    if (!readPicture(picture, width, height) || x < 0 || y < 0 || x >= width || y >= height) return 0;
    return picture[static_cast<size_t>(y * width + x)];
}

::testing::AssertionResult colorNear(tColor actual, tColor expected, int tolerance)
{
    // Goes through all four bytes, alpha included, and each has to be close by itself. With a
    // tolerance of 2, 0xFF against 0xFD passes and against 0xFC fails.
    for (int shift = 0; shift < 32; shift += 8) {
        // Signed values, since the difference may be negative before abs takes it.
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "0x%08X is not near 0x%08X", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}
