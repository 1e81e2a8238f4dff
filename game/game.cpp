// Construction and destruction of the game object and what it owns for the whole run.
#include "game/game.h"

#include "app/timer_ex.h"
#include "entities/block_tool.h"
#include "entities/entity_manager.h"
#include "game/volume_slider.h"
#include "level/block_gauge.h"
#include "level/collectible.h"
#include "level/floor.h"
#include "level/hint.h"
#include "level/tile.h"
#include "level/trigger.h"

// Builds the objects that last for the whole run and deletes them at its end. The constructor
// leaves the game in the title's enter state, so the first enter() builds the title. Objects that
// belong to a level hang in per-class lists instead, which clearLevelObjects empties.
cGame* gGame = nullptr;

namespace {

cTile* newScreenTile()
{
    cTile* tile = new cTile();
    tile->setWorldSpace(false);
    return tile;
}

} // namespace

cGame::cGame(cSpritePool* spritePool)
{
    musicSlider = new cVolumeSlider(volumes.music);
    effectsSlider = new cVolumeSlider(volumes.effects);
    loadingScreen = newScreenTile();
    state = kStateEnterTitle;
    countdown = new cTimerEx();
    levelTimer = new cTimerEx();
    blockTool = new cBlockTool();
    blockTool->reset(kKeepValue);
    // The gauge takes the tool's pointer, so the tool is made first, and the destructor deletes
    // the gauge before the tool.
    blockGauge = new cBlockGauge(blockTool);
    blockGauge->setPosition(kGaugeCrayonX, kGaugeCrayonY);
    backdrop1 = new cTile();
    backdrop2 = new cTile();
    backdrop3 = new cTile();
    hudFrame = newScreenTile();
    pauseLayer = newScreenTile();
    blockImage = new cTile();
    hudIcon = newScreenTile();
    cursor = newScreenTile();
    drawCursor = newScreenTile();
    music = kNoSound;
    lives = kStartingLives;
    // A reference to the pointer, so the new tile is stored in the array and not in a copy.
    for (cTile*& piece : wipeTiles) piece = newScreenTile();
    wipeActive = false;
    entities = new cEntityManager(spritePool);
}

cGame::~cGame()
{
    delete musicSlider;
    delete effectsSlider;
    delete countdown;
    delete levelTimer;
    delete blockGauge;
    delete blockTool;
    // A tile made in the constructor must be named here too, or it leaks.
    for (cTile* tile : {loadingScreen, backdrop1, backdrop2, backdrop3, hudFrame, pauseLayer, blockImage, hudIcon,
                        cursor, drawCursor})
        delete tile;
    for (cTile* piece : wipeTiles) delete piece;
    delete entities;
    clearLevelObjects();
}

void cGame::clearLevelObjects()
{
    cAutoList<cTrigger>::deleteAll();
    cAutoList<cHint>::deleteAll();
    cAutoList<cCollectible>::deleteAll();
    cAutoList<cFloor>::deleteAll();
}
