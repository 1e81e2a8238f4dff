// Stopwatch and countdown rules on the virtual clock.
#include "app/timer.h"
#include "app/timer_ex.h"
#include "platform/clock.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

class TimerTest : public ::testing::Test
{
protected:
    void SetUp() override { useHeadlessTestEnvironment(); }
};

TEST_F(TimerTest, ElapsedFollowsTheClock)
{
    cTimer timer;
    advanceVirtualClock(0.25);
    EXPECT_FLOAT_EQ(timer.elapsed(), 0.25f);
}
