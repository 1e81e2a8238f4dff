// Timing the played run, keeping its bests, and the notices that show them.
#include "game/run_timing.h"

#include "game/front_end.h"
#include "game/game.h"
#include "game/ghost.h"
#include "game/replay_player.h"
#include "game/replay_recorder.h"
#include "platform/fonts.h"
#include "platform/graphics.h"

// Connects the run clock to the game's state changes. timeLevelEntered begins an attempt,
// timeFrame counts each frame of a running stage, and when such a frame leaves through the exit,
// finishStage compares the result with the records and sets the notices. timeFrame's return value
// tells the caller what was finished. Changed records only raise a flag; saveChangedRecords writes
// them later, along with the recorder's waiting replays.
cRunClock gRunClock;
cFinishNotice gStageNotice;
std::string gGameNotice;
std::optional<cStageResult> gLastStage;

namespace {

constexpr int kNoticeFrames = 240;                     // four seconds at 60 frames per second
constexpr destRect kNoticeArea = {180, 556, 620, 592}; // below the level view's middle, clear of the HUD strip
constexpr tColor kNoticeBackColor = 0xD0000000;
constexpr unsigned kNoticeFont = 2; // the HUD's font in every single-player stage
bool gRecordsChanged = false;

bool isSingleStageRunning(int state) { return stageOfState(state) >= 0 && state % 2 == 0; }

std::string bestsText(const cNewBests& beaten)
{
    if (beaten.time && beaten.score) return "  New best time and score!";
    if (beaten.time) return "  New best time!";
    if (beaten.score) return "  New best score!";
    return {};
}

cFinishedRun finishStage(cGame& game, int stateBefore)
{
    // The practice stage's points are still in pointsBank, while the other stages have theirs
    // added to game.score by now.
    const int score = stateBefore == kStatePractice ? game.pointsBank : game.score;
    const cStageResult result = gRunClock.finishAttempt(score);
    gLastStage = result;
    const bool assisted = game.assisted.stage;
    cRecords replayed = gRecords; // a replay is compared with the bests, never kept as one
    cRecords& kept = gReplayPlayer != nullptr ? replayed : gRecords;
    cRecordTable& table = kept.table(assisted);
    const cNewBests beaten = recordStage(table, result);
    // An assisted best can still show in the notice, but is not reported as a new best, so the
    // recorder keeps no best replay of it.
    cFinishedRun finished{result.stage, beaten.time && !assisted, false, false};
    gStageNotice.text = std::string(stageName(result.stage)) + "  " + formatRunTime(result.time) + bestsText(beaten) +
                        (assisted ? "  (assisted)" : "");
    gStageNotice.framesLeft = kNoticeFrames;
    gRecordsChanged = gReplayPlayer == nullptr;
    // finishedGame stays set until the next game starts, so the stage check is needed to keep
    // exits from other stages from recording it again.
    if (const auto& whole = gRunClock.finishedGame(); whole && result.stage == kStage3Id) {
        const bool gameAssisted = game.assisted.game;
        const cNewBests gameBeaten = recordGame(kept.table(gameAssisted), *whole);
        gGameNotice =
            "Game time " + formatRunTime(whole->time) + bestsText(gameBeaten) + (gameAssisted ? "  (assisted)" : "");
        finished.gameFinished = true;
        finished.newBestGameTime = gameBeaten.time && !gameAssisted;
    }
    return finished;
}

} // namespace

void timeLevelEntered(cGame& game)
{
    const int stage = stageOfState(game.state);
    if (stage < 0 || game.state % 2 != 0) return;
    if (stage == kPracticeStageId || stage == kStage1Id) gGameNotice.clear();
    gRunClock.beginAttempt(stage, game.score);
    loadGhost(stage);
}

cFinishedRun timeFrame(cGame& game, int stateBefore, std::int64_t stepTicks)
{
    if (!isSingleStageRunning(stateBefore)) {
        // Enter states pass without stopping the clock, so the game time carries over from one
        // stage to the next.
        if (stateBefore == kStateTitle || stateBefore == kStateLose || stateBefore == kStateArena) gRunClock.stop();
        return {};
    }
    // Counted before the exit is looked at, so the frame that leaves the stage is part of its
    // time.
    gRunClock.countFrame(stepTicks);
    if (gStageNotice.framesLeft > 0 && !game.paused) --gStageNotice.framesLeft;
    if (game.state % 2 == 0 || !gRunClock.attemptRunning()) return {};
    if (game.exitReached) return finishStage(game, stateBefore);
    if (stateBefore == kStatePractice && game.state == kStateEnterStage1) gRunClock.practiceSkipped();
    return {};
}

void saveChangedRecords()
{
    if (gRecorder != nullptr) gRecorder->writeKept(recordsFolder());
    if (!gRecordsChanged) return;
    gRecordsChanged = false;
    if (!gRecordsPath.empty()) saveRecords(gRecordsPath, gRecords);
}

// The slash is kept because writeKept puts the file name straight after the folder: runs/records
// gives runs/.
std::string recordsFolder()
{
    const size_t slash = gRecordsPath.find_last_of('/');
    return slash == std::string::npos ? std::string() : gRecordsPath.substr(0, slash + 1);
}

void drawStageNotice()
{
    if (gStageNotice.framesLeft <= 0) return;
    gGraphics->drawQuad(nullptr, uvRect{}, kNoticeArea, kNoticeBackColor, 0.0f, false);
    gFonts->drawTextInRect(kNoticeFont, gStageNotice.text.c_str(), &kNoticeArea, colorWhite, kFormatCentred);
}
