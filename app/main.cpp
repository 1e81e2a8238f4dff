// Program entry: the command line, the content folder, the window, start-up, the main loop from the
// splash screen, shutdown. Every start-up failure ends the program with status 1.
#include "app/command_line.h"
#include "app/game_settings.h"
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "game/game.h"
#include "game/replay_player.h"
#include "game/replay_recorder.h"
#include "game/run_timing.h"
#include "game/splits_export.h"
#include "level/level_loader.h"
#include "platform/asset_folder.h"
#include "platform/executable_folder.h"
#include "platform/graphics.h"
#include "platform/renderer_choice.h"
#include "platform/whole_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

// Runs the program from the command line to the exit status. Options that only print or export are
// answered first, without a window; otherwise the content folder, settings, renderer, records and
// replay are settled in that order before the window opens. The play function then connects either
// a recorder or a replay to the global hooks, starts the game, runs the loop and saves. Problems
// found on the way are printed and turned into a status that main returns.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// The records live beside the settings.
void useSettingsFile()
{
    // Without a usable folder the path is empty; the records path is then not set here, and
    // callers test for empty before they load or save.
    gSettingsPath = settingsPathFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (gSettingsPath.empty()) return;
    // Only the last part changes: ".../glimmerdash/settings.ini" gives
    // ".../glimmerdash/records.txt".
    gRecordsPath = std::filesystem::path(gSettingsPath).replace_filename("records.txt").string();
}

int exportSplits(const std::string& path)
{
    // The export is answered before main reaches its own call, so the paths have to be set here.
    useSettingsFile();
    const cRecords records = gRecordsPath.empty() ? cRecords{} : loadRecords(gRecordsPath);
    // A missing whole-game time only warns; the file is still written and the status is 0 if that
    // succeeds.
    if (!records.plain.game.time)
        std::fprintf(stderr, "glimmerdash: no whole game finished yet; the splits have no times\n");
    std::string error;
    if (writeWholeFile(path, formatLiveSplitRun(records.plain), error)) return 0;
    std::fprintf(stderr, "glimmerdash: cannot write %s: %s\n", path.c_str(), error.c_str());
    return kExitFailure;
}

// Prints what the command line asks for; the status to end with, or -1 to play.
int answerCommandLine(const cCommandLine& line)
{
    switch (line.action) {
    case eCommandAction::showVersion: std::printf("glimmerdash %s\n", GLIMMERDASH_VERSION); return 0;
    case eCommandAction::showHelp: std::fputs(kGameUsage, stdout); return 0;
    case eCommandAction::refuse:
        std::fprintf(stderr, "glimmerdash: %s\n%s", line.error.c_str(), kGameUsage);
        return kExitUsage;
    case eCommandAction::exportSplits: return exportSplits(line.splitsPath);
    case eCommandAction::play: break;
    }
    // Any value below zero would do: main treats a status of 0 or more as the end of the program.
    return -1;
}

bool useAssetFolder()
{
    // Kept in a variable so that a failed search can list every folder tried.
    const auto candidates = assetFolderCandidates(executableFolder(), GLIMMERDASH_DATA_FOLDER);
    const auto found = findAssetFolder(candidates);
    if (!found) {
        std::fprintf(stderr, "glimmerdash: the game's content was not found; looked in:\n");
        for (const std::string& candidate : candidates) std::fprintf(stderr, "  %s\n", candidate.c_str());
        return false;
    }
    gAssetFolder = *found;
    gLevelFolder = assetPath("levels/");
    return true;
}

// The environment's renderer for this run wins over the settings file's.
eRenderer rendererWanted(const cSettings& settings)
{
    const char* asked = std::getenv(kRendererVariable);
    // An empty variable counts as unset, so it falls back to the settings file without a message.
    if (asked == nullptr || *asked == '\0') return settings.renderer;
    if (const std::optional<eRenderer> named = rendererNamed(asked)) return *named;
    std::fprintf(stderr, "glimmerdash: %s=%s is not a renderer (auto, opengl, opengles2, software); ignored\n",
                 kRendererVariable, asked);
    return settings.renderer;
}

