// What the pads do besides the actions of the control table: the right stick moves the game's cursor, so a
// pad alone can point wherever a mouse would. The control table says what every button and direction does.
#pragma once

#include "platform/control_table.h"
#include "platform/input_source.h"
#include "platform/pad.h"

// Adds the right sticks' cursor motion to the snapshot.
void applyPadCursor(cInputSnapshot& snapshot);

// A button newly down, or a stick or trigger newly pushed past half-way, on any pad; false when none.
bool newPadInput(const tPads& now, const tPads& before, cBinding& pressed);
