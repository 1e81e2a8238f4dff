// One frame of a level state: update (pause, time-out, falls, deaths, then the world in a fixed order) and
// render (the layers back to front). Also the cursor that shows where no block can be drawn.
#pragma once

class cGame;

constexpr float kRestartAfterDeathSeconds = 4.0f;

class cTile;

enum eCursorLook {
    kCursorFree,      // the plain cursor
    kCursorFreeAgain, // a faded block: the cursor is drawn once more
    kCursorRefused,   // `drawCursor` over the cursor: no block can be drawn here
};

// How the cursor looks over `tile`.
eCursorLook cursorLook(const cTile& tile, bool blocksLeft, bool entityInTile);

// Draws `drawCursor` over the cursor where a block cannot be drawn, or the cursor once more where one can.
void drawBlockedCursor(const cGame& game);
