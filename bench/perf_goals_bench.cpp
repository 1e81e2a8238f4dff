// The performance goals side by side in one run, on the real game through its public entry points:
//  - frame pacing at the title on the real clock: fps and how far frame starts stray from 1/60 s apart;
//  - CPU of the first load of every stage and of a restart (the same stage loaded again);
//  - resident memory after each stage has loaded and played two seconds;
//  - CPU per frame of static screens (title, prompt) against a busy level, and of that level with the fire aura;
//  - start-up to the first presented frame against a bare window of the same size.
// Headless (dummy video, software renderer) unless GLIMMERDASH_BENCH_WINDOW=1, which opens a real window on
// the display (e.g. Xvfb). CPU times are of this process; wall times suffer from a busy machine.
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/profiler.h"
#include "app/start_up.h"
#include "entities/player.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input_source.h"
#include "platform/render_device.h"
#include "platform/window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kSimFrameSeconds = 1.0 / 60.0 + 0.0001; // as the simulation runner: one frame per pass
constexpr double kMsPerSecond = 1000.0;

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double wallSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double residentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool realWindowWanted()
{
    const char* wanted = std::getenv("GLIMMERDASH_BENCH_WINDOW");
    return wanted != nullptr && std::strcmp(wanted, "1") == 0;
}

void chooseDrivers()
{
    if (realWindowWanted())
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    else
        useHeadlessDrivers();
}

// Nobody gives a headless window the focus, and a level pauses without it: the game reads an idle player instead,
// in a real window too, so that both columns play the same frames.
class cIdleInput final : public cInputSource {
public:
    void read(cInputSnapshot& snapshot) override { snapshot = cInputSnapshot{}; }
};

cIdleInput gIdleInput;

void startGame(int state)
{
    gInputSource = &gIdleInput;
    chooseDrivers();
    createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight);
    startUp();
    gGame->state = state;
}

void stopGame()
{
    shutDown();
    destroyMainWindow();
    useRealClock();
    gInputSource = nullptr;
}

// Frames counted by the main loop's profiler section, found by its text.
int framesRun()
{
    for (const auto& child : gProfiler.root.children) {
        if (std::strcmp(child->name, "MAIN LOOP") == 0) return child->callCount;
    }
    return 0;
}

void runVirtualFrames(int frames)
{
    for (int i = 0; i < frames && gRunning; ++i) {
        advanceVirtualClock(kSimFrameSeconds);
        runFrame();
    }
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index =
        std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
    return values[index];
}

void BM_TitlePacing(benchmark::State& state)
{
    constexpr int kWarmFrames = 30;
    constexpr int kMeasuredFrames = 300;
    useVirtualClock();
    startGame(kStateEnterSplash);
    runVirtualFrames(2);
    gGame->state = kStateEnterTitle;
    useRealClock();
    std::vector<double> starts;
    double cpu = 0.0;
    for (auto _ : state) {
        starts.clear();
        const int first = framesRun();
        double cpuStart = 0.0;
        while (gRunning && framesRun() - first < kWarmFrames + kMeasuredFrames) {
            const double passStart = wallSeconds();
            const int before = framesRun();
            runFrame();
            if (framesRun() == before) continue;
            if (before - first == kWarmFrames) cpuStart = cpuSeconds();
            if (before - first >= kWarmFrames) starts.push_back(passStart);
        }
        cpu = cpuSeconds() - cpuStart;
    }
    std::vector<double> deviations;
    for (size_t i = 1; i < starts.size(); ++i)
        deviations.push_back(std::fabs(starts[i] - starts[i - 1] - 1.0 / 60.0) * kMsPerSecond);
    const double span = starts.size() > 1 ? starts.back() - starts.front() : 1.0;
    state.counters["fps"] = static_cast<double>(starts.size() - 1) / span;
    state.counters["start_dev_p50_ms"] = percentile(deviations, 0.5);
    state.counters["start_dev_p99_ms"] = percentile(deviations, 0.99);
    state.counters["cpu_percent"] = 100.0 * cpu / span;
    stopGame();
}

