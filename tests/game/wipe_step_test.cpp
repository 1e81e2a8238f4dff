// Wipe tile movement along its diagonal and the off-screen limits.
#include "game/wipe_step.h"

#include <gtest/gtest.h>

TEST(WipeStep, EvenTilesGoDownLeftOddTilesUpRight)
{
    const cWipeStep even = stepWipeTile(0, -800.0f, -100.0f);
    EXPECT_EQ(even.x, -840.0f);
    EXPECT_EQ(even.y, -60.0f);
    EXPECT_FALSE(even.offScreen);
    const cWipeStep odd = stepWipeTile(1, -150.0f, -500.0f);
    EXPECT_EQ(odd.x, -110.0f);
    EXPECT_EQ(odd.y, -540.0f);
    EXPECT_FALSE(odd.offScreen);
}

TEST(WipeStep, LeavesTheScreenOnlyPastTheLimits)
{
    struct cLimitCase {
        int index;
        float x, y;
        bool offScreen;
    };
    // clang-format off
    const cLimitCase cases[] = {
        {0, -1160.0f, 0.0f, false},  // reaches -1200: not yet past
        {0, -1170.0f, 0.0f, true},   // -1210
        {0, 0.0f, 560.0f, false},    // y 600: not yet past
        {0, 0.0f, 570.0f, true},     // y 610
        {1, 760.0f, 0.0f, false},    // x 800
        {1, 770.0f, 0.0f, true},     // x 810
        {1, 0.0f, -1160.0f, false},  // y -1200
        {1, 0.0f, -1161.0f, true},   // y -1201
    };
    // clang-format on
    for (const cLimitCase& test : cases)
        EXPECT_EQ(stepWipeTile(test.index, test.x, test.y).offScreen, test.offScreen) << test.x << "," << test.y;
}
