// Construction and destruction of the game object and what it owns for the whole run.
#include "game/game.h"

#include "app/timer_ex.h"
#include "entities/block_tool.h"
#include "entities/entity_manager.h"
#include "level/collectible.h"
#include "level/floor.h"
#include "level/trigger.h"

cGame* gGame = nullptr;

cGame::cGame(cSpritePool* spritePool)
{
    state = kStateEnterTitle;
    countdown = new cTimerEx();
    levelTimer = new cTimerEx();
    blockTool = new cBlockTool();
    blockTool->reset(kKeepBlockLimit);
    music = kNoSound;
    lives = kStartingLives;
    wipeActive = false;
    entities = new cEntityManager(spritePool);
}

cGame::~cGame()
{
    delete countdown;
    delete levelTimer;
    delete blockTool;
    delete entities;
    clearLevelObjects();
}

void cGame::clearLevelObjects()
{
    cAutoList<cTrigger>::deleteAll();
    cAutoList<cCollectible>::deleteAll();
    cAutoList<cFloor>::deleteAll();
}
