// Alt+Enter switches full screen. A Return (main or keypad) that goes down while Alt is held belongs to the
// switch until that Return is let go, whichever key is released first: the game sees neither its press nor it
// held down.
#pragma once

#include "platform/input_source.h"

class cFullScreenKeys {
public:
    // A key went down; false when the press is the switch's and must not be latched for the game.
    bool keyDown(unsigned code, bool altHeld);
    void keyUp(unsigned code);
    // Takes the switch's keys out of a snapshot's key table.
    void hide(cInputSnapshot& snapshot) const;

private:
    bool mainReturnOwned = false;
    bool keypadReturnOwned = false;
};
