// glimmerdash-sim: runs the real game headless on the virtual clock, exactly one frame per pass,
// with scripted input, an optional per-frame trace and PNG pictures of chosen frames.
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/render_device.h"
#include "platform/window.h"
#include "tools/sim/options.h"
#include "tools/sim/trace.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

// A little more than one frame time, so that every pass of the loop runs a frame.
constexpr double kSimFrameSeconds = 1.0 / 60.0 + 0.0001;

bool loadScript(const std::string& path, cInputScript& script)
{
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "glimmerdash-sim: cannot open %s\n", path.c_str());
        return false;
    }
    std::string error;
    if (!script.parse(file, error)) {
        std::fprintf(stderr, "glimmerdash-sim: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool saveShots(const cSimOptions& options, int frame)
{
    bool saved = true;
    for (const cShot& shot : options.shots) {
        if (shot.frame != frame)
            continue;
        if (!savePicturePng(shot.path.c_str())) {
            std::fprintf(stderr, "glimmerdash-sim: cannot write %s\n", shot.path.c_str());
            saved = false;
        }
    }
    return saved;
}

bool runFrames(const cSimOptions& options)
{
    bool ok = true;
    for (int frame = 1; frame <= options.frames && gRunning; ++frame) {
        advanceVirtualClock(kSimFrameSeconds);
        runFrame();
        if (options.trace)
            writeTraceLine(std::cout, frame);
        ok = saveShots(options, frame) && ok;
    }
    std::cout.flush();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    cSimOptions options;
    std::string error;
    if (!parseSimOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "glimmerdash-sim: %s\n%s", error.c_str(), kSimUsage);
        return 2;
    }
    cInputScript script;
    if (!options.inputPath.empty() && !loadScript(options.inputPath, script))
        return 2;

    useHeadlessDrivers();
    useVirtualClock();
    gInputSource = &script;
    createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight);
    startUp();
    if (gGame != nullptr)
        gGame->state = options.startState;
    std::srand(options.seed);
    const bool ok = gRunning && runFrames(options);
    shutDown();
    destroyMainWindow();
    gInputSource = nullptr;
    return ok ? 0 : 1;
}
