// The picture's place in windows of other sizes: aspect kept, centred, black bars around.
#include "platform/letterbox.h"

#include <gtest/gtest.h>

TEST(Letterbox, FitsThePictureWithItsAspectCentred)
{
    struct cCase
    {
        int outputWidth, outputHeight;
        cScreenArea expected;
    };
    const cCase cases[] = {
        {800, 600, {0, 0, 800, 600}},
        {1920, 1080, {240, 0, 1440, 1080}},  // bars left and right
        {1280, 1024, {0, 32, 1280, 960}},    // bars above and below
        {1600, 1200, {0, 0, 1600, 1200}},
        {400, 300, {0, 0, 400, 300}},
        {0, 0, {0, 0, 0, 0}},
    };
    for (const cCase& test : cases) {
        const cScreenArea area = letterbox(800, 600, test.outputWidth, test.outputHeight);
        EXPECT_EQ(area.x, test.expected.x) << test.outputWidth << "x" << test.outputHeight;
        EXPECT_EQ(area.y, test.expected.y) << test.outputWidth << "x" << test.outputHeight;
        EXPECT_EQ(area.width, test.expected.width) << test.outputWidth << "x" << test.outputHeight;
        EXPECT_EQ(area.height, test.expected.height) << test.outputWidth << "x" << test.outputHeight;
    }
}
