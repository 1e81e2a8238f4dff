// Window plus graphics device, headless.
#include "tests/support/headless_graphics.h"

#include "app/main_window.h"
#include "platform/graphics.h"
#include "platform/render_device.h"
#include "tests/support/headless_game.h"

#include <cstdio>
#include <cstdlib>

void HeadlessGraphics::SetUp()
{
    useHeadlessTestEnvironment();
    ASSERT_TRUE(createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight));
    gGraphics = new cGraphics();
    ASSERT_EQ(gGraphics->init(gWindow), kResultOk);
}

void HeadlessGraphics::TearDown()
{
    delete gGraphics;
    gGraphics = nullptr;
    destroyMainWindow();
}

void HeadlessGraphics::beginFrame(tColor colour) { gGraphics->beginFrame(true, colour); }

tColor HeadlessGraphics::pixelAt(int x, int y)
{
    int width = 0, height = 0;
    if (!readPicture(picture, width, height) || x < 0 || y < 0 || x >= width || y >= height) return 0;
    return picture[static_cast<size_t>(y * width + x)];
}

::testing::AssertionResult colorNear(tColor actual, tColor expected, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8) {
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
