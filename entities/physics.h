// The rule book of a running level, once per frame after the movement step: keyboard control,
// gravity, push-out from solid tiles, enemy and Bebo contacts; in the two-player arena the
// crumbling floor and the bump. Works in whole 32-pixel tiles and whole pixels.
#pragma once

#include "app/timer.h"
#include "entities/entity.h"

class cTile;

// Integer rectangle in world pixels.
struct cBox {
    int x;
    int y;
    int w;
    int h;
};

// Touching circles do not overlap; centres and radius sum are truncated first.
bool circlesOverlap(const cCircle& a, const cCircle& b);
// Not symmetric: vertically b's top edge must lie inside a's height, a's top excluded.
bool boxesOverlap(const cBox& a, const cBox& b);

class cPhysics {
public:
    cPhysics();

    void update();

    bool isOnGround(const cEntity* e) const;
    bool isBlockedLeft(const cEntity* e) const;
    bool isBlockedRight(const cEntity* e) const;
    bool isBumpingHead(const cEntity* e) const;
    void jump(cEntity* e) const;
    void resolveTiles(cEntity* e);
    // True when some entity's box meets the rectangle (x, y, w, h).
    bool boxTouchesEntity(int x, int y, int w, int h) const;
    // The arena match ends when a player falls below the level; the collapse clock is reset.
    bool arenaMatchOver();

    bool slippery = false;               // the player's last landing found slippery ground
    bool arenaRunning = false;           // the arena's collapse clock has been started
    cTimer arenaTimer{eTimeBase::world}; // time since the last collapse step
    int collapseStep = 0;                // floor columns lost on each side of the arena

private:
    void updateArena();
    void updateLevel();
    void controlStep();
    void stepAll();
    void applyRiseGravity(cEntity* e) const;
    void applyFallGravity(cEntity* e) const;
    void landOn(cEntity* e, const cTile& ground);
    void pushOutLeftWallWhileRising(cEntity* e);
    void playerVsEnemies() const;
    void playerVsCollectibles() const;
    void collapseArena();
    void bumpPlayers() const;
};

extern cPhysics* gPhysics;
