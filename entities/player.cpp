// The player's life cycle and frame: movement, the triggers it touches, the aura, power-up expiry,
// drawing, pause and death.
#include "entities/player.h"

#include "draw/particle_effect.h"
#include "draw/sprite.h"
#include "entities/physics.h"
#include "game/game.h"
#include "level/trigger.h"
#include "platform/sound.h"

namespace {

constexpr int kDeathShrinkPx = 2;           // the dead crayon's box is this much lower
constexpr float kDeathFrameShiftPx = 52.0f; // death frames are wider than walking ones
constexpr unsigned kExplosionSound = 0;

} // namespace

cPlayer::cPlayer(int entityId, int animationId) : cEntity(entityId, animationId)
{
    powerUpTimer.stop();
    createAura();
}

cPlayer::~cPlayer() = default;

void cPlayer::update()
{
    cEntity::update();
    fireTouchedTriggers();
    if (powerUp == colorRed) {
        updateAura();
    }
    expirePowerUp();
}

// A trigger fires in every frame of overlap; the exit only once every Bebo is collected. A dead
// crayon touches nothing.
void cPlayer::fireTouchedTriggers()
{
    if (dead) {
        return;
    }
    for (cTrigger* trigger = cAutoList<cTrigger>::first(); trigger; trigger = cAutoList<cTrigger>::next()) {
        if (!circlesOverlap(trigger->getSphere(), circle)) {
            continue;
        }
        if (trigger->kind != kLevelExitTrigger || gGame->allBebosCollected()) {
            if (trigger->kind == kLevelExitTrigger) gGame->exitReached = true;
            trigger->callback();
        }
    }
}

void cPlayer::expirePowerUp()
{
    if (powerUp != kNoPowerUp && powerUpTimer.remaining() <= 0.0f) {
        setPowerUp(kNoPowerUp);
    }
}

void cPlayer::pause()
{
    sprite->stopAnimation();
    idleTimer.pause();
    powerUpTimer.pause();
}

void cPlayer::resume()
{
    sprite->resumeAnimation();
    if (idleTimer.isPaused()) {
        idleTimer.resume();
    }
    if (powerUpTimer.isPaused()) {
        powerUpTimer.resume();
    }
}

void cPlayer::restartAnimation()
{
    sprite->resetAnimation();
    idleTimer.restart();
}

void cPlayer::draw()
{
    if (powerUp != colorRed) {
        cEntity::draw();
        return;
    }
    drawAuraBehind();
    cEntity::draw();
    drawAuraInFront();
}

bool cPlayer::isDead() { return dead; }

void cPlayer::setDead(bool value)
{
    if (value == dead) {
        return;
    }
    cEntity::setDead(value);
    if (!dead) {
        return;
    }
    idleTimer.stop();
    powerUpTimer.stop();
    if (gGame->lives > 0) {
        gGame->lives -= 1; // never below none left
    }
    boxH -= kDeathShrinkPx;
    // The wider death frames would stick out to the right when facing left; box and circle move along.
    if (sprite->flip) {
        setX(sprite->getX() - kDeathFrameShiftPx);
    }
    gSound->play(kExplosionSound);
}
