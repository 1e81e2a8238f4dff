// Headless game with a small level built in code: tiles are laid by hand, the crayon is created
// through the entity manager, keys and the mouse are set directly, and each step runs one frame
// of movement and physics on the virtual clock, as level play does.
#pragma once

#include <initializer_list>

#include "tests/support/headless_game.h"

class cPlayer;
class cTile;

constexpr int kTestLevelColumns = 40;
constexpr int kTestLevelRows = 30;

class GameplayTest : public HeadlessGame {
protected:
    void SetUp() override;

    // A solid, visible level tile.
    cTile& wall(int column, int row);
    void wallRow(int firstColumn, int lastColumn, int row);
    void wallColumn(int column, int firstRow, int lastRow);
    cTile& tile(int column, int row);

    // The game's player1: a 48 x 96 crayon with speed 5 at (x, y).
    cPlayer* makePlayer(float x, float y);
    cPlayer* makeArenaPlayer(float x, float y, int arenaClass);

    void holdKeys(std::initializer_list<unsigned char> keys);
    void releaseKeys();
    void holdMouseButton(bool down);
    void moveCursor(int x, int y);

    // One frame: 1/60 s passes, entities move, the physics step runs.
    void step(int frames = 1);
    // Lets time pass without running frames (timers only).
    void wait(double seconds);
};
