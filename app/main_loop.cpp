// Main loop pass and frame pacing. Waiting sleeps while more than kSpinMarginSeconds remain and
// spins only for the rest, so the loop keeps its frame precision without holding a core busy.
#include "app/main_loop.h"

#include "app/main_window.h"
#include "app/profiler.h"
#include "app/timer.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/window.h"

bool gRunning = false;
double gMainLoopSeconds = -1.0;

namespace {

constexpr double kSpinMarginSeconds = 0.002; // sleep overshoot on a busy desktop stays below this
constexpr double kHiddenNapSeconds = 0.1;    // pass length while nothing of the window can be seen
const char kMainLoopSection[] = "MAIN LOOP"; // one address: the profiler tells sections apart by it

void waitTowardNextFrame(float elapsedSeconds)
{
    const double remaining = static_cast<double>(kFrameTime) - elapsedSeconds;
    if (remaining > kSpinMarginSeconds)
        sleepSeconds(remaining - kSpinMarginSeconds);
}

void runGameFrame()
{
    cProfileScope section(kMainLoopSection);
    gGame->enter();
    gGame->update();
    gGame->render();
    gFrameTimer->lap();
}

// Minimised or hidden: nothing is drawn and the core rests; the game still updates now and then, so
// that it notices the lost focus and pauses a running level.
void runHiddenPass()
{
    sleepSeconds(kHiddenNapSeconds);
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

void runFrame()
{
    pumpOneWindowEvent();
    if (isWindowHidden(gWindow)) {
        runHiddenPass();
        return;
    }
    const float elapsed = gFrameTimer->elapsed();
    if (!(elapsed > kFrameTime)) {
        waitTowardNextFrame(elapsed);
        return;
    }
    runGameFrame();
    recordMainLoopTime();
}

void runMainLoop()
{
    while (gRunning)
        runFrame();
}
