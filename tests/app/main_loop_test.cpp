// Main loop pass: the frame schedule, pacing by sleep, one window event per pass, window close.
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/profiler.h"
#include "app/start_up.h"
#include "app/timer.h"
#include "app/timer_ex.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/graphics.h"
#include "platform/sdl/sdl_window.h"
#include "tests/support/headless_game.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class MainLoopTest : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        runFrames(1);
        flushEvents();
    }

    static void flushEvents() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    static int pendingEvents()
    {
        SDL_PumpEvents();
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    static void pushEvent(Uint32 type)
    {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }

    // A profiler section found by its name's text (the profiler itself tells them apart by address).
    static const cProfileNode* sectionNamed(const char* name, const cProfileNode& node)
    {
        if (node.name != nullptr && std::strcmp(node.name, name) == 0) return &node;
        for (const auto& child : node.children) {
            if (const cProfileNode* found = sectionNamed(name, *child)) return found;
        }
        return nullptr;
    }

    static int callsOf(const char* name)
    {
        const cProfileNode* section = sectionNamed(name, gProfiler.root);
        return section != nullptr ? section->callCount : 0;
    }

    // Marks the next frame: a frame that runs turns this enter state into its running state.
    static void armFrameMarker() { gGame->state = kStateEnterOptions; }
    static bool frameRan() { return gGame->state == kStateOptions; }

    static std::int64_t frameTicks()
    {
        return static_cast<std::int64_t>(static_cast<double>(counterFrequency()) * static_cast<double>(kFrameTime));
    }

    // Whether one pass at the current time runs a frame.
    static bool passRunsFrame()
    {
        armFrameMarker();
        runFrame();
        return frameRan();
    }
};

} // namespace

TEST_F(MainLoopTest, FramesAreDueOneFrameTimeAfterThePreviousScheduledStart)
{
    startFrameSchedule();
    advanceVirtualClockTicks(frameTicks() - 1);
    EXPECT_FALSE(passRunsFrame());
    advanceVirtualClockTicks(1);
    const std::int64_t firstStart = counterNow();
    EXPECT_TRUE(passRunsFrame());
    // The frame's work and present take half a frame: the next frame is still due on the grid.
    advanceVirtualClockTicks(frameTicks() / 2);
    EXPECT_FALSE(passRunsFrame()); // sleeps toward the due time, then spins
    advanceVirtualClockTicks(firstStart + frameTicks() - 1 - counterNow());
    EXPECT_FALSE(passRunsFrame());
    advanceVirtualClockTicks(1);
    EXPECT_TRUE(passRunsFrame());
}

TEST_F(MainLoopTest, AFrameBarelyLateKeepsTheGridALaterOneSchedulesFromItsStart)
{
    struct cCase {
        double lateSeconds;
        bool keepsGrid;
    };
    const cCase cases[] = {{0.0005, true}, {0.001, true}, {0.0015, false}, {0.01, false}};
    for (const cCase& test : cases) {
        startFrameSchedule();
        const std::int64_t due = counterNow() + frameTicks();
        advanceVirtualClockTicks(frameTicks());
        advanceVirtualClock(test.lateSeconds);
        const std::int64_t start = counterNow();
        EXPECT_TRUE(passRunsFrame());
        const std::int64_t nextDue = (test.keepsGrid ? due : start) + frameTicks();
        advanceVirtualClockTicks(nextDue - 1 - counterNow());
        EXPECT_FALSE(passRunsFrame()) << test.lateSeconds;
        advanceVirtualClockTicks(1);
        EXPECT_TRUE(passRunsFrame()) << test.lateSeconds;
    }
}

