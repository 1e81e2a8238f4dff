// Which Return keys belong to the full-screen switch.
#include "platform/full_screen_keys.h"

#include "platform/key_codes.h"

// Remembers for each Return key whether its latest press came with Alt held; hide zeroes such keys
// in the snapshot until keyUp.
bool cFullScreenKeys::keyDown(unsigned code, bool altHeld)
{
    // Assigned rather than only set, so a press without Alt ends an earlier claim.
    if (code == kKeyReturn) mainReturnOwned = altHeld;
    if (code == kKeyKeypadEnter) keypadReturnOwned = altHeld;
    return !((code == kKeyReturn || code == kKeyKeypadEnter) && altHeld);
}

void cFullScreenKeys::keyUp(unsigned code)
{
    if (code == kKeyReturn) mainReturnOwned = false;
    if (code == kKeyKeypadEnter) keypadReturnOwned = false;
}

void cFullScreenKeys::hide(cInputSnapshot& snapshot) const
{
    if (mainReturnOwned) snapshot.keys[kKeyReturn] = 0;
    if (keypadReturnOwned) snapshot.keys[kKeyKeypadEnter] = 0;
}
