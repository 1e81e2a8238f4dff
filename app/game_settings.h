// Settings meet the running game: applied after start-up, read back before shutdown.
#pragma once

#include "app/settings.h"

// Sets the game's volumes (and so their sound groups), the control table, the play aids and the ghost; needs a
// complete start-up.
void applySettings(const cSettings& settings);

// The settings to keep: the volumes, controls, aids and ghost as they are now; the window mode only when the player
// switched it during the run, so that a --window or --fullscreen for one run is not remembered.
cSettings settingsToKeep(const cSettings& loaded, bool startedFullscreen);
