// Entity ids, creation and the per-frame walks over the level's entities.
#include "entities/entity_manager.h"

#include "draw/sprite_pool.h"
#include "entities/enemy.h"
#include "entities/player.h"
#include "game/game.h"

cEntityManager::cEntityManager(cSpritePool* pool) : spritePool(pool)
{
    if (!gEntitySpritePool) {
        gEntitySpritePool = pool;
    }
}

cEntityManager::~cEntityManager()
{
    clear();
    // The pool outlives no start-up: a later manager publishes its own.
    if (gEntitySpritePool == spritePool) {
        gEntitySpritePool = nullptr;
    }
}

cPlayer* cEntityManager::createPlayer(int animationId)
{
    const int id = nextId();
    auto* player = new cPlayer(id, animationId);
    entities[id] = player;
    player->animIdle = player->animRun = player->animJump = player->animDeath = animationId;
    return player;
}

cEnemy* cEntityManager::createEnemy(int animationId)
{
    const int id = nextId();
    auto* enemy = new cEnemy(id, animationId);
    entities[id] = enemy;
    return enemy;
}

void cEntityManager::updateAll()
{
    for (auto& [id, entity] : entities) {
        entity->update();
    }
}

void cEntityManager::pauseAll()
{
    for (auto& [id, entity] : entities) {
        entity->pause();
    }
}

void cEntityManager::resumeAll()
{
    for (auto& [id, entity] : entities) {
        entity->resume();
    }
}

void cEntityManager::drawAll()
{
    for (auto& [id, entity] : entities) {
        entity->draw();
    }
}

void cEntityManager::clear()
{
    cAutoList<cEntity>::deleteAll();
    entities.clear();
    spritePool->clear();
    // The game's player pointers would dangle until the next level creates its players.
    if (gGame) {
        gGame->player1 = nullptr;
        gGame->player2 = nullptr;
    }
}
