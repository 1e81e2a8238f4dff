// The one way the stage set-ups create enemies: a kind number and a point.
#pragma once

class cEnemy;
class cEntityManager;

enum eEnemyKind {
    kEnemyPen = 0, // 1, 2 and 3 are pens too
    kEnemyTapeSpider = 7,
    kEnemyChalk = 8,
    kEnemyPlane = 9,
};

// Creates an enemy of `kind` at (x, y) in `entities`; null, creating nothing, for a kind without a behaviour.
cEnemy* spawnEnemy(int kind, cEntityManager& entities, float x, float y);
