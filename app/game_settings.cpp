// Settings to and from the game object, the sound groups and the graphics device.
#include "app/game_settings.h"

#include "game/game.h"
#include "game/ghost.h"
#include "game/play_aids.h"
#include "game/volume_slider.h"
#include "platform/control_table.h"
#include "platform/graphics.h"

// Copies the loaded settings into the globals the game runs on and later gathers them back for
// saving. Both directions use gGame, and the way back also gGraphics, so both must exist.
void applySettings(const cSettings& settings)
{
    gGame->volumes = {volumeOnSteps(settings.musicVolume), volumeOnSteps(settings.effectsVolume)};
    gGame->applyVolumes();
    gControls = settings.controls;
    gPlayAids = settings.aids;
    gShowGhost = settings.ghost;
}

cSettings settingsToKeep(const cSettings& loaded, bool startedFullscreen)
{
    // Starting from the loaded copy carries over what is not read back here, such as the renderer.
    cSettings kept = loaded;
    kept.musicVolume = gGame->volumes.music;
    kept.effectsVolume = gGame->volumes.effects;
    if (gGraphics->fullscreen != startedFullscreen) kept.fullscreen = gGraphics->fullscreen;
    kept.controls = gControls;
    kept.aids = gPlayAids;
    kept.ghost = gShowGhost;
    return kept;
}
