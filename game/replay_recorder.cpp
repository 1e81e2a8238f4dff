// Replays recorded as the game is played.
#include "game/replay_recorder.h"

#include "entities/player.h"
#include "game/game.h"
#include "game/ghost.h"
#include "game/run_clock.h"
#include "game/state_checksum.h"
#include "game/stage_hash.h"
#include "level/stages.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

// Builds up to three replays side by side, for the stage attempt, the timed game and the session,
// and adds each frame to those that are running. A frame opens with frameStarted and closes with
// frameEnded, which stores it and ends the replays that are over. When a level is set up in
// between, levelEntering leaves a seed and start values in the pending fields, and levelEntered
// uses them once the set-up has succeeded. Finished stage and game replays wait in toWrite until
// writeKept moves them to keptReplays.
cReplayRecorder* gRecorder = nullptr;
const char kBestGameReplayName[] = "best-game.gdreplay";
const char kLastGameReplayName[] = "last-game.gdreplay";

namespace {

bool isSingleStageEnter(int state) { return stageOfState(state) >= 0 && state % 2 == 1; }

// A checksum belongs to the last frame added, so an empty replay gets none. A replay that ends on
// a frame where addFrame already took the periodic checksum keeps just that one.
void addChecksum(cReplay& replay, const cGame& game)
{
    if (replay.frames == 0) return;
    if (!replay.checksums.empty() && replay.checksums.back().frame == replay.frames - 1) return;
    replay.checksums.push_back({replay.frames - 1, gameStateChecksum(game)});
}

cReplayStart startOf(const cGame& game, int enterState, const std::string& inputBefore)
{
    return {enterState, game.score, game.lives, game.livesAwarded, gInput->cursorX, gInput->cursorY, inputBefore};
}

} // namespace

std::string bestStageReplayName(int stage) { return std::string("best-") + stageName(stage) + ".gdreplay"; }

cReplay cReplayRecorder::newReplay(eReplayKind kind, int stage) const
{
    cReplay replay;
    replay.gameVersion = GLIMMERDASH_VERSION;
    replay.frequency = counterFrequency();
    replay.kind = kind;
    replay.stage = stage < 0 ? 0 : stage;
    return replay;
}

void cReplayRecorder::startSession(std::uint32_t seed, const cGame& game)
{
    sessionRun = newReplay(eReplayKind::session, 0);
    sessionRun->start = startOf(game, game.state, encodeReplayInput({}));
    sessionRun->seeds.push_back({0, seed});
}

std::optional<cReplay> cReplayRecorder::finishSession(const cGame& game)
{
    if (sessionRun) addChecksum(*sessionRun, game);
    std::optional<cReplay> finished = std::move(sessionRun);
    // Moving from an optional leaves it holding a moved-from replay, so the reset is what makes
    // frameEnded stop adding frames to it.
    sessionRun.reset();
    return finished;
}

void cReplayRecorder::frameStarted()
{
    frameStart = counterNow();
    // Starts from no input, so a frame in which inputRead is not called records none instead of
    // the previous frame's.
    input = encodeReplayInput({});
}

// The seed and the game's values are taken before the set-up, which draws random numbers and resets some.
void cReplayRecorder::levelEntering(const cGame& game)
{
    if (!recordLevels || !isSingleStageEnter(game.state)) return;
    pendingSeed = static_cast<std::uint32_t>(nextRandom());
    seedRandom(pendingSeed);
    pendingStart = startOf(game, game.state, inputBefore);
    // The frame count is the index of the frame about to be added: after 300 frames, 0 to 299, the
    // seed belongs to frame 300.
    if (gameRun) gameRun->seeds.push_back({gameRun->frames, pendingSeed});
}

