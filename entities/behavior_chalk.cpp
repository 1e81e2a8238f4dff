// Chalk states: 0 hanging, 1 dropping, 2 resting on the ground, 3 climbing.
#include "entities/behavior_chalk.h"

#include "draw/sprite.h"
#include "entities/enemy.h"
#include "platform/textures.h"

namespace {

// Moves the owning enemy up and down in an endless cycle of four states. Each update runs the
// method of the current state, which sets the owner's velocity or speed and decides when the next
// state begins. Hanging and resting share one timer, so it is restarted on entry to either.
constexpr int kFrameSizePx = 100;
constexpr float kHangSeconds = 3.0f;
constexpr float kRestSeconds = 2.0f;
constexpr float kDropSpeed = 8.0f;  // speed factor while falling
constexpr float kClimbSpeed = 3.0f; // speed factor while climbing

enum eChalkState { kHanging = 0, kDropping = 1, kResting = 2, kClimbing = 3 };

} // namespace

cGreyChalk::cGreyChalk()
{
    const unsigned sheet = gTextures->loadTexture("chalk_sprite_sheet.png");
    stillAnimation = cutAnimation(sheet, kFrameSizePx, kFrameSizePx, {1, 10, 0, 0, -1});
    anim = stillAnimation;
    timer.restart();
}

void cGreyChalk::update()
{
    switch (state) {
    case kHanging: hang(); break;
    case kDropping: drop(); break;
    case kResting: rest(); break;
    case kClimbing: climb(); break;
    default: break;
    }
}

void cGreyChalk::hang()
{
    owner->velocityX = 0.0f;
    owner->velocityY = 0.0f;
    if (timer.elapsed() < kHangSeconds) return;
    state = kDropping;
    owner->speed = kDropSpeed;
    // Taken just before the fall, since climb() needs it to know where to stop.
    homeY = owner->sprite->y;
}

void cGreyChalk::drop()
{
    owner->velocityX = 0.0f;
    owner->velocityY = 1.0f;
    if (!onGround()) return;
    state = kResting;
    owner->velocityY = 0.0f;
    timer.restart();
}

void cGreyChalk::rest()
{
    if (timer.elapsed() < kRestSeconds) return;
    state = kClimbing;
    owner->speed = kClimbSpeed;
}

void cGreyChalk::climb()
{
    owner->velocityX = 0.0f;
    owner->velocityY = -1.0f;
    // Screen y grows downwards, so a larger y means the chalk is still below its place.
    if (owner->sprite->y > homeY) return;
    // The last climbing step may overshoot; setting the exact height keeps the chalk from drifting
    // over many cycles.
    owner->setY(homeY);
    state = kHanging;
    timer.restart();
    owner->velocityY = 0.0f;
    owner->speed = 0.0f;
}
