// What recording costs: the autopilot's whole game, headless on the virtual clock with null drawing, with the
// recorder off (0), on as the game records (1: every stage and the whole game, a seed planted at each level, a
// checksum every 60 frames) and on as the runner's --record does (2: the session from its first frame, no
// seeds planted, so exactly the frames of 0 are played), CPU per frame; and the size of the whole game's
// replay file.
// Run both arguments interleaved and repeated to see the noise:
//   build/glimmerdash_bench --benchmark_filter=WholeGameRecording --benchmark_repetitions=5
//       --benchmark_enable_random_interleaving=true
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "game/game.h"
#include "game/replay_recorder.h"
#include "platform/clock.h"
#include "platform/frame_input.h"
#include "platform/random.h"
#include "platform/render_device.h"
#include "platform/screen_size.h"
#include "platform/window.h"
#include "tools/autopilot/autopilot_routes.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0 + 0.0001; // as the simulation runner: one frame per pass
constexpr int kWholeGameFrames = 9560;                // the autopilot's game and a little of the win screen
constexpr double kMicrosecondsPerSecond = 1e6;

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_WholeGameRecording(benchmark::State& state)
{
    const auto mode = state.range(0);
    double perFrame = 0.0;
    std::size_t replayBytes = 0;
    for (auto _ : state) {
        cReplayRecorder recorder;
        recorder.recordLevels = mode == 1;
        if (mode != 0) {
            gRecorder = &recorder;
            gInputObserver = &recorder;
        }
        cAutopilot pilot(wholeGameRoutes());
        gInputSource = &pilot;
        useHeadlessDrivers();
        useVirtualClock();
        useNullDrawing(true);
        createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight);
        startUp();
        gGame->state = kStateEnterSplash;
        seedRandom(1);
        if (mode == 2) recorder.startSession(1, *gGame);
        const double start = cpuSeconds();
        for (int frame = 0; frame < kWholeGameFrames && gRunning; ++frame) {
            advanceVirtualClock(kFrameSeconds);
            runFrame();
        }
        perFrame = (cpuSeconds() - start) / kWholeGameFrames;
        if (const cReplay* game = recorder.keptReplay(kLastGameReplayName)) replayBytes = encodeReplay(*game).size();
        if (mode == 2) replayBytes = encodeReplay(*recorder.finishSession(*gGame)).size();
        shutDown();
        destroyMainWindow();
        useRealClock();
        gInputSource = nullptr;
        gInputObserver = nullptr;
        gRecorder = nullptr;
        if (!pilot.failure().empty()) state.SkipWithError(pilot.failure().c_str());
    }
    state.counters["frame_cpu_us"] = perFrame * kMicrosecondsPerSecond;
    if (mode != 0) state.counters["replay_bytes"] = static_cast<double>(replayBytes);
}

} // namespace

BENCHMARK(BM_WholeGameRecording)
    ->ArgName("recording")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
