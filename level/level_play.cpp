// Level frame: cGame::levelUpdate, cGame::levelRender and cGame::updateCamera.
#include "level/level_play.h"

#include "app/profiler.h"
#include "app/timer_ex.h"
#include "draw/gui.h"
#include "draw/particle_effect.h"
#include "draw/particle_effect_manager.h"
#include "draw/sprite.h"
#include "entities/block_tool.h"
#include "entities/entity_manager.h"
#include "entities/physics.h"
#include "entities/player.h"
#include "game/game.h"
#include "game/ghost.h"
#include "game/play_aids.h"
#include "level/arena_marks.h"
#include "game/run_timing.h"
#include "level/block_gauge.h"
#include "level/camera.h"
#include "level/collectible.h"
#include "level/stages.h"
#include "level/hud.h"
#include "level/pause_menu.h"
#include "level/power_cues.h"
#include "level/tile.h"
#include "level/tile_map.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace {

bool playerIsDead(const cGame& game) { return game.player1->isDead(); }

// Its start button leaves the practice stage as its exit does.
bool inPracticeStage(const cGame& game)
{
    const cStageSetup* stage = stagePlayedIn(game.state);
    return stage != nullptr && stage->practice;
}

void killOnTimeOutOrFall(cGame& game)
{
    if (game.countdown->remaining() <= 0.0f && !game.stageFacts.arenaRules) game.player1->setDead(true);
    if (game.player1->sprite->y > static_cast<float>(game.levelHeight)) {
        game.player1->setDead(true);
        game.player1->velocityX = 0.0f;
    }
}

void endLevelAfterDeath(cGame& game)
{
    if (!playerIsDead(game)) return;
    game.countdown->pause(); // frozen, not stopped: the HUD shows the time that was left
    game.levelTimer->stop();
    if (game.player1->deathTimer.elapsed() <= kRestartAfterDeathSeconds) return;
    if (game.lives <= 0)
        loseGame();
    else
        game.restartLevel();
}

// Only a dead player leaves the paused level at once: with no lives left the game is lost, else the
// level restarts. A living player always gets the pause menu.
void runPausedFrame(cGame& game)
{
    if (playerIsDead(game)) {
        if (game.lives <= 0)
            loseGame();
        else
            game.restartLevel();
    }
    gGUI->update();
}

// Paused in the level's first frame, the level behind the pause card shows where the player is, not its
// top-left corner.
void pauseWhereThePlayerIs(cGame& game)
{
    if (!game.cameraPlaced) game.updateCamera();
    game.pause();
}

void updateCollectibles(cGame& game)
{
    game.levelEndEffect->visible = game.allBebosCollected();
    for (cCollectible* bebo = cCollectible::first(); bebo; bebo = cCollectible::next()) bebo->update();
}

void tintWithPlayerColour(cGame& game)
{
    const tColor colour = game.player1->sprite->getColor();
    game.hudIcon->setColor(colour);
    game.cursor->setColor(colour);
    game.blockImage->setColor(colour);
    game.blockGauge->crayon.setColor(colour);
}

// The crayon still above the floor's bottom won; both below in the same frame is a round without a winner.
int roundWinner(const cGame& game)
{
    const auto fell = [&game](const cPlayer& player) {
        return player.sprite->y > static_cast<float>(game.levelHeight);
    };
    const bool player1Fell = fell(*game.player1), player2Fell = fell(*game.player2);
    if (player1Fell == player2Fell) return kNoRoundWinner;
    return player1Fell ? 2 : 1;
}

void runWorldFrame(cGame& game)
{
    game.updateCamera();
    if (game.stageFacts.blockTool) {
        game.blockTool->update();
        game.blockGauge->update();
    }
    game.entities->updateAll();
    gPhysics->update();
    updateCollectibles(game);
    if (game.stageFacts.arenaRules && gPhysics->arenaMatchOver()) game.arenaRounds.roundOver(roundWinner(game));
    if (inPracticeStage(game) && gInput->wasActionPressed(eAction::start)) leaveStage();
    tintWithPlayerColour(game);
}

void drawLevelObjects()
{
    drawHints();
    for (cCollectible* bebo = cCollectible::first(); bebo; bebo = cCollectible::next()) bebo->draw();
}

