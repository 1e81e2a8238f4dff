// Records replays without asking: each single-player stage attempt and each whole game as it is played
// (seeding the random numbers afresh at every level so a recording can start there), or, for the simulation
// runner, the whole session from its first frame. Finished replays that set a personal best, and the last
// whole game, are kept beside the records; they are written while the next screen or level loads.
#pragma once

#include "game/replay_file.h"
#include "game/run_timing.h"

#include <map>
#include <optional>
#include <string>

class cGame;

class cReplayRecorder : public cInputObserver {
public:
    // Stage and game replays, with a fresh seed planted at every level.
    bool recordLevels = false;

    // The session from the next frame on; `seed` is what the random numbers were seeded with.
    void startSession(std::uint32_t seed, const cGame& game);
    const std::optional<cReplay>& session() const { return sessionRun; }
    // Ends the session replay with the checksum of its last frame.
    std::optional<cReplay> finishSession(const cGame& game);

    void frameStarted();
    void levelEntering(const cGame& game);
    void levelEntered(const cGame& game, int enteredState);
    void inputRead(const cFrameInput& frameInput) override;
    void frameEnded(const cGame& game, int stateBefore, const cFinishedRun& finished);

    // Replays waiting to be written, by file name; written into `folder` (none: they stay in memory).
    void writeKept(const std::string& folder);
    const std::map<std::string, cReplay>& kept() const { return keptReplays; }
    // The replay kept under `name` in this session, written or still waiting; null when none.
    const cReplay* keptReplay(const std::string& name) const;

private:
    void addFrame(cReplay& replay, const cGame& game);
    cReplay newReplay(eReplayKind kind, int stage) const;

    std::string input;                               // this frame's, encoded
    std::string inputBefore = encodeReplayInput({}); // the previous frame's: none before the first
    std::int64_t frameStart = 0;
    std::int64_t previousFrameEnd = 0;
    std::int64_t step = 0;
    std::int64_t load = 0;
    cReplayStart pendingStart;
    std::uint32_t pendingSeed = 0;
    std::optional<cReplay> stageRun;
    std::optional<cReplay> gameRun;
    std::optional<cReplay> sessionRun;
    std::map<std::string, cReplay> keptReplays;
    std::map<std::string, cReplay> toWrite;
};

// Null when nothing is recorded (tests); the game records, the runner only when asked.
extern cReplayRecorder* gRecorder;

// The file name a replay is kept under: "best-1-1.gdreplay", "best-game.gdreplay", "last-game.gdreplay".
std::string bestStageReplayName(int stage);
extern const char kBestGameReplayName[];
extern const char kLastGameReplayName[];