// Frames whose work takes 10 and 25 ms by turns are more than the machine can do at 60 a second: the game slows
// down, but no frame starts sooner than a frame time after the one before, and the level clock counts real time.
TEST_F(MainLoopTest, AMachineThatCannotKeepUpSlowsEvenlyAndTheLevelClockKeepsRealTime)
{
    gGame->state = kStateEnterPractice;
    runFrames(2);
    ASSERT_EQ(gGame->state, kStatePractice);
    const float remainingBefore = gGame->countdown->remaining();
    const std::int64_t start = counterNow();
    std::vector<std::int64_t> starts;
    while (starts.size() < 120) {
        const std::int64_t passStart = counterNow();
        const int frames = callsOf("GS RENDER");
        runFrame();
        if (callsOf("GS RENDER") == frames) {
            advanceVirtualClock(0.0001); // the spin before a frame is due
            continue;
        }
        starts.push_back(passStart);
        advanceVirtualClock(starts.size() % 2 == 0 ? 0.010 : 0.025); // the frame's own work
    }
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], frameTicks()) << "frame " << i << " hurried to catch up";
    const double seconds = static_cast<double>(counterNow() - start) / static_cast<double>(counterFrequency());
    EXPECT_NEAR(remainingBefore - gGame->countdown->remaining(), seconds, 0.001);
    EXPECT_GT(seconds, 120.0 / 60.0 + 0.5) << "the frames took longer than their schedule";
}

TEST_F(MainLoopTest, AStallRunsOneFrameAndSchedulesFromItsStart)
{
    startFrameSchedule();
    advanceVirtualClockTicks(5 * frameTicks());
    const std::int64_t lateStart = counterNow();
    EXPECT_TRUE(passRunsFrame());
    EXPECT_FALSE(passRunsFrame()); // no catch-up of the missed frames
    advanceVirtualClockTicks(lateStart + frameTicks() - 1 - counterNow());
    EXPECT_FALSE(passRunsFrame());
    advanceVirtualClockTicks(1);
    EXPECT_TRUE(passRunsFrame());
}

TEST_F(MainLoopTest, WaitingSleepsUntilTheLastMillisecondsThenSpins)
{
    startFrameSchedule();
    const std::int64_t due = counterNow() + frameTicks();
    EXPECT_FALSE(passRunsFrame()); // virtual sleep: the clock moves to just before the frame is due
    const double early = static_cast<double>(due - counterNow()) / static_cast<double>(counterFrequency());
    EXPECT_NEAR(early, 0.002, 1e-5);
    const std::int64_t spinStart = counterNow();
    EXPECT_FALSE(passRunsFrame()); // inside the margin: no sleep, the clock stands still
    EXPECT_EQ(counterNow(), spinStart);
    advanceVirtualClock(0.0021);
    EXPECT_TRUE(passRunsFrame());
}

TEST_F(MainLoopTest, OneWindowEventPerPassWithoutDelayingFrames)
{
    for (int i = 0; i < 5; ++i) pushEvent(SDL_USEREVENT);
    ASSERT_EQ(pendingEvents(), 5);
    armFrameMarker();
    runFrames(1);
    EXPECT_TRUE(frameRan());
    EXPECT_EQ(pendingEvents(), 4);
    runFrames(2);
    EXPECT_EQ(pendingEvents(), 2);
}

TEST_F(MainLoopTest, ClosingTheWindowLetsTheCurrentFrameFinishThenStops)
{
    pushEvent(SDL_QUIT);
    armFrameMarker();
    runFrames(1);
    EXPECT_FALSE(gRunning);
    EXPECT_TRUE(frameRan());
}

TEST_F(MainLoopTest, ScriptedInputReachesTheGameInItsFrame)
{
    // The fixture already ran frame 1, so script frame 2 is the next one.
    constexpr int kEscape = 0x01;
    script("2 down ESCAPE\n");
    runFrames(1);
    EXPECT_TRUE(gInput->isKeyDown(kEscape));
    runFrames(1);
    EXPECT_FALSE(gInput->isKeyDown(kEscape));
}

TEST_F(MainLoopTest, AHiddenWindowIsNotDrawnAndTheLoopNaps)
{
    SDL_HideWindow(gWindow->window);
    const int renders = callsOf("GS RENDER");
    const int updates = callsOf("GS UPDATE");
    const std::int64_t start = counterNow();
    for (int pass = 0; pass < 10; ++pass) runFrame();
    const double seconds = static_cast<double>(counterNow() - start) / static_cast<double>(counterFrequency());
    EXPECT_EQ(callsOf("GS RENDER"), renders);
    EXPECT_EQ(callsOf("GS UPDATE"), updates + 10) << "the game still notices what happens, a lost focus above all";
    EXPECT_GE(seconds, 10 * 0.05) << "a hidden pass rests the core instead of spinning";
    SDL_ShowWindow(gWindow->window);
    runFrames(1);
    EXPECT_EQ(callsOf("GS RENDER"), renders + 1);
}
