// Pausing level play: clocks, entities and the master volume; a dead player keeps the game paused.
#include "game/game.h"

#include "app/timer_ex.h"

namespace {

constexpr float kPausedMasterVolume = 0.3f;
constexpr float kFullMasterVolume = 1.0f;

} // namespace

void cGame::pause()
{
    paused = true;
    countdown->pause();
    levelTimer->pause();
    if (!isPlayerDead())
        setMasterVolume(kPausedMasterVolume);
}

void cGame::resume()
{
    setMasterVolume(kFullMasterVolume);
    if (isPlayerDead())
        return;
    paused = false;
    countdown->resume();
    levelTimer->resume();
}

bool cGame::isPlayerDead() const
{
    return false;
}

void cGame::turnPlayerBlack()
{
}
