// Stopwatch and countdown rules on the virtual clock.
#include "app/timer.h"
#include "app/timer_ex.h"
#include "platform/clock.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

// Moves a virtual clock by hand, so each reading depends on the test's own steps and not on
// machine speed. A test builds a timer, advances the clock between calls and compares the
// readings, with zero checked exactly. The later tests use cTimerEx, which adds a duration to
// count down from.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { useHeadlessTestEnvironment(); }
};

TEST_F(TimerTest, RunsFromZeroAtConstructionAndFollowsTheClock)
{
    cTimer timer;
    EXPECT_FALSE(timer.isPaused());
    EXPECT_EQ(timer.elapsed(), 0.0f);
    advanceVirtualClock(0.25);
    EXPECT_FLOAT_EQ(timer.elapsed(), 0.25f);
}

TEST_F(TimerTest, PauseFreezesTheReadingExactlyUntilResume)
{
    cTimer timer;
    // An uneven reading of about a third of a second would expose any rounding between the running
    // and the paused value.
    advanceVirtualClockTicks(counterFrequency() / 3 + 7); // a reading with a fractional part
    const float before = timer.elapsed();
    timer.pause();
    EXPECT_EQ(timer.elapsed(), before);
    advanceVirtualClock(5.0);
    EXPECT_EQ(timer.elapsed(), before);
    EXPECT_TRUE(timer.isPaused());
    timer.resume();
    advanceVirtualClock(1.0);
    // The five seconds spent paused are not counted.
    EXPECT_FLOAT_EQ(timer.elapsed(), before + 1.0f);
}

TEST_F(TimerTest, StoppedThenResumedCountsFromZero)
{
    cTimer timer;
    advanceVirtualClock(2.0);
    timer.stop();
    EXPECT_EQ(timer.elapsed(), 0.0f);
    advanceVirtualClock(2.0);
    EXPECT_EQ(timer.elapsed(), 0.0f);
    timer.resume();
    advanceVirtualClock(0.5);
    // Neither the 2 s before stop() nor the 2 s while stopped count, leaving 0.5.
    EXPECT_FLOAT_EQ(timer.elapsed(), 0.5f);
}

TEST_F(TimerTest, LapReturnsTheReadingAndRestartsARunningTimer)
{
    cTimer timer;
    advanceVirtualClock(0.75);
    EXPECT_FLOAT_EQ(timer.lap(), 0.75f);
    EXPECT_EQ(timer.elapsed(), 0.0f);
    advanceVirtualClock(0.125);
    EXPECT_FLOAT_EQ(timer.lap(), 0.125f);
}

TEST_F(TimerTest, LapOnAPausedTimerChangesNothing)
{
    cTimer timer;
    advanceVirtualClock(1.5);
    timer.pause();
    advanceVirtualClock(1.0);
    // Only the 1.5 s before the pause show; lap() neither zeroes nor resumes the timer.
    EXPECT_FLOAT_EQ(timer.lap(), 1.5f);
    EXPECT_TRUE(timer.isPaused());
    EXPECT_FLOAT_EQ(timer.elapsed(), 1.5f);
}

TEST_F(TimerTest, CopyReadsTheSameUntilOneChanges)
{
    cTimer timer;
    advanceVirtualClock(1.0);
    cTimer copy = timer;
    advanceVirtualClock(1.0);
    EXPECT_EQ(copy.elapsed(), timer.elapsed());
    copy.restart();
    EXPECT_EQ(copy.elapsed(), 0.0f);
    EXPECT_FLOAT_EQ(timer.elapsed(), 2.0f);
}

TEST_F(TimerTest, CountdownKeepsItsDurationOnlyFor751)
{
    cTimerEx countdown;
    countdown.restart(90.0f);
    advanceVirtualClock(10.0);
    // Restarting with kKeepValue drops the 10 s already elapsed but keeps the duration, so 90 s
    // remain, not 80.
    countdown.restart(kKeepValue);
    EXPECT_EQ(countdown.getDuration(), 90.0f);
    EXPECT_FLOAT_EQ(countdown.remaining(), 90.0f);
    // Zero is a real duration here, not a request to keep the old one.
    countdown.restart(0.0f);
    EXPECT_EQ(countdown.getDuration(), 0.0f);
    EXPECT_EQ(countdown.remaining(), 0.0f);
}

TEST_F(TimerTest, RemainingIsNeverNegative)
{
    cTimerEx countdown;
    countdown.restart(2.0f);
    advanceVirtualClock(1.5);
    EXPECT_FLOAT_EQ(countdown.remaining(), 0.5f);
    advanceVirtualClock(0.5);
    EXPECT_EQ(countdown.remaining(), 0.0f);
    // By now 102 s have passed against a duration of 2, so plain subtraction would give -100.
    advanceVirtualClock(100.0);
    EXPECT_EQ(countdown.remaining(), 0.0f);
}

TEST_F(TimerTest, CountdownLapRestartsThroughTheVirtualSlotKeepingTheDuration)
{
    cTimerEx countdown;
    countdown.restart(10.0f);
    advanceVirtualClock(4.0);
    cTimer& asTimer = countdown;
    // Called through the base type, lap() must still restart the countdown with its 10 s, leaving
    // 10 and not 6.
    EXPECT_FLOAT_EQ(asTimer.lap(), 4.0f);
    EXPECT_FLOAT_EQ(countdown.remaining(), 10.0f);
}
