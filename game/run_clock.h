// The frame-exact timer: each stage attempt from its first frame to the exit, and the whole game from the
// practice stage's first frame (1-1's when the practice is left without its exit) to the win screen. It
// counts game frames and the time steps the entities moved by, so loading, which ends before the first
// step is measured, never counts.
#pragma once

#include "game/run_time.h"

#include <array>
#include <optional>

// The single-player stages in the order of a game; the arena is not timed.
enum eStage : int { kPracticeStageId, kStage1Id, kBonusStage2Id, kStage2Id, kBonusStage3Id, kStage3Id, kStageCount };
// A game's splits: one segment per world, ended by the exit that leaves it (the bonus stages belong to
// the world they are reached from).
enum eSegment : int { kPracticeSegment, kWorld1Segment, kWorld2Segment, kWorld3Segment, kSegmentCount };

const char* stageName(int stage);     // "1-1"
const char* segmentName(int segment); // "World 1"
int segmentOfStage(int stage);
// The stage of a single-player level's running or enter state; -1 for any other state.
int stageOfState(int state);

struct cStageResult {
    int stage = kPracticeStageId;
    cRunTime time;
    int score = 0;
};

struct cGameResult {
    cRunTime time;
    int score = 0;
    std::array<std::optional<cRunTime>, kSegmentCount> splits{}; // game time at each segment's end
};

class cRunClock {
public:
    // The stage's enter frame has just built it; `score` is the game's score then.
    void beginAttempt(int stage, int score);
    // One frame of a single-player level, with the time step its entities moved by.
    void countFrame(std::int64_t stepTicks);
    // The attempt left its stage through the exit; `score` is the game's score after the stage was banked
    // (for the practice stage, which banks nothing, its points). Ends the game when the stage is the last.
    cStageResult finishAttempt(int score);
    // The practice stage was left without its exit: the game is timed from the next stage's first frame.
    void practiceSkipped();
    // Back to a menu: no attempt and no game running any more.
    void stop();

    bool attemptRunning() const { return attemptStage >= 0; }
    bool gameRunning() const { return gameTimed; }
    const cRunTime& attemptTime() const { return attempt; }
    const cRunTime& gameTime() const { return game; }
    // Set when the last stage's exit ended a timed game, until the next game starts.
    const std::optional<cGameResult>& finishedGame() const { return lastGame; }

private:
    int attemptStage = -1;
    int attemptStartScore = 0;
    cRunTime attempt;
    bool gameTimed = false;
    bool restartGameAtNextAttempt = false;
    cRunTime game;
    cGameResult gameSoFar;
    std::optional<cGameResult> lastGame;
};
