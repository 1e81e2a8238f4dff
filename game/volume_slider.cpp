// Volume slider arithmetic: the sum is formed in double precision and stored as a float, so ten
// steps of 0.1 from either end land exactly on the other end.
#include "game/volume_slider.h"

#include "draw/sprite.h"
#include "game/game.h"
#include "platform/sound.h"

cVolumeSlider::cVolumeSlider(float x, float y) : bar(new cSprite(0, 0))
{
    bar->setPosition(x, y);
    bar->setAnimated(false);
}

cVolumeSlider::~cVolumeSlider() { delete bar; }

void cVolumeSlider::adjust(float delta)
{
    double v = static_cast<double>(value) + static_cast<double>(delta);
    if (v < 0.0) v = 0.0;
    if (v >= 1.0) v = 1.0;
    value = static_cast<float>(v);
    bar->scaleX = value;
}

namespace {

void setGroupVolume(cSoundGroup* group, const cVolumeSlider& slider)
{
    if (group != nullptr) group->setVolume(slider.value);
}

void stepMusic(float delta)
{
    gGame->musicSlider->adjust(delta);
    applyMusicVolume(*gGame->musicSlider);
}

void stepEffects(float delta)
{
    gGame->effectsSlider->adjust(delta);
    setGroupVolume(gSound->sfxGroup, *gGame->effectsSlider);
}

} // namespace

void applyMusicVolume(const cVolumeSlider& musicSlider) { setGroupVolume(gSound->musicGroup, musicSlider); }

void musicDown() { stepMusic(-kVolumeStep); }
void musicUp() { stepMusic(kVolumeStep); }
void effectsDown() { stepEffects(-kVolumeStep); }
void effectsUp() { stepEffects(kVolumeStep); }
