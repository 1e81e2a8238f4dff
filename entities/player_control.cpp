// The control steps of the crayons: normal, on slippery ground, and the two arena players. They read the
// players' actions, never the devices, and run inside the physics step, so the velocities they set move
// the next frame.
#include <cmath>

#include "draw/sprite.h"
#include "entities/block_tool.h"
#include "entities/physics.h"
#include "entities/player.h"
#include "entities/tile_grid.h"
#include "game/game.h"
#include "level/floor.h"
#include "level/tile.h"
#include "platform/input.h"

namespace {

constexpr float kRunVelocity = 1.0f;           // px per frame, before speed
constexpr float kSlipperyAcceleration = 0.02f; // px per frame per frame
constexpr float kSlipperyFriction = 0.01f;
constexpr float kStopBelowVelocity = 0.1f;  // sliding slower than this stops dead
constexpr float kArenaFrictionShare = 0.5f; // of the player's acceleration
constexpr float kRefillIdleS = 1.0f;
constexpr float kSlipperyRefillIdleS = 4.0f;

bool onGround(const cPlayer* p) { return gPhysics->isOnGround(p); }

// A jump needs the jump keys released since the last one.
void jumpControl(cPlayer* p, bool jumpKeyDown)
{
    if (jumpKeyDown && onGround(p) && !p->jumpHeld) {
        gPhysics->jump(p);
        p->jumpHeld = true;
        p->restartAnimation();
    }
    if (!jumpKeyDown) {
        p->jumpHeld = false;
    }
}

// Facing, the run animation on the ground and the animation running again.
void faceAndRun(cPlayer* p, bool facingLeft)
{
    p->sprite->flip = facingLeft;
    if (onGround(p)) {
        p->sprite->setImage(p->animRun);
    }
    p->resume();
}

void standIdle(cPlayer* p)
{
    p->sprite->setImage(p->animIdle);
    p->resume();
}

void showJumpWhileRising(cPlayer* p)
{
    if (p->jumping) {
        p->sprite->setImage(p->animJump);
    }
}

void fireShortcut(const cInput& input, cPlayer* p)
{
    if (input.isActionDown(eAction::fire)) {
        p->setPowerUp(colorRed);
    }
}

// Eases velocityX toward 0 by the given deceleration; below the threshold it stops dead.
void applyFriction(cPlayer* p, float deceleration)
{
    if (p->velocityX < -kStopBelowVelocity) {
        p->accelX = deceleration;
    } else if (p->velocityX > kStopBelowVelocity) {
        p->accelX = -deceleration;
    } else {
        p->accelX = 0.0f;
        p->velocityX = 0.0f;
    }
}

// Speeds up toward +-1 px per frame in the given direction (-1 left, +1 right).
float accelerationToward(float velocityX, float direction, float acceleration)
{
    const bool belowTopSpeed = direction < 0.0f ? velocityX > -kRunVelocity : velocityX < kRunVelocity;
    return belowTopSpeed ? direction * acceleration : 0.0f;
}

bool isFloorPiece(const cTile* tile) { return tile && tile->tileIndex == kFloorPieceTileIndex; }

void dig(cTile* tile)
{
    tile->solid = false;
    tile->visible = false;
    tile->setTileIndex(kDrawnBlockIndex); // an open spot the crayon may draw into again
}

// Removes the floor pieces under the feet: both feet, else the right foot, else the middle.
void digUnderFeet(const cPlayer* p)
{
    const float x = p->sprite->getX();
    const float width = p->sprite->getWidth();
    const int row = static_cast<int>(std::floor((p->sprite->getY() + p->sprite->getHeight()) * kTilesPerPixel));
    auto columnOf = [](float px) { return static_cast<int>(std::floor(px * kTilesPerPixel)); };
    cTile* leftFoot = gridTile(columnOf(x), row);
    cTile* rightFoot = gridTile(columnOf(x + width), row);
    cTile* middle = gridTile(columnOf(x + width * 0.5f), row);
    if (isFloorPiece(leftFoot)) {
        dig(leftFoot);
        if (isFloorPiece(rightFoot)) {
            dig(rightFoot);
        }
    } else if (isFloorPiece(rightFoot)) {
        dig(rightFoot);
    } else if (isFloorPiece(middle)) {
        dig(middle);
    }
}

void refillWhileIdle(const cPlayer* p, float idleSeconds)
{
    if (p->idleTimer.elapsed() > idleSeconds) {
        gGame->blockTool->refill();
    }
}

struct cSteering {
    bool left;
    bool right;
};

cSteering steering(const cInput& input, eSeat seat)
{
    return {input.isActionDown(eAction::left, seat), input.isActionDown(eAction::right, seat)};
}

// Each held direction pushes (-1 left, +1 right; right last, so it wins), stops against a wall on that side
// (the side follows the direction held, even when purple turns the push round), faces and runs. False when
// neither is held.
template <class Push>
bool steer(cPlayer* p, cSteering held, Push push)
{
    if (held.left) {
        push(-1.0f);
        if (gPhysics->isBlockedLeft(p)) {
            p->velocityX = 0.0f;
        }
        faceAndRun(p, true);
    }
    if (held.right) {
        push(1.0f);
        if (gPhysics->isBlockedRight(p)) {
            p->velocityX = 0.0f;
        }
        faceAndRun(p, false);
    }
    return held.left || held.right;
}

void controlArenaPlayer(const cInput& input, cPlayer* p, eSeat seat)
{
    jumpControl(p, input.isActionDown(eAction::jump, seat));
    const bool moving = steer(p, steering(input, seat), [p](float direction) {
        p->accelX = accelerationToward(p->velocityX, direction, p->acceleration);
    });
    if (!moving) {
        if (onGround(p)) {
            standIdle(p);
        }
        applyFriction(p, p->acceleration * kArenaFrictionShare);
    }
    showJumpWhileRising(p);
}

} // namespace

