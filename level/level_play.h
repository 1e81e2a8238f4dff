// One frame of a level state: update (pause, time-out, falls, deaths, then the world in a fixed order) and
// render (the layers back to front). Also the cursor that shows where no block can be drawn.
#pragma once

class cGame;

constexpr float kRestartAfterDeathSeconds = 4.0f;

// True in the states where the block tool, its gauge, the cursor and the wipe are left out.
bool isToolFreeLevelState(int state);

// Draws `drawCursor` over the cursor where a block cannot be drawn, or the cursor once more where one can.
void drawBlockedCursor(const cGame& game);
