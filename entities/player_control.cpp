// The keyboard control steps of the crayons: normal, on slippery ground, and the two arena
// players. They run inside the physics step, so the velocities they set move the next frame.
#include <cmath>
#include <initializer_list>

#include "draw/sprite.h"
#include "entities/block_tool.h"
#include "entities/physics.h"
#include "entities/player.h"
#include "entities/tile_grid.h"
#include "game/game.h"
#include "level/floor.h"
#include "level/tile.h"
#include "platform/input.h"
#include "platform/key_codes.h"

namespace {

constexpr float kRunVelocity = 1.0f;           // px per frame, before speed
constexpr float kSlipperyAcceleration = 0.02f; // px per frame per frame
constexpr float kSlipperyFriction = 0.01f;
constexpr float kStopBelowVelocity = 0.1f;  // sliding slower than this stops dead
constexpr float kArenaFrictionShare = 0.5f; // of the player's acceleration
constexpr float kRefillIdleS = 1.0f;
constexpr float kSlipperyRefillIdleS = 4.0f;
constexpr int kDugTileIndex = 95;

using tKeys = std::initializer_list<unsigned char>;

const tKeys kJumpKeys = {kKeyW, kKeySpace, kKeyArrowUp};
const tKeys kLeftKeys = {kKeyA, kKeyArrowLeft};
const tKeys kRightKeys = {kKeyD, kKeyArrowRight};
const tKeys kDigKeys = {kKeyS, kKeyArrowDown};

struct cArenaKeys {
    unsigned char jump;
    unsigned char left;
    unsigned char right;
};

constexpr cArenaKeys kArenaPlayer1Keys = {kKeyW, kKeyA, kKeyD};
constexpr cArenaKeys kArenaPlayer2Keys = {kKeyArrowUp, kKeyArrowLeft, kKeyArrowRight};

bool anyDown(const cInput& input, tKeys keys)
{
    for (unsigned char key : keys) {
        if (input.isKeyDown(key)) {
            return true;
        }
    }
    return false;
}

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

void fireCheat(const cInput& input, cPlayer* p)
{
    if (input.isKeyDown(kKeyF) && input.isKeyDown(kKeyH)) {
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
    tile->setTileIndex(kDugTileIndex);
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

void controlArenaPlayer(const cInput& input, cPlayer* p, const cArenaKeys& keys)
{
    jumpControl(p, input.isKeyDown(keys.jump));
    const bool left = input.isKeyDown(keys.left);
    const bool right = input.isKeyDown(keys.right);
    if (left) {
        p->accelX = accelerationToward(p->velocityX, -1.0f, p->acceleration);
        if (gPhysics->isBlockedLeft(p)) {
            p->velocityX = 0.0f;
        }
        faceAndRun(p, true);
    }
    if (right) {
        p->accelX = accelerationToward(p->velocityX, 1.0f, p->acceleration);
        if (gPhysics->isBlockedRight(p)) {
            p->velocityX = 0.0f;
        }
        faceAndRun(p, false);
    }
    if (!left && !right) {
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
    const bool swapped = p->powerUp == colorPurple;
    jumpControl(p, anyDown(*this, kJumpKeys));
    const bool left = anyDown(*this, kLeftKeys);
    const bool right = anyDown(*this, kRightKeys);
    // The side test follows the key held, even when purple swaps the direction.
    if (left) {
        p->velocityX = swapped ? kRunVelocity : -kRunVelocity;
        p->accelX = 0.0f;
        if (gPhysics->isBlockedLeft(p)) {
            p->velocityX = 0.0f;
        }
        faceAndRun(p, true);
        p->idleTimer.restart();
    }
    if (right) {
        p->velocityX = swapped ? -kRunVelocity : kRunVelocity;
        p->accelX = 0.0f;
        if (gPhysics->isBlockedRight(p)) {
            p->velocityX = 0.0f;
        }
        faceAndRun(p, false);
        p->idleTimer.restart();
    }
    if (p->powerUp == colorBrown && anyDown(*this, kDigKeys) && onGround(p)) {
        digUnderFeet(p);
    }
    if (!left && !right) {
        p->velocityX = 0.0f;
        if (onGround(p)) {
            standIdle(p);
            if (const auto quick = gGame->stageFacts.quickRefillIdleSeconds) {
                refillWhileIdle(p, *quick);
            }
            refillWhileIdle(p, kRefillIdleS);
        }
    }
    fireCheat(*this, p);
    showJumpWhileRising(p);
}

void cInput::controlPlayerSlippery()
{
    cPlayer* p = gGame->player1;
    // Purple swaps the direction of the push, not the side test.
    const float turn = p->powerUp == colorPurple ? -1.0f : 1.0f;
    jumpControl(p, anyDown(*this, kJumpKeys));
    const bool left = anyDown(*this, kLeftKeys);
    const bool right = anyDown(*this, kRightKeys);
    if (left) {
        p->accelX = accelerationToward(p->velocityX, -turn, kSlipperyAcceleration);
        if (gPhysics->isBlockedLeft(p)) {
            p->velocityX = 0.0f;
        }
        faceAndRun(p, true);
    }
    if (right) {
        p->accelX = accelerationToward(p->velocityX, turn, kSlipperyAcceleration);
        if (gPhysics->isBlockedRight(p)) {
            p->velocityX = 0.0f;
        }
        faceAndRun(p, false);
    }
    if (!left && !right) {
        if (onGround(p)) {
            standIdle(p);
            refillWhileIdle(p, kSlipperyRefillIdleS);
        }
        applyFriction(p, kSlipperyFriction);
    }
    fireCheat(*this, p);
    showJumpWhileRising(p);
}

void cInput::controlArenaPlayers()
{
    controlArenaPlayer(*this, gGame->player1, kArenaPlayer1Keys);
    controlArenaPlayer(*this, gGame->player2, kArenaPlayer2Keys);
}
