// Frame pacing of the real main loop on the real clock: CPU use of the loop and how precisely
// frames follow each other (median and 99th percentile of the interval between frames).
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "app/timer.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

constexpr int kMeasuredFrames = 300; // five seconds of play

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double wallSeconds() { return static_cast<double>(counterNow()) / static_cast<double>(counterFrequency()); }

struct cFrameStart {
    double wall;     // seconds, when the pass that ran the frame began
    double lateness; // seconds after the frame became due
};

// Runs loop passes until the given number of frames has run.
std::vector<cFrameStart> runPacedFrames(int frames)
{
    std::vector<cFrameStart> starts;
    starts.reserve(static_cast<size_t>(frames));
    while (static_cast<int>(starts.size()) < frames && gRunning) {
        const double wall = wallSeconds();
        const float before = gFrameTimer->elapsed();
        runFrame();
        if (gFrameTimer->elapsed() < before) starts.push_back({wall, static_cast<double>(before) - kFrameTime});
    }
    return starts;
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const size_t index =
        std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
    return values[index];
}

void BM_FramePacing(benchmark::State& state)
{
    useHeadlessDrivers();
    useRealClock();
    createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight);
    startUp();
    gGame->state = kStateEnterSplash;
    runPacedFrames(10); // settle: screens entered, caches warm

    std::vector<double> intervals, lateness;
    double cpu = 0.0, wall = 0.0;
    for (auto _ : state) {
        const double cpuStart = processCpuSeconds(), wallStart = wallSeconds();
        const std::vector<cFrameStart> starts = runPacedFrames(kMeasuredFrames);
        cpu += processCpuSeconds() - cpuStart;
        wall += wallSeconds() - wallStart;
        for (size_t i = 0; i < starts.size(); ++i) {
            lateness.push_back(starts[i].lateness * 1000.0);
            if (i > 0) intervals.push_back((starts[i].wall - starts[i - 1].wall) * 1000.0);
        }
    }
    // Frames are due 1/60 s after the previous scheduled start, so the interval stays 1/60 s while
    // the frame's work fits; lateness is measured against the frame timer, from the previous frame's start.
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    state.counters["interval_median_ms"] = percentile(intervals, 0.5);
    state.counters["interval_p99_ms"] = percentile(intervals, 0.99);
    state.counters["late_median_ms"] = percentile(lateness, 0.5);
    state.counters["late_p99_ms"] = percentile(lateness, 0.99);

    shutDown();
    destroyMainWindow();
}

} // namespace

BENCHMARK(BM_FramePacing)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