// Loads the replay and checks that this game can play it; false with the reason on standard error.
bool loadPlayableReplay(const std::string& path, std::optional<cReplayPlayer>& player)
{
    cReplay replay;
    std::string error;
    // Two kinds of failure share the message below: a file that does not load leaves its reason in
    // error, and one that loads but cannot be played gets its reason from refusal(). An empty
    // refusal means the replay can be played.
    if (loadReplay(path, replay, error)) {
        player.emplace(std::move(replay));
        error = player->refusal();
        if (error.empty()) return true;
    }
    std::fprintf(stderr, "glimmerdash: %s: %s\n", path.c_str(), error.c_str());
    return false;
}

// Records every stage and game as it is played; a replay being watched records nothing.
int play(bool fullscreen, const cSettings& settings, cReplayPlayer* replay)
{
    // The global hooks point at this local object during play, so it has to outlive the main loop.
    cReplayRecorder recorder;
    recorder.recordLevels = true;
    if (replay != nullptr) {
        // One player serves as input source and as clock feed, so the recorded input and the
        // recorded frame times stay together.
        gFrameInputSource = replay;
        gFrameTimeFeed = replay;
        gReplayPlayer = replay;
    } else {
        gRecorder = &recorder;
        gInputObserver = &recorder;
    }
    startUp(fullscreen);
    // Start-up reports its outcome through gRunning; if it is not set, whatever was started is
    // shut down again before returning.
    if (!gRunning) {
        shutDown();
        return kExitFailure;
    }
    applySettings(settings);
    gGame->state = kStateEnterSplash;
    // Comes after the settings and the first state, so neither of them overwrites what the replay
    // sets on the game.
    if (replay != nullptr) replay->start(*gGame);
    runMainLoop();
    // A difference is only reported; the run still counts as a success.
    if (replay != nullptr && replay->firstDifference())
        std::fprintf(stderr, "glimmerdash: the replay's state differs from the recording at frame %lld\n",
                     static_cast<long long>(*replay->firstDifference()));
    saveChangedRecords();
    // Must come before shutDown, because settingsToKeep reads the live game and graphics objects.
    // It gets the mode the run started in, not the saved one, to tell whether the player switched.
    if (!gSettingsPath.empty()) saveSettings(gSettingsPath, settingsToKeep(settings, fullscreen));
    shutDown();
    // The recorder ends with this function and the replay belongs to main, so the hooks are
    // cleared before returning.
    gFrameInputSource = nullptr;
    gInputObserver = nullptr;
    gFrameTimeFeed = nullptr;
    gRecorder = nullptr;
    gReplayPlayer = nullptr;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const cCommandLine line = parseCommandLine(argc, argv);
    if (const int status = answerCommandLine(line); status >= 0) return status;
    if (!useAssetFolder()) return kExitFailure;
    useSettingsFile();
    const cSettings settings = gSettingsPath.empty() ? cSettings{} : loadSettings(gSettingsPath);
    // The request is made before the window is created and before play starts the graphics.
    requestRenderer(rendererWanted(settings));
    if (!gRecordsPath.empty()) gRecords = loadRecords(gRecordsPath);
    std::optional<cReplayPlayer> replay;
    // Checked before the window is made, so a replay that cannot be played ends the program
    // without one flashing up.
    if (!line.replayPath.empty() && !loadPlayableReplay(line.replayPath, replay)) return kExitFailure;
    if (!createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight)) return kExitFailure;
    // The option wins only when it was given: with fullscreen saved and --window on the command
    // line this passes false, and with neither option it passes the saved true.
    const int status = play(line.fullscreen.value_or(settings.fullscreen), settings, replay ? &*replay : nullptr);
    destroyMainWindow();
    return status;
}
