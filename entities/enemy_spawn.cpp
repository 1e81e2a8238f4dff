// Enemy kinds and where each is placed relative to the given point.
#include "entities/enemy_spawn.h"

#include "entities/behavior_chalk.h"
#include "entities/behavior_pen.h"
#include "entities/behavior_plane.h"
#include "entities/behavior_tape_spider.h"
#include "entities/enemy.h"
#include "entities/entity_manager.h"

namespace {

constexpr float kPenWalkVelocity = 1.0f;
constexpr float kPenSpeed = 1.5f; // pixels per frame at velocity 1

struct cKindPlacement {
    int kind;
    float offsetX; // the point is this far right and below the sprite's top-left corner
    float offsetY;
};

// clang-format off
constexpr cKindPlacement kPlacements[] = {
    // kind              offsetX  offsetY
    {kEnemyTapeSpider,   40.0f,   350.0f}, // the point is the swing's pivot
    {kEnemyChalk,        50.0f,   50.0f},
    {kEnemyPlane,        50.0f,   30.0f},
};
// clang-format on

bool isPen(int kind) { return kind >= kEnemyPen && kind <= 3; }

cBehaviors* newBehavior(int kind)
{
    if (isPen(kind)) return new cBlackPen();
    switch (kind) {
    case kEnemyTapeSpider: return new cGreyTapeSpider();
    case kEnemyChalk: return new cGreyChalk();
    case kEnemyPlane: return new cGreyPlane();
    default: return nullptr;
    }
}

const cKindPlacement* placementOf(int kind)
{
    for (const cKindPlacement& placement : kPlacements)
        if (placement.kind == kind) return &placement;
    return nullptr;
}

} // namespace

cEnemy* spawnEnemy(int kind, cEntityManager& entities, float x, float y)
{
    cBehaviors* behavior = newBehavior(kind);
    if (!behavior) return nullptr;
    cEnemy* enemy = entities.createEnemy(behavior->anim);
    enemy->behavior = behavior;
    if (isPen(kind)) {
        behavior->attach(enemy);
        enemy->setPosition(x, y);
        enemy->velocityX = kPenWalkVelocity;
        enemy->speed = kPenSpeed;
        return enemy;
    }
    const cKindPlacement* placement = placementOf(kind);
    enemy->setPosition(x - placement->offsetX, y - placement->offsetY);
    behavior->attach(enemy);
    return enemy;
}
