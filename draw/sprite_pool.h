// Keyed store of sprites for the entities; sprite 0 is a placeholder that is never handed out. Pointers stay valid
// until clear() removes their sprite.
#pragma once

#include <map>

#include "draw/sprite.h"

class cSpritePool {
public:
    cSpritePool();
    cSpritePool(const cSpritePool&) = delete;
    cSpritePool& operator=(const cSpritePool&) = delete;

    cSprite* createSprite(int animationId);
    void clear();
    std::size_t count() const { return sprites.size(); }

private:
    void addPlaceholder();

    std::map<unsigned, cSprite> sprites;
};
