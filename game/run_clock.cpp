// Stage attempts and the whole game on the frame-exact timer.
#include "game/run_clock.h"

#include "game/game.h"

namespace {

// clang-format off
constexpr const char* kStageNames[kStageCount] = {"0-0", "1-1", "2-0", "2-1", "3-0", "3-1"};
constexpr const char* kSegmentNames[kSegmentCount] = {"Practice", "World 1", "World 2", "World 3"};
// Indexed by eStage. 1-1 and 2-0 share World 1, so the exit from 2-0 replaces the split that 1-1's
// exit stored.
constexpr int kStageSegments[kStageCount] = {kPracticeSegment, kWorld1Segment, kWorld1Segment,
                                             kWorld2Segment, kWorld2Segment, kWorld3Segment};
// clang-format on

} // namespace

const char* stageName(int stage) { return stage >= 0 && stage < kStageCount ? kStageNames[stage] : "?"; }

const char* segmentName(int segment) { return segment >= 0 && segment < kSegmentCount ? kSegmentNames[segment] : "?"; }

int segmentOfStage(int stage) { return stage >= 0 && stage < kStageCount ? kStageSegments[stage] : -1; }

// Each stage takes two states in a row, running then enter, so kStatePractice + 5 gives 5 / 2 = 2,
// stage 2-0. The range is checked first because -1 / 2 would also give 0.
int stageOfState(int state)
{
    if (state < kStatePractice || state > kStateEnterStage3) return -1;
    return (state - kStatePractice) / 2;
}

void cRunClock::beginAttempt(int stage, int score)
{
    // 1-1 restarts the game time just after a skipped practice; otherwise it continues the
    // practice stage's game, if one is timed.
    const bool gameStarts = stage == kPracticeStageId || (stage == kStage1Id && restartGameAtNextAttempt);
    if (gameStarts) {
        gameTimed = true;
        game = {};
        gameSoFar = {};
        lastGame.reset();
    }
    restartGameAtNextAttempt = false;
    attemptStage = stage;
    attemptStartScore = score;
    attempt = {};
}

void cRunClock::countFrame(std::int64_t stepTicks)
{
    if (!attemptRunning()) return;
    ++attempt.frames;
    attempt.ticks += stepTicks;
    if (!gameTimed) return;
    ++game.frames;
    game.ticks += stepTicks;
}

cStageResult cRunClock::finishAttempt(int score)
{
    cStageResult result;
    result.stage = attemptStage;
    result.time = attempt;
    // A stage begun at 1200 and banked at 1850 scores 650.
    result.score = attemptStage == kPracticeStageId ? score : score - attemptStartScore;
    if (gameTimed && attemptStage >= 0) {
        gameSoFar.splits[static_cast<std::size_t>(kStageSegments[attemptStage])] = game;
        if (attemptStage == kStage3Id) {
            gameSoFar.time = game;
            gameSoFar.score = score;
            lastGame = gameSoFar;
            gameTimed = false;
        }
    }
    attemptStage = -1;
    return result;
}

// gameTimed is left as it is; the flag makes an attempt at 1-1 start the game time afresh, and
// beginning any attempt clears it.
void cRunClock::practiceSkipped()
{
    attemptStage = -1;
    restartGameAtNextAttempt = true;
}

void cRunClock::stop()
{
    attemptStage = -1;
    gameTimed = false;
    restartGameAtNextAttempt = false;
}