void drawCursorAndWipe(const cGame& game)
{
    if (!game.stageFacts.blockTool) return;
    game.cursor->draw();
    drawBlockedCursor(game);
    if (!game.wipeActive) return;
    for (cTile* piece : game.wipeTiles) piece->draw();
}

} // namespace

eCursorLook cursorLook(const cTile& tile, bool blocksLeft, bool entityInTile)
{
    if (tile.tileIndex == kDrawnBlockIndex && !tile.visible && blocksLeft) return kCursorFreeAgain;
    if (!blocksLeft || tile.visible || entityInTile) return kCursorRefused;
    return kCursorFree;
}

void drawBlockedCursor(const cGame& game)
{
    const std::uint32_t mouse = gInput->getCursor();
    const int worldX = static_cast<std::int16_t>(mouse & 0xFFFF) + gWorldOffset->x;
    const int worldY = static_cast<std::int16_t>(mouse >> 16) + gWorldOffset->y;
    // Left of or above a level smaller than the view there is no tile, and no block can be drawn.
    if (worldX < 0 || worldY < 0 || worldX >= kTileMapSize * kTileSizePx || worldY >= kTileMapSize * kTileSizePx) {
        game.drawCursor->draw();
        return;
    }
    const cTile& tile = gGraphics->tileMap->tileAt(worldX / kTileSizePx, worldY / kTileSizePx);
    const bool blocksLeft = game.blockTool->used < game.blockTool->limit;
    const bool entityInTile = gPhysics->boxTouchesEntity(tile.ix, tile.iy, tile.width, tile.height);
    switch (cursorLook(tile, blocksLeft, entityInTile)) {
    case kCursorFreeAgain: game.cursor->draw(); break;
    case kCursorRefused: game.drawCursor->draw(); break;
    case kCursorFree: break;
    }
}

void cGame::levelUpdate()
{
    cProfileScope section("LEVEL UPDATE");
    if (!player1) return; // no level has been built: a state outside the table
    if (gInput->wasActionPressed(eAction::pause)) {
        if (paused)
            resume();
        else
            pauseWhereThePlayerIs(*this);
    }
    if (gInput->lostFocus() && !paused) pauseWhereThePlayerIs(*this); // the pause menu waits for the player's return
    if (gPlayAids.assisted()) assisted = {true, true};
    // While the arena's winner card shows, the round is over: the fallen crayon does not die for it.
    if (!arenaRounds.cardShowing()) {
        killOnTimeOutOrFall(*this);
        endLevelAfterDeath(*this);
    }
    if (paused) {
        runPausedFrame(*this);
        return;
    }
    if (arenaRounds.cardShowing()) {
        if (arenaRounds.countDown()) startArena(); // the next round, as the rules start it
        return;
    }
    runWorldFrame(*this);
}

void cGame::levelRender()
{
    cProfileScope section("LEVEL RENDER");
    backdrop1->draw();
    gGraphics->tileMap->drawBack();
    drawLevelObjects();
    gGraphics->particleEffects->drawAll();
    drawGhost(*this); // behind every crayon and enemy
    entities->drawAll();
    drawPowerCuesInLevel(*this);
    gGraphics->tileMap->drawFront(true);
    drawHud();
    if (stageFacts.arenaRules) {
        drawArenaMarks(*this);
        arenaRounds.drawCard();
    }
    if (paused) {
        drawPauseScreen(*this);
        return;
    }
    drawCursorAndWipe(*this);
    drawStageNotice();
}

void cGame::updateCamera()
{
    cameraPlaced = true;
    if (stageFacts.arenaRules) {
        gWorldOffset->x = kArenaCameraX;
        gWorldOffset->y = kArenaCameraY;
        return;
    }
    const cCameraPoint camera = followPlayer({gWorldOffset->x, gWorldOffset->y}, player1->sprite->x, player1->sprite->y,
                                             levelWidth, levelHeight);
    gWorldOffset->x = camera.x;
    gWorldOffset->y = camera.y;
    backdrop1->setX(backdropParallax(backdrop1->getX(), camera.x, levelWidth, kScreenWidth, backdrop1->width));
    backdrop1->setY(backdropParallax(backdrop1->getY(), camera.y, levelHeight, kScreenHeight, backdrop1->height));
}
