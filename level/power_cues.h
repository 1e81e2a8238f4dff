// Colour-blind cues: each power-up colour also has a shape (red a flame, green an up-arrow, brown a spade, black a
// ring), drawn on its pick-up, in the HUD while the crayon has that power and as a small mark over the crayon.
// Off by default; the Assists screen switches them.
#pragma once

#include "platform/colors.h"

class cGame;

// The cell of "power_cues.png" that holds the colour's shape, or -1 for a colour without one.
int powerCueIndex(tColor colour);

// Loads the shapes for the level being loaded when the cues are on; the level load has released the last ones.
void loadPowerCues();
// Each pick-up's shape over the foot of its fountain, and the mark over the powered crayon.
void drawPowerCuesInLevel(const cGame& game);
// The shape of the crayon's power in the HUD strip.
void drawPowerCueInHud(const cGame& game);
