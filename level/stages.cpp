// The set-up sequence shared by the single-player stages; the per-stage values come from their tables.
#include "level/stages.h"

#include "app/error.h"
#include "app/timer_ex.h"
#include "draw/gui.h"
#include "entities/block_tool.h"
#include "entities/enemy_spawn.h"
#include "entities/entity_manager.h"
#include "entities/player.h"
#include "game/play_aids.h"
#include "level/collectible.h"
#include "level/floor.h"
#include "level/power_up.h"
#include "level/trigger.h"
#include "platform/animations.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/sound.h"

namespace {

// Builds a single-player stage from its table row: it clears what the previous screen left, loads
// the level file, sets rules, timers and counters, creates the player, places the row's objects
// and writes the running state near the end. Stages are looked up by scanning gStageRows for a
// running state, and an enter state is turned into a running state first. A level file that fails
// to load ends the set-up early, with the game in kStateEnterTitle.
constexpr int kPracticeLives = 3;

struct cPowerUpKind {
    tColor colour;
    tAction action;
};

const cPowerUpKind kPowerUpKinds[] = {
    {colorGreen, powerUpGreen},
    {colorRed, powerUpRed},
    {colorBrown, powerUpBrown},
    {colorBlack, warpToBonusStage},
};

void clearPreviousScreen(cGame& game, bool releaseFonts)
{
    if (releaseFonts) gFonts->releaseAll();
    // Animation ids handed out before this are void: numbering starts again at 1, so an old id may
    // later name a different animation.
    gAnimations->clear();
    game.entities->clear();
    gGUI->clear();
}

void placeObjects(cGame& game, const cStageSetup& stage)
{
    placeHints(stage.hints);
    for (const cFloorPlacement& f : stage.floors) new cFloor(f.column, f.row, f.length);
    game.placeFloors();
    for (const cEnemyPlacement& e : stage.enemies) spawnEnemy(e.kind, *game.entities, e.x, e.y);
    for (const cPowerUpPlacement& p : stage.powerUps) new cPowerUp(p.colour, p.x, p.y, powerUpAction(p.colour));
    for (const cBeboPlacement& b : stage.bebos) new cCollectible(b.x, b.y, b.eye);
}

} // namespace

const cStageSetup* stageSetupOfState(int enterState)
{
    // With a stage whose runningState is 4, state 5 finds it and 4 gives null. A negative odd
    // state leaves remainder -1, so it gives null too.
    return enterState % 2 == 1 ? stagePlayedIn(enterState - 1) : nullptr;
}

const cStageSetup* stagePlayedIn(int runningState)
{
    // The first match wins, so two rows sharing a running state would hide the second.
    for (const cStageSetup* stage : gStageRows)
        if (stage->runningState == runningState) return stage;
    return nullptr;
}

bool isLevelState(int state) { return state == kStateArena || stagePlayedIn(state) != nullptr; }

tAction powerUpAction(tColor colour)
{
    for (const cPowerUpKind& kind : kPowerUpKinds)
        if (kind.colour == colour) return kind.action;
    return nullptr;
}

bool loadLevelOrGiveUp(cGame& game, const char* file)
{
    if (game.loadLevel(file)) return true;
    showError("Unable to open level file.");
    game.state = kStateEnterTitle; // a whole title menu to start again from, not its bare running state
    return false;
}

void setupSingleStage(cGame& game, const cStageSetup& stage)
{
    // Named here too, so a stage entered by writing its state directly (the simulation runner, tests) restarts
    // itself after a death instead of calling nothing.
    game.restartLevel = restartStage;
    clearPreviousScreen(game, !stage.practice);
    // By now the previous screen is already cleared, so a failed load cannot go back to it.
    if (!loadLevelOrGiveUp(game, stage.file)) return;
    cTrigger::first()->callback = leaveStage;
    game.stageFacts = stage.facts;
    // Has to come before pointsBank is zeroed below, because the lives are earned from the banked
    // points.
    if (stage.awardsLives) game.awardLives();
    game.setupHud();
    game.countdown->restart(gPlayAids.longerTime ? stage.timeLimitSeconds * kLongerTimeFactor : stage.timeLimitSeconds);
    game.assisted.stage = false;
    game.levelTimer->restart(0.0f);
    game.setupPauseMenu();
    if (stage.practice) {
        game.lives = kPracticeLives;
        game.score = 0;
        game.livesAwarded = 0;
    }
    game.worldNumber = stage.worldNumber;
    game.levelNumber = stage.levelNumber;
    game.pointsBank = 0;
    game.attemptLives = 0;
    game.blockTool->reset(stage.blockLimit);
    game.createPlayer();
    placeObjects(game, stage);
    // Reached only after a successful load, so it cannot overwrite the title state set on failure.
    game.state = stage.runningState;
    gSound->play(game.music);
}
