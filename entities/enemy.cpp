// Enemy: movement step, then the behaviour.
#include "entities/enemy.h"

#include "entities/behaviors.h"

cEnemy::cEnemy(int entityId, int animationId) : cEntity(entityId, animationId) { harmful = true; }

cEnemy::~cEnemy() { delete behavior; }

void cEnemy::update()
{
    cEntity::update();
    if (behavior) behavior->update();
}
