// Settings to and from the game object, the sound groups and the graphics device.
#include "app/game_settings.h"

#include "game/game.h"
#include "game/ghost.h"
#include "game/play_aids.h"
#include "game/volume_slider.h"
#include "platform/control_table.h"
#include "platform/graphics.h"
#include "platform/sound.h"
#include "platform/sound_group.h"

#include <cmath>
#include <cstdlib>

namespace {

// In the options screen's own steps, so that later steps still land exactly on 0 and 1.
void moveSlider(cVolumeSlider& slider, float volume)
{
    const long steps = std::lround((volume - slider.value) / kVolumeStep);
    for (long i = 0; i < std::labs(steps); ++i) slider.adjust(steps > 0 ? kVolumeStep : -kVolumeStep);
}

} // namespace

void applySettings(const cSettings& settings)
{
    moveSlider(*gGame->musicSlider, settings.musicVolume);
    moveSlider(*gGame->effectsSlider, settings.effectsVolume);
    applyMusicVolume(*gGame->musicSlider);
    if (gSound->sfxGroup != nullptr) gSound->sfxGroup->setVolume(gGame->effectsSlider->value);
    gControls = settings.controls;
    gPlayAids = settings.aids;
    gShowGhost = settings.ghost;
}

cSettings settingsToKeep(const cSettings& loaded, bool startedFullscreen)
{
    cSettings kept = loaded;
    kept.musicVolume = gGame->musicSlider->value;
    kept.effectsVolume = gGame->effectsSlider->value;
    if (gGraphics->fullscreen != startedFullscreen) kept.fullscreen = gGraphics->fullscreen;
    kept.controls = gControls;
    kept.aids = gPlayAids;
    kept.ghost = gShowGhost;
    return kept;
}
