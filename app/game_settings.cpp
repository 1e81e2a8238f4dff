// Settings to and from the game object, the sound groups and the graphics device.
#include "app/game_settings.h"

#include "game/game.h"
#include "game/volume_slider.h"
#include "platform/graphics.h"
#include "platform/sound.h"
#include "platform/sound_group.h"

namespace {

void moveSlider(cVolumeSlider& slider, float volume)
{
    slider.adjust(volume - slider.value);
}

} // namespace

void applySettings(const cSettings& settings)
{
    moveSlider(*gGame->musicSlider, settings.musicVolume);
    moveSlider(*gGame->effectsSlider, settings.effectsVolume);
    applyMusicVolume(*gGame->musicSlider);
    if (gSound->sfxGroup != nullptr)
        gSound->sfxGroup->setVolume(gGame->effectsSlider->value);
}

cSettings settingsToKeep(const cSettings& loaded, bool startedFullscreen)
{
    cSettings kept = loaded;
    kept.musicVolume = gGame->musicSlider->value;
    kept.effectsVolume = gGame->effectsSlider->value;
    if (gGraphics->fullscreen != startedFullscreen)
        kept.fullscreen = gGraphics->fullscreen;
    return kept;
}
