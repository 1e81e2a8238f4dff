// Pausing level play: clocks, entities and the master volume; a dead player keeps the game paused.
#include "game/game.h"

#include "app/timer_ex.h"
#include "app/world_clock.h"
#include "entities/entity_manager.h"
#include "entities/player.h"

namespace {

constexpr float kPausedMasterVolume = 0.3f;
constexpr float kFullMasterVolume = 1.0f;

} // namespace

void cGame::pause()
{
    paused = true;
    freezeWorldClock();
    countdown->pause();
    levelTimer->pause();
    entities->pauseAll();
    if (!isPlayerDead()) setMasterVolume(kPausedMasterVolume);
}

void cGame::resume()
{
    setMasterVolume(kFullMasterVolume);
    if (isPlayerDead()) return;
    paused = false;
    thawWorldClock();
    countdown->resume();
    levelTimer->resume();
    entities->resumeAll();
}

bool cGame::isPlayerDead() const { return player1 && player1->dead; }

void cGame::turnPlayerBlack()
{
    if (player1) player1->setPowerUp(kBlackPowerUp);
}
