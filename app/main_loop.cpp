// Main loop pass and frame pacing. Each frame is due 1/60 s after the previous frame's scheduled
// start, so the frame's own work and the present do not stretch the interval; a frame that starts
// late by more than kGridToleranceSeconds (a frame that ran over, a stall, a load) starts the schedule
// again from now instead of catching up, so a machine that cannot keep up slows down evenly rather
// than running the next frames in a hurry. Waiting sleeps while more than kSpinMarginSeconds remain and spins only for
// the rest, so the loop keeps its frame precision without holding a core busy.
#include "app/main_loop.h"

#include "app/main_window.h"
#include "app/profile_report.h"
#include "app/profiler.h"
#include "app/timer.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/window.h"

#include <iostream>

bool gRunning = false;
double gMainLoopSeconds = -1.0;

namespace {

constexpr double kSpinMarginSeconds = 0.002;    // sleep overshoot on a busy desktop stays below this
constexpr double kGridToleranceSeconds = 0.001; // a start this late still keeps the grid: no drift from wake-ups
constexpr double kHiddenNapSeconds = 0.1;       // pass length while nothing of the window can be seen
const char kMainLoopSection[] = "MAIN LOOP";    // one address: the profiler tells sections apart by it

std::int64_t gNextFrameDue = 0; // counter value at which the next frame is due
std::int64_t gLastFrameClock = 0;

std::int64_t frameTicks()
{
    return static_cast<std::int64_t>(static_cast<double>(counterFrequency()) * static_cast<double>(kFrameTime));
}

void waitTowardNextFrame(std::int64_t now)
{
    const double remaining = static_cast<double>(gNextFrameDue - now) / static_cast<double>(counterFrequency());
    if (remaining > kSpinMarginSeconds) sleepSeconds(remaining - kSpinMarginSeconds);
}

// A start barely late keeps the grid, so waking up late does not drift the frame rate; later than that the
// next frame is a whole frame time after this one's start, never sooner.
void scheduleNextFrame(std::int64_t now)
{
    const auto tolerance = static_cast<std::int64_t>(static_cast<double>(counterFrequency()) * kGridToleranceSeconds);
    const std::int64_t scheduledStart = now - gNextFrameDue > tolerance ? now : gNextFrameDue;
    gNextFrameDue = scheduledStart + frameTicks();
}

// Entities scale their movement by the frame timer's reading, so it measures from one frame's start
// to the next; a state change that lapped it during the frame keeps that lap, so a load is not counted.
void restartFrameTimerFrom(const cTimer& frameStart)
{
    if (gFrameTimer->elapsed() > frameStart.elapsed()) *gFrameTimer = frameStart;
}

// Every timer of the frame reads the frame's start, so the frame depends on its time step alone.
class cHeldFrameClock {
public:
    cHeldFrameClock() { holdClockAt(gFrameTimeFeed != nullptr ? gFrameTimeFeed->frameStart() : unheldCounterNow()); }
    ~cHeldFrameClock()
    {
        gLastFrameClock = counterNow();
        releaseClock();
    }
    cHeldFrameClock(const cHeldFrameClock&) = delete;
    cHeldFrameClock& operator=(const cHeldFrameClock&) = delete;
};

void runGameFrame()
{
    const cHeldFrameClock held;
    const cTimer frameStart;
    cProfileScope section(kMainLoopSection);
    gGame->enter();
    gGame->update();
    gGame->render();
    restartFrameTimerFrom(frameStart);
}

// Minimised or hidden: nothing is drawn and the core rests; the game still updates now and then, so
// that it notices the lost focus and pauses a running level.
void runHiddenPass()
{
    sleepSeconds(kHiddenNapSeconds);
    const cHeldFrameClock held;
    gGame->enter();
    gGame->update();
    gFrameTimer->lap();
}

void recordMainLoopTime()
{
    const cProfileNode* node = gProfiler.root.find(kMainLoopSection);
    gMainLoopSeconds = node != nullptr ? node->lastSeconds : -1.0;
}

} // namespace

std::int64_t lastFrameClock() { return gLastFrameClock; }

void startFrameSchedule() { gNextFrameDue = counterNow() + frameTicks(); }

void runFrame()
{
    pumpOneWindowEvent();
    if (isWindowHidden(gWindow)) {
        runHiddenPass();
        return;
    }
    const std::int64_t now = counterNow();
    if (now < gNextFrameDue) {
        waitTowardNextFrame(now);
        return;
    }
    scheduleNextFrame(now);
    runGameFrame();
    recordMainLoopTime();
}

void runMainLoop()
{
    while (gRunning) runFrame();
    if (profileSummaryWanted()) writeProfileSummary(std::cerr, gProfiler.root);
}