void cInput::controlPlayer()
{
    cPlayer* p = gGame->player1;
    const float turn = p->powerUp == colorPurple ? -1.0f : 1.0f;
    jumpControl(p, isActionDown(eAction::jump));
    const bool moving = steer(p, steering(*this, eSeat::player), [p, turn](float direction) {
        p->velocityX = direction * turn * kRunVelocity;
        p->accelX = 0.0f;
    });
    if (moving) {
        p->idleTimer.restart();
    }
    if (p->powerUp == colorBrown && isActionDown(eAction::dig) && onGround(p)) {
        digUnderFeet(p);
    }
    if (!moving) {
        p->velocityX = 0.0f;
        if (onGround(p)) {
            standIdle(p);
            if (const auto quick = gGame->stageFacts.quickRefillIdleSeconds) {
                refillWhileIdle(p, *quick);
            }
            refillWhileIdle(p, kRefillIdleS);
        }
    }
    fireShortcut(*this, p);
    showJumpWhileRising(p);
}

void cInput::controlPlayerSlippery()
{
    cPlayer* p = gGame->player1;
    // Purple turns the push round, not the side test.
    const float turn = p->powerUp == colorPurple ? -1.0f : 1.0f;
    jumpControl(p, isActionDown(eAction::jump));
    const bool moving = steer(p, steering(*this, eSeat::player), [p, turn](float direction) {
        p->accelX = accelerationToward(p->velocityX, direction * turn, kSlipperyAcceleration);
    });
    if (!moving) {
        if (onGround(p)) {
            standIdle(p);
            refillWhileIdle(p, kSlipperyRefillIdleS);
        }
        applyFriction(p, kSlipperyFriction);
    }
    fireShortcut(*this, p);
    showJumpWhileRising(p);
}

void cInput::controlArenaPlayers()
{
    controlArenaPlayer(*this, gGame->player1, eSeat::arenaLeft);
    controlArenaPlayer(*this, gGame->player2, eSeat::arenaRight);
}
