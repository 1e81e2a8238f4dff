// The physics frame: control, gravity and tile push-out for every entity, then the contacts;
// the integer overlap tests shared with triggers and the block tool.
#include "entities/physics.h"

#include "draw/sprite.h"
#include "entities/player.h"
#include "game/game.h"
#include "platform/input.h"
#include "platform/sound.h"

// Runs one frame of the game's rules: in a level the player's control comes first, then rise, fall
// and tile push-out entity by entity, and last the contacts, which so see the pushed-out
// positions. Arena stages go through updateArena but share stepAll. The jumping flag links the
// steps: jump sets it, applyRiseGravity clears it and applyFallGravity reads it.
cPhysics* gPhysics = nullptr;

namespace {

constexpr float kJumpVelocity = -3.0f;     // px per frame, before speed
constexpr float kHighJumpVelocity = -5.5f; // green power-up and arena class 1
constexpr float kRiseDeceleration = 0.08f; // px per frame per frame, while rising
constexpr float kHighRiseDeceleration = 0.25f;
constexpr float kGravity = 0.08f;         // px per frame per frame
constexpr float kTerminalVelocity = 4.0f; // gravity stops adding at this fall speed
constexpr float kGlideVelocity = 0.4f;    // yellow power-up fall speed
constexpr int kHighJumpArenaClass = 1;

bool inArena() { return gGame->stageFacts.arenaRules; }

bool isPlayerWith(const cEntity* e, tColor powerUp)
{
    const cPlayer* player = gGame->player1;
    return player && static_cast<const cEntity*>(player) == e && player->powerUp == powerUp;
}

bool hasHighJump(const cEntity* e)
{
    return inArena() ? e->arenaClass == kHighJumpArenaClass : isPlayerWith(e, colorGreen);
}

} // namespace

bool circlesOverlap(const cCircle& a, const cCircle& b)
{
    const int dx = static_cast<int>(a.centreX - b.centreX);
    const int dy = static_cast<int>(a.centreY - b.centreY);
    // Squares are compared, so no root is needed: a radius sum of 6 with offsets 3 and 4 gives 36
    // > 25, an overlap.
    const int radii = static_cast<int>(a.radius + b.radius);
    return radii * radii > dx * dx + dy * dy;
}

bool boxesOverlap(const cBox& a, const cBox& b)
{
    const bool horizontal = b.x >= a.x ? a.x + a.w >= b.x : b.x + b.w >= a.x;
    // With a.y 100 and a.h 31, b.y counts from 101 to 131. Sideways, touching edges count too.
    const bool vertical = a.y < b.y && b.y <= a.y + a.h;
    return horizontal && vertical;
}

cPhysics::cPhysics() { arenaTimer.stop(); }

void cPhysics::update()
{
    if (inArena()) {
        updateArena();
    } else {
        updateLevel();
    }
}

void cPhysics::updateLevel()
{
    controlStep();
    stepAll();
    playerVsEnemies();
    playerVsCollectibles();
}

void cPhysics::controlStep()
{
    cPlayer* player = gGame->player1;
    if (!player) {
        return;
    }
    if (!player->isDead()) {
        slippery ? gInput->controlPlayerSlippery() : gInput->controlPlayer();
    } else if (isOnGround(player)) {
        player->speed = 0.0f; // a dead player that has landed stops sliding
    }
}

void cPhysics::stepAll()
{
    for (cEntity* e = cAutoList<cEntity>::first(); e; e = cAutoList<cEntity>::next()) {
        // Must run before applyFallGravity, which picks its branch by the jumping flag this call
        // may clear.
        applyRiseGravity(e);
        applyFallGravity(e);
        resolveTiles(e);
    }
}

void cPhysics::jump(cEntity* e) const
{
    e->velocityY = hasHighJump(e) ? kHighJumpVelocity : kJumpVelocity;
    gSound->play(gGame->jumpSound);
    e->jumping = true;
}

void cPhysics::applyRiseGravity(cEntity* e) const
{
    if (e->velocityY > 0.0f || !e->jumping) {
        e->jumping = false;
        return;
    }
    // applyFallGravity adds another 0.08 in the same frame, so a normal jump gains 0.16 per frame
    // and turns from -3.0 to falling after 19 frames if nothing stops it.
    e->velocityY += hasHighJump(e) ? kHighRiseDeceleration : kRiseDeceleration;
}

void cPhysics::applyFallGravity(cEntity* e) const
{
    if (!e->jumping && e->velocityY < kTerminalVelocity && !isOnGround(e)) {
        if (isPlayerWith(e, colorYellow)) {
            // Set rather than added to, so the glide keeps one steady speed.
            e->velocityY = kGlideVelocity;
            e->sprite->setImage(e->animJump);
        } else {
            e->velocityY += kGravity;
        }
        return;
    }
    // Reached while rising and while standing. The limit is tested before adding, so 3.97 becomes
    // 4.05 and then stays.
    if (e->velocityY < kTerminalVelocity) {
        e->velocityY += kGravity;
    }
}

bool cPhysics::boxTouchesEntity(int x, int y, int w, int h) const
{
    const cBox area{x, y, w, h};
    for (cEntity* e = cAutoList<cEntity>::first(); e; e = cAutoList<cEntity>::next()) {
        // The entity goes first because the test is not symmetric: the area's top must lie below
        // the entity's top. A box of height 0, such as the tape spider's, never matches.
        if (boxesOverlap(cBox{e->boxX, e->boxY, e->boxW, e->boxH}, area)) {
            return true;
        }
    }
    return false;
}
