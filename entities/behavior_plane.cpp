// Plane states: 0 flying, 1 turning.
#include "entities/behavior_plane.h"

#include "draw/sprite.h"
#include "entities/enemy.h"
#include "platform/textures.h"

namespace {

// Flies the owning enemy back and forth between walls. fly() moves the sprite directly through
// setX() instead of setting a velocity; on contact the plane stays put until its turn animation
// ends, then finishTurn() turns it around and flight resumes.
constexpr int kFrameWidthPx = 100;
constexpr int kFrameHeightPx = 60;
constexpr float kFlightStepPx = 4.0f; // per frame, deliberately not scaled by the frame time

enum ePlaneState { kFlying = 0, kTurning = 1 };

} // namespace

cGreyPlane::cGreyPlane()
{
    const unsigned sheet = gTextures->loadTexture("plane_sprite_sheet.png");
    flyAnimation = cutAnimation(sheet, kFrameWidthPx, kFrameHeightPx, {8, 100, 0, 0, -1});
    turnAnimation = cutAnimation(sheet, kFrameWidthPx, kFrameHeightPx, {3, 80, 0, 60, 0});
    anim = flyAnimation;
}

void cGreyPlane::update()
{
    if (state == kFlying)
        fly();
    else if (state == kTurning)
        finishTurn();
}

void cGreyPlane::fly()
{
    const float step = facing == kFacingRight ? kFlightStepPx : -kFlightStepPx;
    // Moves before testing the walls, so after a turn the plane is already 4 px further on when
    // both sides are tested again.
    owner->setX(owner->sprite->x + step);
    if (blockedLeft() || blockedRight()) {
        state = kTurning;
        setAnimation(turnAnimation);
    }
}

void cGreyPlane::finishTurn()
{
    if (!animationFinished()) return;
    setAnimation(flyAnimation);
    state = kFlying;
    turnAround();
}
