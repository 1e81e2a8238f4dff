// The two-player arena: both crayons steered, the floor crumbling from both ends every five
// seconds, and the bump that trades speed through the players' masses.
#include "draw/sprite.h"
#include "entities/physics.h"
#include "entities/player.h"
#include "entities/tile_grid.h"
#include "game/game.h"
#include "level/tile.h"
#include "platform/input.h"

namespace {

constexpr float kCollapseIntervalS = 5.0f;
constexpr int kLastCollapseStep = 10; // eleven steps empty the floor
constexpr int kFloorFirstColumn = 15;
constexpr int kFloorLastColumn = 34;
constexpr int kFloorRows[] = {19, 20};

void crumble(int column)
{
    for (int row : kFloorRows) {
        if (cTile* tile = gridTile(column, row)) {
            tile->solid = false;
            tile->visible = false;
        }
    }
}

} // namespace

void cPhysics::updateArena()
{
    if (!arenaRunning) {
        arenaTimer.restart();
        arenaRunning = true;
    } else {
        collapseArena();
    }
    if (!gGame->player1->isDead() && !gGame->player2->isDead()) {
        gInput->controlArenaPlayers();
    }
    stepAll();
    bumpPlayers();
}

void cPhysics::collapseArena()
{
    if (arenaTimer.elapsed() < kCollapseIntervalS || collapseStep > kLastCollapseStep) {
        return;
    }
    crumble(kFloorFirstColumn + collapseStep);
    crumble(kFloorLastColumn - collapseStep);
    collapseStep += 1;
    arenaTimer.lap();
}

bool cPhysics::arenaMatchOver()
{
    const float bottom = static_cast<float>(gGame->levelHeight);
    if (gGame->player1->sprite->getY() <= bottom && gGame->player2->sprite->getY() <= bottom) {
        return false;
    }
    arenaRunning = false;
    collapseStep = 0;
    return true;
}

// The player further left is put flush against the other; speeds are traded through the masses.
void cPhysics::bumpPlayers() const
{
    cPlayer* one = gGame->player1;
    cPlayer* two = gGame->player2;
    if (!circlesOverlap(one->circle, two->circle)) {
        return;
    }
    if (two->sprite->getX() > one->sprite->getX()) {
        one->setX(two->sprite->getX() - two->sprite->getWidth());
    } else {
        two->setX(one->sprite->getX() - one->sprite->getWidth());
    }
    const float oneVelocity = one->velocityX;
    one->velocityX = two->velocityX * two->mass / one->mass;
    two->velocityX = oneVelocity * one->mass / two->mass;
}
