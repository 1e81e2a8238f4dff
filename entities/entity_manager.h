// Owns the running level's entities under ids in creation order, and drives their per-frame
// update, pause, resume and draw.
#pragma once

#include <map>

class cSpritePool;
class cEntity;
class cPlayer;
class cEnemy;

class cEntityManager {
public:
    explicit cEntityManager(cSpritePool* pool);
    ~cEntityManager();
    cEntityManager(const cEntityManager&) = delete;
    cEntityManager& operator=(const cEntityManager&) = delete;

    cPlayer* createPlayer(int animationId);
    cEnemy* createEnemy(int animationId);

    void updateAll();
    void pauseAll();
    void resumeAll();
    void drawAll();
    // Destroys every entity, then every pooled sprite but the placeholder; ids restart at 0.
    void clear();

    std::size_t count() const { return entities.size(); }

private:
    int nextId() const { return static_cast<int>(entities.size()); }

    cSpritePool* spritePool;
    std::map<int, cEntity*> entities;
};
