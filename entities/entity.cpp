// The entity's movement step, position setters, drawing and death.
#include "entities/entity.h"

#include "draw/particle_effect_manager.h"
#include "draw/sprite_pool.h"
#include "entities/player.h"
#include "game/game.h"
#include "game/play_aids.h"
#include "platform/sound.h"

// Moves an entity by its velocity each frame and derives the integer box and contact circle from
// its position, so code that moves an entity must use the setters here, not the sprite alone.
// Dying swaps the picture, shows a puff, starts a timer and plays a sound. The pool must be set
// before an entity is constructed, since the constructor takes its sprite from it.
cSpritePool* gEntitySpritePool = nullptr;

namespace {

constexpr float kFramesPerSecond = 60.0f;
constexpr float kFireSpeedFactor = 1.5f; // red power-up running speed
constexpr float kDrawLiftPx = 1.5f;      // entities are drawn this much above their physics position
constexpr unsigned kExplosionSound = 0;  // "Explode.wav", kept by the sound system from start-up

// Death puff: a one-shot shimmering burst in the dead entity's colour.
constexpr unsigned char kPuffColorJitter = 15;
constexpr unsigned char kPuffFade = 2;
constexpr int kPuffAngleMinDeg = 0;
constexpr int kPuffAngleMaxDeg = 360;
constexpr float kPuffSpeed = 4.0f; // px per update
constexpr unsigned kPuffParticles = 400;

} // namespace

float frameScale() { return gFrameTimer->elapsed() * kFramesPerSecond; }

cEntity::cEntity(int entityId, int animationId)
    : id(entityId),
      sprite(gEntitySpritePool->createSprite(animationId)),
      animIdle(animationId),
      animRun(animationId),
      animJump(animationId),
      animDeath(animationId),
      deathEffect(gGraphics->particleEffects->createEffectFromFile("particle01.png"))
{
    deathTimer.stop();
    fitBoxToSprite();
    configureDeathEffect();
}

cEntity::~cEntity() { deathTimer.stop(); }

void cEntity::fitBoxToSprite()
{
    boxX = static_cast<int>(sprite->getX());
    boxY = static_cast<int>(sprite->getY());
    boxW = static_cast<int>(sprite->getWidth());
    boxH = static_cast<int>(sprite->getHeight()) - 1;
    // The centres are worked out from the box, so its four fields must be set first. The radius is
    // a whole-number half: a width of 51 gives 25.
    refreshCircleX();
    refreshCircleY();
    circle.radius = static_cast<float>(boxW / 2);
}

void cEntity::configureDeathEffect()
{
    deathEffect->setAnimated(false);
    deathEffect->setWorldSpace(true);
    deathEffect->recolor = true;
    deathEffect->colorJitter = kPuffColorJitter;
    deathEffect->fade = kPuffFade;
    deathEffect->angleMin = kPuffAngleMinDeg;
    deathEffect->angleMax = kPuffAngleMaxDeg;
    deathEffect->initialSpeed = kPuffSpeed;
    deathEffect->limited = true;
    deathEffect->visible = false;
    deathEffect->setCount(calmedParticleCount(kPuffParticles));
}

void cEntity::refreshCircleX() { circle.centreX = static_cast<float>(boxX + boxW / 2); }

void cEntity::refreshCircleY() { circle.centreY = static_cast<float>(boxY + boxH / 2); }

float cEntity::fireFactor()
{
    const cPlayer* first = gGame ? gGame->player1 : nullptr;
    // Only player1 can get the factor; a second player with the red power-up still moves at 1.
    const bool isBurningPlayer = first && static_cast<const cEntity*>(first) == this && first->powerUp == colorRed;
    return isBurningPlayer ? kFireSpeedFactor : 1.0f;
}

void cEntity::update()
{
    const float scale = frameScale();
    velocityX += accelX * scale;
    // Velocity 1 at speed 1.5 and scale 1.0 gives 1.5 pixels, or 2.25 with the red factor.
    const float stepX = velocityX * fireFactor() * speed * scale;
    const float stepY = velocityY * speed * scale;
    moveTo(sprite->getX() + stepX, sprite->getY() + stepY);
    // The world has hard left and top edges: a step past them is taken back.
    if (sprite->getX() < 0.0f) {
        // From x 1 a step of -3 lands on -2 and goes back to 1. velocityX is kept, so the next
        // frame tries again.
        setPosition(sprite->getX() - stepX, sprite->getY());
    }
    if (sprite->getY() < 0.0f) {
        setPosition(sprite->getX(), sprite->getY() - stepY);
    }
    sprite->update();
}

void cEntity::pause() { sprite->stopAnimation(); }

void cEntity::resume() { sprite->resumeAnimation(); }

void cEntity::restartAnimation() { sprite->resetAnimation(); }

void cEntity::setPosition(float x, float y)
{
    sprite->setPosition(x, y);
    // The casts truncate: x 10.9 gives boxX 10, while the sprite is handed the full 10.9. The
    // circle follows the box, so it is refreshed afterwards.
    boxX = static_cast<int>(x);
    boxY = static_cast<int>(y);
    refreshCircleX();
    refreshCircleY();
}

void cEntity::moveTo(float x, float y) { setPosition(x, y); }

void cEntity::setX(float x)
{
    sprite->setX(x);
    boxX = static_cast<int>(x);
    refreshCircleX();
}

void cEntity::setY(float y)
{
    sprite->setY(y);
    boxY = static_cast<int>(y);
    refreshCircleY();
}

void cEntity::drawAt(float x, float y) { sprite->drawAt(x, y); }

void cEntity::draw() { sprite->drawAt(sprite->getX(), sprite->getY() - kDrawLiftPx); }

bool cEntity::isDead() { return dead; }

void cEntity::setDead(bool value)
{
    // A repeated call with the same value does nothing, so the puff, sound and timer are not
    // restarted.
    if (value == dead) {
        return;
    }
    dead = value;
    if (!dead) {
        // Reviving leaves the death picture and tint in place; a caller that wants the old look
        // must restore it.
        deathTimer.stop();
        return;
    }
    sprite->setImage(animDeath);
    sprite->resumeAnimation();
    // Must come before the grey tint, because the puff copies the sprite's current colour.
    showDeathPuff();
    sprite->setColor(kDeathTint);
    deathTimer.restart();
    gSound->play(kExplosionSound);
}

void cEntity::showDeathPuff()
{
    deathEffect->setX(circle.centreX);
    deathEffect->setY(circle.centreY);
    deathEffect->setColor(sprite->getColor());
    deathEffect->resetAnimation();
    deathEffect->visible = true;
}
