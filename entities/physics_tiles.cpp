// Tile tests and the push-out of an entity from solid tiles. Columns and rows come from the
// sprite's float position; the box supplies whole-pixel edges.
#include <cmath>

#include "draw/sprite.h"
#include "entities/block_tool.h"
#include "entities/physics.h"
#include "entities/player.h"
#include "entities/tile_grid.h"
#include "game/game.h"
#include "level/tile.h"

namespace {

constexpr int kHeadBoxInsetPx = 5;      // the head test ignores the box's first pixels
constexpr float kBelowCeilingPx = 3.0f; // a bumped head is put this far below the tile top
constexpr float kRightOfWallPx = 34.0f; // a left wall push leaves two pixels of gap

// The tile rows and columns an entity occupies, from its sprite.
struct cSpan {
    int leftCol;
    int rightCol;
    int headRow;
    int footRow;
};

cSpan spanOf(const cEntity* e)
{
    const float left = e->sprite->getX();
    const float top = e->sprite->getY();
    return cSpan{tileOf(left), tileOf(left + e->sprite->getWidth()), tileOf(top), tileOf(top + e->sprite->getHeight())};
}

cBox boxOf(const cTile& tile) { return cBox{tile.ix, tile.iy, tile.width, tile.height}; }

bool solidAndOverlapping(const cBox& a, int column, int row)
{
    const cTile* tile = gridTile(column, row);
    return tile && tile->solid && boxesOverlap(a, boxOf(*tile));
}

// The column of the left wall push: floor(x / 32), but 1 left of the world.
int leftWallColumn(const cEntity* e)
{
    const float column = std::floor(e->sprite->getX() * kTilesPerPixel);
    return column < 0.0f ? 1 : static_cast<int>(column);
}

bool landingIsJudged(const cEntity* e)
{
    const bool isPlayer = static_cast<const cEntity*>(gGame->player1) == e;
    const eIcyGround icy = gGame->stageFacts.icyGround;
    return icy == eIcyGround::everyone || (isPlayer && icy == eIcyGround::playerOnly);
}

} // namespace

bool cPhysics::isOnGround(const cEntity* e) const
{
    const cSpan s = spanOf(e);
    const cTile* foot = gridTile(s.leftCol, s.footRow);
    if (!foot || e->velocityY < 0.0f) {
        return false;
    }
    const bool floorBelow = foot->solid || solidAt(s.leftCol + 1, s.footRow);
    const bool footRowInsideBox = e->boxY < foot->iy && foot->iy < e->boxY + e->boxH;
    const bool notInsideWall = solidAt(s.leftCol + 1, s.footRow - 1) || !solidAt(s.leftCol, s.footRow - 1);
    return floorBelow && footRowInsideBox && notInsideWall;
}

bool cPhysics::isBlockedLeft(const cEntity* e) const
{
    const cSpan s = spanOf(e);
    const cTile* side = gridTile(s.leftCol, s.footRow - 1);
    if (!side) {
        return false;
    }
    const int nextX = e->boxX + static_cast<int>(e->velocityX);
    const bool wall = side->solid || solidAt(s.leftCol, s.footRow - 2);
    return wall && side->ix < nextX && nextX < side->ix + side->width;
}

bool cPhysics::isBlockedRight(const cEntity* e) const
{
    const cSpan s = spanOf(e);
    const cTile* foot = gridTile(s.rightCol, s.footRow);
    if (!foot) {
        return false;
    }
    const int nextX = e->boxX + static_cast<int>(e->velocityX);
    const bool wall = solidAt(s.rightCol, s.footRow - 1) || solidAt(s.rightCol, s.footRow - 2);
    return wall && nextX < foot->ix && foot->ix < nextX + e->boxW;
}

bool cPhysics::isBumpingHead(const cEntity* e) const
{
    if (e->velocityY >= 0.0f) {
        return false;
    }
    const cSpan s = spanOf(e);
    const cBox head{e->boxX + kHeadBoxInsetPx, e->boxY, e->boxW, e->boxH};
    return solidAndOverlapping(head, s.leftCol, s.headRow + 1) ||
           solidAndOverlapping(head, s.leftCol + 1, s.headRow + 1);
}

void cPhysics::resolveTiles(cEntity* e)
{
    const bool head = isBumpingHead(e);
    const bool ground = isOnGround(e);
    const bool left = isBlockedLeft(e);
    const bool right = isBlockedRight(e);

    if (head && !left) {
        const cTile* ceiling = gridTile(spanOf(e).leftCol, spanOf(e).headRow + 1);
        e->velocityY = 0.0f;
        e->jumping = false;
        e->setY(ceiling->y + kBelowCeilingPx);
    }
    if (ground) {
        const cSpan s = spanOf(e);
        if (const cTile* floor = gridTile(s.leftCol, s.footRow)) {
            landOn(e, *floor);
        }
    }
    if (right && !head) {
        const cSpan s = spanOf(e);
        if (const cTile* wall = gridTile(s.rightCol, s.headRow)) {
            e->velocityX = 0.0f;
            e->setX(wall->x - static_cast<float>(e->boxW));
        }
    }
    if (left && !head) {
        if (const cTile* wall = gridTile(leftWallColumn(e), spanOf(e).headRow)) {
            e->velocityX = 0.0f;
            e->setX(wall->x + kRightOfWallPx);
        }
    }
    if (left && head) {
        pushOutLeftWallWhileRising(e);
    }
}

// The box reaches one pixel into the row it stands on. On icy ground the landing also
// decides whether the ground is slippery: everywhere but on drawn blocks.
void cPhysics::landOn(cEntity* e, const cTile& ground)
{
    e->velocityY = 0.0f;
    e->jumping = false;
    e->setY(ground.y - static_cast<float>(e->boxH) + 1.0f);
    if (landingIsJudged(e)) {
        slippery = ground.tileIndex != kDrawnBlockIndex;
    } else if (gGame->stageFacts.icyGround == eIcyGround::none) {
        slippery = false;
    }
}

void cPhysics::pushOutLeftWallWhileRising(cEntity* e)
{
    const int column = leftWallColumn(e);
    const int headRow = spanOf(e).headRow;
    const bool ceilingNearby = solidAt(column + 1, headRow + 1) || solidAt(column + 2, headRow + 1) ||
                               (column > 0 && solidAt(column - 1, headRow - 1));
    if (solidAt(column, headRow + 1) && ceilingNearby) {
        e->velocityY = 0.0f;
        e->jumping = false;
        e->setY(gridTile(column, headRow + 1)->y + kBelowCeilingPx);
    }
    if (const cTile* wall = gridTile(column, headRow); wall && wall->solid) {
        e->velocityX = 0.0f;
        e->setX(wall->x + kRightOfWallPx);
    }
}
