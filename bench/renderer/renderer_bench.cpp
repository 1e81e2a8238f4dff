// Frame rate and CPU per frame of the game in a real window against a bare loop that replays the game's own draw
// list on the same renderer (clear, the same textured quads, present; no game), and the game's picture for a
// pixel comparison between renderers. bench/renderer_fps runs it for every scene, renderer and window size and
// prints the table; the renderer is chosen as in the game (GLIMMERDASH_RENDERER names one).
//   glimmerdash_renderer_bench measure SCENE WIDTHxHEIGHT [FRAMES]
//   glimmerdash_renderer_bench shot SCENE FRAME FILE.png
//   glimmerdash_renderer_bench compare A.png B.png
// Scenes: title, practice, aura (stage 2-1 with the fire aura), 3-1, arena. A window size other than 800x600
// covers the screen with the window (full screen on a display without a window manager).
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/profiler.h"
#include "app/start_up.h"
#include "entities/player.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input_source.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/render_device.h"
#include "platform/renderer_choice.h"
#include "platform/window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kWarmFrames = 60;
constexpr double kSimFrameSeconds = 1.0 / 60.0 + 0.0001; // as the simulation runner: one frame per pass
constexpr double kMsPerSecond = 1000.0;
constexpr unsigned kSeed = 1;

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now); // all threads: the rasteriser's too
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double wallSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Nobody gives the bench's window the focus, and a level pauses without it: an idle player instead.
class cIdleInput final : public cInputSource {
public:
    void read(cInputSnapshot& snapshot) override { snapshot = cInputSnapshot{}; }
};

cIdleInput gIdleInput;

struct cScene {
    const char* name;
    int enterState;
    bool aura;
};

// clang-format off
constexpr cScene kScenes[] = {
    {"title",    kStateEnterTitle,    false},
    {"practice", kStateEnterPractice, false},
    {"aura",     kStateEnterStage2,   true},
    {"3-1",      kStateEnterStage3,   false},
    {"arena",    kStateEnterArena,    false},
};
// clang-format on

const cScene* sceneNamed(const char* name)
{
    for (const cScene& scene : kScenes)
        if (std::strcmp(scene.name, name) == 0) return &scene;
    return nullptr;
}

// The profiler keys sections by address; the bench knows them by their text.
const cProfileNode* sectionNamed(const cProfileNode& node, const char* name)
{
    for (const auto& child : node.children) {
        if (std::strcmp(child->name, name) == 0) return child.get();
        if (const cProfileNode* found = sectionNamed(*child, name)) return found;
    }
    return nullptr;
}

int framesRun()
{
    const cProfileNode* mainLoop = sectionNamed(gProfiler.root, "MAIN LOOP");
    return mainLoop != nullptr ? mainLoop->callCount : 0;
}

// Runs main loop passes on the current clock until `frames` more frames have run.
void runGameFrames(int frames)
{
    const int until = framesRun() + frames;
    while (gRunning && framesRun() < until) {
        if (usingVirtualClock()) advanceVirtualClock(kSimFrameSeconds);
        runFrame();
    }
}

bool startScene(const cScene& scene, int width, int height)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    gInputSource = &gIdleInput;
    if (!createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight)) return false;
    const bool covered = width != kScreenWidth || height != kScreenHeight;
    startUp(covered);
    if (!gRunning) return false;
    if (covered) coverScreenWith(gWindow, width, height);
    seedRandom(kSeed);
    gGame->state = scene.enterState;
    runGameFrames(2);
    if (scene.aura) powerUpRed();
    return true;
}

void stopScene()
{
    shutDown();
    destroyMainWindow();
}

struct cRate {
    double fps = 0.0;
    double cpuMsPerFrame = 0.0;
};

template <typename RunFrames>
cRate measure(int frames, RunFrames runFrames)
{
    const double wallStart = wallSeconds(), cpuStart = cpuSeconds();
    runFrames(frames);
    const double wall = wallSeconds() - wallStart, cpu = cpuSeconds() - cpuStart;
    return {frames / wall, cpu / frames * kMsPerSecond};
}

// Replays recorded frames one after another on the game's schedule (1/60 s from each frame's start), each with
// its present: what the renderer costs for the game's pictures without the game.
void replayFrames(const std::vector<cFrameRecord>& recorded, int frames)
{
    const double period = 1.0 / 60.0;
    double due = wallSeconds();
    for (int i = 0; i < frames; ++i) {
        double now = wallSeconds();
        while (now < due) {
            if (due - now > 0.002) sleepSeconds(due - now - 0.002);
            now = wallSeconds();
        }
        due = (now - due > 0.001 ? now : due) + period;
        recorded[static_cast<size_t>(i) % recorded.size()].replay();
        presentPicture();
    }
}

