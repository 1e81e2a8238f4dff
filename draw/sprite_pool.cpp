// Sprite pool: ids are the current number of sprites, so they restart at 1 after clear().
#include "draw/sprite_pool.h"

cSpritePool::cSpritePool() { addPlaceholder(); }

void cSpritePool::addPlaceholder() { sprites.emplace(0u, cSprite(0, 0)); }

cSprite* cSpritePool::createSprite(int animationId)
{
    const unsigned id = static_cast<unsigned>(sprites.size());
    return &sprites.emplace(id, cSprite(static_cast<int>(id), animationId)).first->second;
}

void cSpritePool::clear()
{
    sprites.clear();
    addPlaceholder();
}
