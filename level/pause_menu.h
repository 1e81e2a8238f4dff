// The pause overlay: three buttons over a translucent layer, the "PAUSE" title and the stage number.
#pragma once

class cGame;

constexpr unsigned kPauseTitleFont = 3; // see the font numbering in level/hud.h

// Draws the pause screen over the level, ending with the cursor.
void drawPauseScreen(const cGame& game);
