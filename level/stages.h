// What each single-player stage places after its level file is loaded, as tables, and the set-up sequence
// shared by all of them.
#pragma once

#include <span>

#include "game/game.h"
#include "level/hint_kind.h"
#include "platform/colors.h"

struct cHintPlacement {
    eHintKind kind;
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

// One stage, one row: everything the game needs to enter, play and leave it. A stage added here with a state
// pair of its own and its level file is entered, played, restarted and left by the game's own steps.
struct cStageSetup {
    const char* file;
    int runningState; // entered through the odd state after it
    int worldNumber;
    int levelNumber;
    float timeLimitSeconds;
    int blockLimit;
    const cStageSetup* next = nullptr;  // where the exit leads; none: the game is won
    const cStageSetup* bonus = nullptr; // where the warp power-up leads; none: it only marks the player
    bool awardsLives = false; // hands out the lives earned by the points banked when the previous level was left
    bool practice = false;    // resets lives and score, is entered without banking, and the start button leaves it
    // Its rules and the HUD's choices: without the block tool the gauge is not shown.
    cStageFacts facts = {};
    std::span<const cHintPlacement> hints = {};
    std::span<const cFloorPlacement> floors = {};
    std::span<const cEnemyPlacement> enemies = {};
    std::span<const cPowerUpPlacement> powerUps = {};
    std::span<const cBeboPlacement> bebos = {};
};

extern const cStageSetup kPracticeStage;
extern const cStageSetup kStage1;
extern const cStageSetup kBonusStage2;
extern const cStageSetup kStage2;
extern const cStageSetup kBonusStage3;
extern const cStageSetup kStage3;
extern const cStageFacts kArenaFacts;

// Every single-player stage the game can enter. Tests point it at fixture stages of their own.
extern std::span<const cStageSetup* const> gStageRows;

// The stage entered through this enter state, or played in this running state; null for any other state.
const cStageSetup* stageSetupOfState(int enterState);
const cStageSetup* stagePlayedIn(int runningState);
// A running state in which a level is played: the arena's or a stage's.
bool isLevelState(int state);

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
