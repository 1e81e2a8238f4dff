// The timer and the personal bests meet the game: each frame is counted, each exit ends an attempt and may
// set a record, and what was reached is shown after the stage and on the win screen.
#pragma once

#include "game/records.h"
#include "game/run_clock.h"

#include <optional>
#include <string>

class cGame;

extern cRunClock gRunClock;

// What the last finished stage (or game) showed; drawn until `framesLeft` runs out.
struct cFinishNotice {
    std::string text;
    int framesLeft = 0;
};
extern cFinishNotice gStageNotice;
// The whole game's result line for the win screen; empty when the game was not timed from its start.
extern std::string gGameNotice;
// The last stage left through its exit, as the timer saw it.
extern std::optional<cStageResult> gLastStage;

// What a frame's update finished.
struct cFinishedRun {
    int stage = -1; // the stage whose exit was reached; -1 for none
    bool newBestStageTime = false;
    bool gameFinished = false;
    bool newBestGameTime = false;
};

// Called by cGame: after a level's enter step built it (which also loads the stage's ghost), and at the end of
// every update with the state the
// update began in and the time step the entities used. While a replay plays, nothing is recorded as a best.
void timeLevelEntered(cGame& game);
cFinishedRun timeFrame(cGame& game, int stateBefore, std::int64_t stepTicks);
// Writes the records and kept replays when a run changed them; called while a screen or level loads, never
// in a played frame.
void saveChangedRecords();
// The folder of the records file, with its slash; empty when records are kept in memory only.
std::string recordsFolder();

// The notice of the stage just left, at the bottom of the level view; nothing once it has run out.
void drawStageNotice();
