// What the pads do: each stands in for part of the keyboard and the mouse, so the game's controls and the
// tests see one kind of input. Pad 1 holds player 1's arena keys (A/D run, W jumps, S digs), pad 2 player
// 2's (LEFT/RIGHT, UP, DOWN); one player alone plays with either. On both, Start is ESCAPE (pause), Back is
// RETURN (leave the practice stage), the right stick moves the cursor and the right trigger is the left
// mouse button (drawing). Menus move between buttons with the D-pad or left stick and press with A.
#pragma once

#include "platform/input_source.h"
#include "platform/pad.h"

// Adds the pads' keys, mouse button and cursor motion to the snapshot.
void applyPadControls(cInputSnapshot& snapshot);

// The menu direction a pad holds: -1 up or left, +1 down or right, 0 none.
int padMenuDirection(const cPadState& pad);