void cReplayRecorder::levelEntered(const cGame& game, int enteredState)
{
    if (!recordLevels || !isSingleStageEnter(enteredState)) return;
    const int stage = stageOfState(enteredState);
    if (stageOfState(game.state) != stage) { // the set-up gave up
        stageRun.reset();
        gameRun.reset();
        return;
    }
    // gRunClock must already have begun the attempt: a new game's time is then still at zero
    // frames, while a later stage of the same game has some counted and its replay carries on.
    if (gRunClock.gameRunning() && gRunClock.gameTime().frames == 0) { // this level starts a timed game
        gameRun = newReplay(eReplayKind::game, stage);
        gameRun->start = pendingStart;
        gameRun->seeds.push_back({0, pendingSeed});
    }
    stageRun = newReplay(eReplayKind::stage, stage);
    stageRun->start = pendingStart;
    stageRun->seeds.push_back({0, pendingSeed});
    const cStageSetup& setup = *stageSetupOfState(enteredState);
    const cReplayLevel level{setup.file, levelFileHash(setup.file), stageTableHash(setup)};
    stageRun->levels.push_back(level);
    if (gameRun && std::find(gameRun->levels.begin(), gameRun->levels.end(), level) == gameRun->levels.end())
        gameRun->levels.push_back(level);
}

void cReplayRecorder::inputRead(const cFrameInput& frameInput) { input = encodeReplayInput(frameInput); }

void cReplayRecorder::addFrame(cReplay& replay, const cGame& game)
{
    replay.addFrame(input, replay.frames == 0 ? 0 : step,
                    load); // the first frame's step is never used: its enter laps it
    if (replay.frames % kReplayChecksumInterval == 0) addChecksum(replay, game);
}

void cReplayRecorder::frameEnded(const cGame& game, int stateBefore, const cFinishedRun& finished)
{
    const std::int64_t frameEnd = counterNow(); // the held time after any load: what the update used
    // With the previous frame ended at 1000, this one started at 1160 and ended at 1200, step is
    // 160 and load is 40.
    step = frameStart - previousFrameEnd;
    load = frameEnd - frameStart;
    previousFrameEnd = frameEnd;
    for (std::optional<cReplay>* run : {&stageRun, &gameRun, &sessionRun})
        if (*run) addFrame(**run, game);
    // One pose is stored per frame, even without a player, so pose and frame indexes stay equal.
    if (stageRun) stageRun->ghost.push_back(game.player1 != nullptr ? ghostPoseOf(*game.player1) : cGhostPose{});
    inputBefore = input;
    if (finished.stage >= 0 && stageRun) {
        addChecksum(*stageRun, game);
        if (finished.newBestStageTime) toWrite[bestStageReplayName(finished.stage)] = *stageRun;
    }
    if (finished.gameFinished && gameRun) {
        addChecksum(*gameRun, game);
        if (finished.newBestGameTime) toWrite[kBestGameReplayName] = *gameRun;
        toWrite[kLastGameReplayName] = *gameRun;
        gameRun.reset();
    }
    // Turning to an enter state means the level is being left or restarted, so the attempt's
    // replay is dropped; one worth keeping has been copied to toWrite above.
    const bool left = game.state != stateBefore && game.state % 2 == 1;
    if (left || finished.stage >= 0) stageRun.reset();
    // A lost game is kept as the last game, one abandoned for the title is dropped.
    if (gameRun && (game.state == kStateEnterLose || game.state == kStateEnterTitle)) {
        addChecksum(*gameRun, game);
        if (game.state == kStateEnterLose) toWrite[kLastGameReplayName] = *gameRun;
        gameRun.reset();
    }
}

const cReplay* cReplayRecorder::keptReplay(const std::string& name) const
{
    if (const auto waiting = toWrite.find(name); waiting != toWrite.end()) return &waiting->second;
    const auto written = keptReplays.find(name);
    return written != keptReplays.end() ? &written->second : nullptr;
}

void cReplayRecorder::writeKept(const std::string& folder)
{
    std::error_code folderError; // a folder that cannot be made shows in the write's own error
    if (!folder.empty() && !toWrite.empty()) std::filesystem::create_directories(folder, folderError);
    for (auto& [name, replay] : toWrite) {
        if (!folder.empty()) {
            std::string error;
            if (!saveReplay(folder + name, replay, error))
                std::fprintf(stderr, "Replay %s%s could not be written: %s\n", folder.c_str(), name.c_str(),
                             error.c_str());
        }
        // Moved even when the save failed, so the replay stays available in memory but is not
        // written again.
        keptReplays[name] = std::move(replay);
    }
    toWrite.clear();
}