// Each stage in a fresh game: the first load after the splash screen, then a restart of the same stage.
void BM_StageLoad(benchmark::State& state)
{
    const int enterState = static_cast<int>(state.range(0));
    double first = 0.0, restart = 0.0, resident = 0.0;
    for (auto _ : state) {
        useVirtualClock();
        startGame(kStateEnterSplash);
        runVirtualFrames(2);
        gGame->state = enterState;
        double start = cpuSeconds();
        gGame->enter();
        first = cpuSeconds() - start;
        runVirtualFrames(120);
        resident = residentMegabytes();
        gGame->state = enterState;
        start = cpuSeconds();
        gGame->enter();
        restart = cpuSeconds() - start;
        stopGame();
    }
    state.counters["first_load_cpu_ms"] = first * kMsPerSecond;
    state.counters["restart_cpu_ms"] = restart * kMsPerSecond;
    state.counters["rss_mb"] = resident;
}

// CPU per frame on the virtual clock (frames back to back, no waiting counted), half a second after entering
// `enterState` and after `settle`.
template <typename Settle>
void measureFrameCpu(benchmark::State& state, int enterState, Settle settle)
{
    constexpr int kFrames = 120;
    double perFrame = 0.0;
    for (auto _ : state) {
        useVirtualClock();
        startGame(kStateEnterSplash);
        runVirtualFrames(2);
        gGame->state = enterState;
        runVirtualFrames(30);
        settle();
        const double start = cpuSeconds();
        runVirtualFrames(kFrames);
        perFrame = (cpuSeconds() - start) / kFrames;
        stopGame();
    }
    state.counters["cpu_ms_per_frame"] = perFrame * kMsPerSecond;
}

void BM_FrameCpu(benchmark::State& state)
{
    measureFrameCpu(state, static_cast<int>(state.range(0)), [] {});
}

// Stage 2-1 while the crayon burns: the fire aura's particles are the busiest drawing of a level. The measured
// frames end well inside the fire power-up's time.
void BM_AuraFrameCpu(benchmark::State& state)
{
    measureFrameCpu(state, kStateEnterStage2, [] {
        powerUpRed();
        runVirtualFrames(30);
    });
}

// Times `reachFirstFrame` (wall and CPU) in each iteration, then `tearDown` outside the timing.
template <typename Reach, typename TearDown>
void timeToFirstFrame(benchmark::State& state, Reach reachFirstFrame, TearDown tearDown)
{
    double wall = 0.0, cpu = 0.0;
    for (auto _ : state) {
        const double wallStart = wallSeconds(), cpuStart = cpuSeconds();
        reachFirstFrame();
        wall = wallSeconds() - wallStart;
        cpu = cpuSeconds() - cpuStart;
        tearDown();
    }
    state.counters["wall_ms"] = wall * kMsPerSecond;
    state.counters["cpu_ms"] = cpu * kMsPerSecond;
}

void BM_StartUpToFirstFrame(benchmark::State& state)
{
    timeToFirstFrame(
        state,
        [] {
            useRealClock();
            startGame(kStateEnterSplash);
            const int before = framesRun();
            while (gRunning && framesRun() == before) runFrame();
        },
        [] { stopGame(); });
}

void BM_BareWindowToFirstFrame(benchmark::State& state)
{
    timeToFirstFrame(
        state,
        [] {
            chooseDrivers();
            createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight);
            createRenderDevice(gWindow, kScreenWidth, kScreenHeight);
            showWindow(gWindow); // as start-up does: a first frame nobody can see is no first frame
            clearPicture(0xFFFFFFFF);
            presentPicture();
        },
        [] {
            destroyRenderDevice();
            destroyMainWindow();
        });
}

} // namespace

// Start-up first, while the process is still cold; the bare window first of the two.
BENCHMARK(BM_BareWindowToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartUpToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TitlePacing)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StageLoad)
    ->ArgName("state")
    ->Arg(kStateEnterPractice)
    ->Arg(kStateEnterStage1)
    ->Arg(kStateEnterBonusStage2)
    ->Arg(kStateEnterStage2)
    ->Arg(kStateEnterBonusStage3)
    ->Arg(kStateEnterStage3)
    ->Arg(kStateEnterArena)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameCpu)
    ->ArgName("state")
    ->Arg(kStateEnterTitle)
    ->Arg(kStateEnterPrompt)
    ->Arg(kStateEnterStage2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AuraFrameCpu)->Iterations(1)->Unit(benchmark::kMillisecond);
