// The picture's place in windows of other sizes: aspect kept, centred, black bars around.
#include "platform/letterbox.h"

#include <gtest/gtest.h>

TEST(Letterbox, FitsThePictureWithItsAspectCentred)
{
    struct cCase {
        int outputWidth, outputHeight;
        cScreenArea expected;
    };
    // clang-format off
    const cCase cases[] = {
        {800, 600, {0, 0, 800, 600}},
        {1920, 1080, {240, 0, 1440, 1080}},  // bars left and right
        {1280, 1024, {0, 32, 1280, 960}},    // bars above and below
        {1600, 1200, {0, 0, 1600, 1200}},
        {400, 300, {0, 0, 400, 300}},
        {0, 0, {0, 0, 0, 0}},
    };
    // clang-format on
    for (const cCase& test : cases) {
        const cScreenArea area = letterbox(800, 600, test.outputWidth, test.outputHeight);
        EXPECT_EQ(area.x, test.expected.x) << test.outputWidth << "x" << test.outputHeight;
        EXPECT_EQ(area.y, test.expected.y) << test.outputWidth << "x" << test.outputHeight;
        EXPECT_EQ(area.width, test.expected.width) << test.outputWidth << "x" << test.outputHeight;
        EXPECT_EQ(area.height, test.expected.height) << test.outputWidth << "x" << test.outputHeight;
    }
}

TEST(Letterbox, PointerMapsThroughTheBarsAndTheHighDpiScale)
{
    struct cCase {
        int x, y; // pointer, window coordinates
        int windowWidth, windowHeight;
        int outputWidth, outputHeight; // drawable pixels
        cPicturePoint expected;
    };
    // clang-format off
    const cCase cases[] = {
        {0, 0, 800, 600, 800, 600, {0, 0}},
        {799, 599, 800, 600, 800, 600, {799, 599}},
        {400, 300, 1600, 1200, 1600, 1200, {200, 150}},    // twice the size: half the coordinates
        {240, 0, 1920, 1080, 1920, 1080, {0, 0}},          // left edge of the picture beside a bar
        {960, 540, 1920, 1080, 1920, 1080, {400, 300}},    // the centre stays the centre
        {100, 500, 1920, 1080, 1920, 1080, {0, 278}},      // on the left bar: the nearest edge
        {1900, 1079, 1920, 1080, 1920, 1080, {800, 599}},  // on the right bar
        {640, 10, 1280, 1024, 1280, 1024, {400, 0}},       // on the top bar
        {400, 300, 800, 600, 1600, 1200, {400, 300}},      // HiDPI: points, not pixels
        {200, 50, 960, 540, 1920, 1080, {89, 56}},         // HiDPI with bars
        {5, 5, 0, 0, 0, 0, {0, 0}},                        // a window of no size
    };
    // clang-format on
    for (const cCase& test : cases) {
        const cOutputView view{test.outputWidth, test.outputHeight,
                               letterbox(800, 600, test.outputWidth, test.outputHeight)};
        const cPicturePoint point =
            pictureUnderPointer(test.x, test.y, test.windowWidth, test.windowHeight, view, 800, 600);
        EXPECT_EQ(point.x, test.expected.x) << test.x << "," << test.y << " in " << test.windowWidth;
        EXPECT_EQ(point.y, test.expected.y) << test.x << "," << test.y << " in " << test.windowWidth;
    }
}