int measureScene(const cScene& scene, int width, int height, int frames)
{
    useRealClock();
    if (!startScene(scene, width, height)) return 1;
    runGameFrames(kWarmFrames);
    if (scene.aura) powerUpRed();
    const cProfileNode* present = sectionNamed(gProfiler.root, "PRESENT");
    const double presentBefore = present != nullptr ? present->totalSeconds : 0.0;
    const int presentRunsBefore = present != nullptr ? present->runs : 0;
    const cRate game = measure(frames, runGameFrames);
    present = sectionNamed(gProfiler.root, "PRESENT");
    const int presentRuns = present != nullptr ? present->runs - presentRunsBefore : 0;
    const double presentMs =
        presentRuns > 0 ? (present->totalSeconds - presentBefore) / presentRuns * kMsPerSecond : 0.0;
    // The same scene's frames, recorded apart from the timing, then drawn by the bare loop.
    if (scene.aura) powerUpRed();
    std::vector<cFrameRecord> recorded;
    for (int i = 0; i < frames && gRunning; ++i) {
        runGameFrames(1);
        recorded.push_back(gGraphics->lastShownFrame());
    }
    const cRate bare = measure(frames, [&recorded](int n) { replayFrames(recorded, n); });
    std::printf("scene=%s size=%dx%d renderer=%s game_fps=%.1f game_cpu_ms=%.2f bare_fps=%.1f bare_cpu_ms=%.2f "
                "present_ms=%.2f\n",
                scene.name, width, height, rendererDescription().c_str(), game.fps, game.cpuMsPerFrame, bare.fps,
                bare.cpuMsPerFrame, presentMs);
    stopScene();
    return 0;
}

// The picture of a frame on the virtual clock, so that every renderer draws the same game.
int shootScene(const cScene& scene, int frame, const char* path)
{
    useVirtualClock();
    if (!startScene(scene, kScreenWidth, kScreenHeight)) return 1;
    runGameFrames(frame);
    std::string error;
    const bool saved = savePicturePng(path, error);
    if (!saved) std::fprintf(stderr, "%s: %s\n", path, error.c_str());
    std::printf("renderer=%s\n", rendererDescription().c_str());
    stopScene();
    return saved ? 0 : 1;
}

// Pixels whose colour differs, and by how much at most in any channel, with a histogram of the largest
// channel difference.
int comparePictures(const char* first, const char* second)
{
    cPixels a, b;
    if (!decodePictureFile(first, a) || !decodePictureFile(second, b) || a.width != b.width || a.height != b.height) {
        std::fprintf(stderr, "cannot compare %s and %s\n", first, second);
        return 1;
    }
    int differing = 0, over8 = 0, over32 = 0, largest = 0;
    for (size_t i = 0; i < a.argb.size(); ++i) {
        int channel = 0;
        for (int shift = 0; shift < 24; shift += 8)
            channel = std::max(channel, std::abs(static_cast<int>((a.argb[i] >> shift) & 0xFF) -
                                                 static_cast<int>((b.argb[i] >> shift) & 0xFF)));
        differing += channel > 0 ? 1 : 0;
        over8 += channel > 8 ? 1 : 0;
        over32 += channel > 32 ? 1 : 0;
        largest = std::max(largest, channel);
    }
    std::printf("pixels=%zu differing=%d over8=%d over32=%d largest=%d\n", a.argb.size(), differing, over8, over32,
                largest);
    return 0;
}

int usage()
{
    std::fputs("usage: glimmerdash_renderer_bench measure SCENE WIDTHxHEIGHT [FRAMES]\n"
               "       glimmerdash_renderer_bench shot SCENE FRAME FILE.png\n"
               "       glimmerdash_renderer_bench compare A.png B.png\n"
               "scenes: title practice aura 3-1 arena\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "compare") == 0) return comparePictures(argv[2], argv[3]);
    const cScene* scene = argc >= 3 ? sceneNamed(argv[2]) : nullptr;
    if (scene == nullptr) return usage();
    if (const char* asked = std::getenv(kRendererVariable)) {
        if (const auto named = rendererNamed(asked)) requestRenderer(*named);
    }
    int width = 0, height = 0;
    if (std::strcmp(argv[1], "measure") == 0 && argc >= 4 && std::sscanf(argv[3], "%dx%d", &width, &height) == 2)
        return measureScene(*scene, width, height, argc >= 5 ? std::atoi(argv[4]) : 300);
    if (std::strcmp(argv[1], "shot") == 0 && argc == 5) return shootScene(*scene, std::atoi(argv[3]), argv[4]);
    return usage();
}
