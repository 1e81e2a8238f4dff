// Construction and destruction of the game object and what it owns for the whole run.
#include "game/game.h"

#include "app/timer_ex.h"

cGame* gGame = nullptr;

cGame::cGame(cSpritePool* spritePool)
{
    static_cast<void>(spritePool);
    state = kStateEnterTitle;
    countdown = new cTimerEx();
    levelTimer = new cTimerEx();
    music = kNoSound;
    lives = kStartingLives;
    wipeActive = false;
}

cGame::~cGame()
{
    delete countdown;
    delete levelTimer;
    clearLevelObjects();
}

void cGame::clearLevelObjects()
{
}
