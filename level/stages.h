// What each single-player stage places after its level file is loaded, as tables, and the set-up sequence
// shared by all of them.
#pragma once

#include <span>

#include "game/game.h"
#include "platform/colors.h"

struct cHintPlacement {
    unsigned type;
    float x;
    float y;
};

struct cFloorPlacement {
    float column;
    float row;
    int length; // tiles
};

struct cEnemyPlacement {
    int kind; // see spawnEnemy
    float x;
    float y;
};

struct cPowerUpPlacement {
    tColor colour; // the power-up's action is the one of its colour
    float x;
    float y;
};

struct cBeboPlacement {
    float x;
    float y;
    tColor eye;
};

struct cStageSetup {
    const char* file;
    int runningState;
    int worldNumber;
    int levelNumber;
    float timeLimitSeconds;
    int blockLimit;
    tAction exitAction;
    bool awardsLives; // hands out the lives earned by the points banked when the previous level was left
    bool practice;    // resets lives and score
    cStageFacts facts;
    std::span<const cHintPlacement> hints;
    std::span<const cFloorPlacement> floors;
    std::span<const cEnemyPlacement> enemies;
    std::span<const cPowerUpPlacement> powerUps;
    std::span<const cBeboPlacement> bebos;
};

extern const cStageSetup kPracticeStage;
extern const cStageSetup kStage1;
extern const cStageSetup kBonusStage2;
extern const cStageSetup kStage2;
extern const cStageSetup kBonusStage3;
extern const cStageSetup kStage3;
extern const cStageFacts kArenaFacts;

// The action a power-up of this colour gives; null for a colour no stage places.
tAction powerUpAction(tColor colour);

// Hint signs: each stage's, and the drawing of all of them.
void placeHints(std::span<const cHintPlacement> hints);
void drawHints();

// Loads the level file; when it cannot be used, reports it and leaves the game in the title menu's running state.
bool loadLevelOrGiveUp(cGame& game, const char* file);

// Builds a single-player stage into `game`; on a level file that cannot be used, reports it and leaves the
// game in the title menu's running state.
void setupSingleStage(cGame& game, const cStageSetup& stage);
