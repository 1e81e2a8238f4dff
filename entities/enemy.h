// An enemy: an entity that kills the player on contact and whose movement a behaviour decides.
// The enemy owns its behaviour; the behaviour runs every frame after the movement step, also when dead.
#pragma once

#include "entities/auto_list.h"
#include "entities/entity.h"

class cBehaviors;

class cEnemy : public cEntity, public cAutoList<cEnemy> {
public:
    cEnemy(int entityId, int animationId);
    ~cEnemy() override;

    void update() override;

    cBehaviors* behavior = nullptr; // owned; null until spawnEnemy attaches one
};
