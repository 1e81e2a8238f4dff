// glimmerdash-sim: runs the real game headless on the virtual clock, exactly one frame per pass,
// with scripted input, an optional per-frame trace and PNG pictures of chosen frames.
#include "app/main_loop.h"
#include "app/game_settings.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "app/start_up.h"
#include "game/game.h"
#include "game/ghost.h"
#include "game/replay_player.h"
#include "game/replay_recorder.h"
#include "game/run_timing.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/random.h"
#include "platform/render_device.h"
#include "platform/whole_file.h"
#include "platform/window.h"
#include "tools/autopilot/autopilot_routes.h"
#include "tools/sim/options.h"
#include "tools/sim/trace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace {

// A little more than one frame time, so that every pass of the loop runs a frame.
constexpr double kSimFrameSeconds = 1.0 / 60.0 + 0.0001;
constexpr std::size_t kMaxScriptBytes = 16u << 20; // a script of that size would hold hours of input

// Both ways to fail share one error string, and the message names the script's path. The caller
// exits with 2 on false, before a window or the game exists.
bool loadScript(const std::string& path, cInputScript& script)
{
    std::string text, error;
    if (!readWholeFile(path, kMaxScriptBytes, text, error)) {
        std::fprintf(stderr, "glimmerdash-sim: cannot read %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    std::istringstream lines(text);
    if (!script.parse(lines, error)) {
        std::fprintf(stderr, "glimmerdash-sim: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

// "game" plays from the splash screen; a route plays its stage from the stage's start.
bool chooseRoutes(cSimOptions& options, std::vector<cRoute>& routes)
{
    // No autopilot leaves the routes empty, and main then takes its input from the script.
    if (options.autopilot.empty()) return true;
    if (options.autopilot == "game") {
        routes = wholeGameRoutes();
        return true;
    }
    const cRoute* route = routeNamed(options.autopilot);
    if (route == nullptr) {
        std::fprintf(stderr, "glimmerdash-sim: no autopilot route %s\n", options.autopilot.c_str());
        return false;
    }
    // Copying a route is cheap: its goals are a span over a constant array that lives as long as
    // the program.
    routes = {*route};
    // Overrides any start state from the command line; main writes it into the game once start-up
    // is over.
    options.startState = route->enterState;
    return true;
}

// One failed picture does not stop the others due on the same frame. A frame with no picture due
// counts as success.
bool saveShots(const cSimOptions& options, int frame)
{
    bool saved = true;
    for (const cShot& shot : options.shots) {
        if (shot.frame != frame) continue;
        std::string error;
        if (!savePicturePng(shot.path.c_str(), error)) {
            std::fprintf(stderr, "glimmerdash-sim: cannot write %s: %s\n", shot.path.c_str(), error.c_str());
            saved = false;
        }
    }
    return saved;
}

bool shotDue(const cSimOptions& options, int frame)
{
    return std::any_of(options.shots.begin(), options.shots.end(),
                       [frame](const cShot& shot) { return shot.frame == frame; });
}

// Frames count from 1, the numbering that shots and trace lines use. The result tells only whether
// the pictures were written: a game that stops itself early still returns true.
bool runFrames(const cSimOptions& options)
{
    bool ok = true;
    std::uint32_t noise = options.seed; // its own generator: the game's random numbers stay as they were
    for (int frame = 1; frame <= options.frames && gRunning; ++frame) {
        // Unsigned arithmetic wraps at 32 bits, so the same seed gives the same delays on every
        // run.
        noise = noise * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^24 give a fraction from 0 to just under 1, so a frame comes
        // up to half a frame late. With noise at 0x80000000 the fraction is 0.5 and the delay
        // about 4.2 ms, on top of the usual 16.8 ms.
        const double late = options.jitter ? kSimFrameSeconds * 0.5 * (noise >> 8) / double(1u << 24) : 0.0;
        advanceVirtualClock(kSimFrameSeconds + late);
        // Has to be settled before the frame runs, since the picture saved afterwards is the one
        // this frame draws.
        useNullDrawing(!options.drawEveryFrame && !shotDue(options, frame));
        runFrame();
        if (options.trace) {
            holdClockAt(lastFrameClock()); // the timers as the frame read them, also in a replay
            writeTraceLine(std::cout, frame);
            releaseClock();
        }
        // saveShots stands on the left so that it still runs after an earlier failure; the other
        // way round, && would skip all later pictures.
        ok = saveShots(options, frame) && ok;
    }
    std::cout.flush();
    return ok;
}

// What a verified replay played: the stage or game, its time and score.
void printReplayed(const cReplay& replay)
{
    // A stage or game replay that ends before its finish has no result to show and falls through
    // to the last branch as an "unfinished run".
    if (replay.kind == eReplayKind::stage && gLastStage)
        std::printf("stage %s time %s score %d\n", stageName(gLastStage->stage),
                    formatRunTime(gLastStage->time).c_str(), gLastStage->score);
    else if (replay.kind == eReplayKind::game && gRunClock.finishedGame())
        std::printf("game time %s score %d\n", formatRunTime(gRunClock.finishedGame()->time).c_str(),
                    gRunClock.finishedGame()->score);
    else
        std::printf("%s of %lld frames, score %d\n", replay.kind == eReplayKind::session ? "session" : "unfinished run",
                    static_cast<long long>(replay.frames), gGame->score);
}

// Plays the replay headless and checks it: 0 when every checksum matched, 1 naming the first frame that differed.
int playReplay(const cSimOptions& options)
{
    cReplay replay;
    std::string error;
    // 2 means the replay could not be played at all; 1 also covers a failed start and a picture
    // that could not be written.
    if (!loadReplay(options.replayPath, replay, error)) {
        std::fprintf(stderr, "glimmerdash-sim: %s: %s\n", options.replayPath.c_str(), error.c_str());
        return 2;
    }
    cReplayPlayer player(replay);
    if (const std::string refusal = player.refusal(); !refusal.empty()) {
        std::fprintf(stderr, "glimmerdash-sim: %s: %s\n", options.replayPath.c_str(), refusal.c_str());
        return 2;
    }
    useHeadlessDrivers();
    useVirtualClock();
    // The one player supplies both the input and the frame times. These globals point at a local,
    // so they are cleared before it goes out of scope.
    gFrameInputSource = &player;
    gFrameTimeFeed = &player;
    gReplayPlayer = &player;
    createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight);
    startUp();
    bool ok = gRunning;
    if (ok) {
        player.start(*gGame);
        // The recording's length replaces the frame limit, while the trace and picture options
        // still apply.
        cSimOptions frames = options;
        frames.frames = static_cast<int>(replay.frames);
        ok = runFrames(frames);
        printReplayed(replay);
    }
    const auto differs = player.firstDifference();
    if (differs) std::printf("the state differs from the recording at frame %lld\n", static_cast<long long>(*differs));
    shutDown();
    destroyMainWindow();
    gFrameInputSource = nullptr;
    gFrameTimeFeed = nullptr;
    gReplayPlayer = nullptr;
    return ok && !differs ? 0 : 1;
}

bool saveSession(const std::string& path, cReplayRecorder& recorder)
{
    std::optional<cReplay> session = recorder.finishSession(*gGame);
    std::string error;
    if (session && saveReplay(path, *session, error)) return true;
    std::fprintf(stderr, "glimmerdash-sim: cannot write %s: %s\n", path.c_str(), error.c_str());
    return false;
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
    // A replay takes its own path: the script, autopilot, settings, records and seed below play no
    // part in it.
    if (!options.replayPath.empty()) return playReplay(options);
    cInputScript script;
    if (!options.inputPath.empty() && !loadScript(options.inputPath, script)) return 2;

    std::vector<cRoute> routes;
    if (!chooseRoutes(options, routes)) return 2;

    if (!options.recordsFolder.empty()) {
        gRecordsPath = options.recordsFolder + "/records.txt";
        gRecords = loadRecords(gRecordsPath);
    }
    // Stage and game replays reseed the random numbers at every level, so they are only made when kept.
    cReplayRecorder recorder;
    // A records folder turns on the stage and game replays, a record path the session; either one
    // is enough to hook up the recorder.
    recorder.recordLevels = !options.recordsFolder.empty();
    if (!options.recordPath.empty() || recorder.recordLevels) {
        gRecorder = &recorder;
        gInputObserver = &recorder;
    }
    gShowGhost = options.ghost;
    useHeadlessDrivers();
    useVirtualClock();
    cAutopilot pilot(routes);
    // An autopilot wins over a script when both are given. The cast gives the two unrelated
    // pointer types a common one.
    gInputSource = options.autopilot.empty() ? static_cast<cInputSource*>(&script) : &pilot;
    createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight);
    startUp();
    if (gRunning && !options.settingsPath.empty()) applySettings(loadSettings(options.settingsPath));
    if (gGame != nullptr) gGame->state = options.startState;
    // Seeded after start-up, so random numbers drawn while starting cannot shift the sequence, and
    // with the same seed the session is given.
    seedRandom(options.seed);
    if (gGame != nullptr && !options.recordPath.empty()) recorder.startSession(options.seed, *gGame);
    bool ok = gRunning && runFrames(options);
    // Giving up makes the run a failure, so its session is not saved.
    if (!pilot.failure().empty()) {
        std::fprintf(stderr, "glimmerdash-sim: the autopilot gave up: %s\n", pilot.failure().c_str());
        ok = false;
    }
    if (ok && !options.recordPath.empty()) ok = saveSession(options.recordPath, recorder);
    // Runs after a failed run too, unlike the session.
    saveChangedRecords();
    shutDown();
    destroyMainWindow();
    // The script, pilot and recorder are locals of main, so no global may keep pointing at them.
    gInputSource = nullptr;
    gInputObserver = nullptr;
    gRecorder = nullptr;
    return ok ? 0 : 1;
}
