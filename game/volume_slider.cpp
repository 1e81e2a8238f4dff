// Volume slider arithmetic: the sum is formed in double precision and stored as a float, so ten steps of 0.1 from
// either end land exactly on the other end; a restored volume takes the same floats as the steps.
#include "game/volume_slider.h"

#include "draw/sprite.h"
#include "game/game.h"

#include <cmath>

namespace {

float addStep(float volume, float delta)
{
    double v = static_cast<double>(volume) + static_cast<double>(delta);
    if (v < 0.0) v = 0.0;
    if (v >= 1.0) v = 1.0;
    return static_cast<float>(v);
}

} // namespace

float volumeOnSteps(float volume)
{
    const long stepsDown = std::lround((1.0f - volume) / kVolumeStep);
    float stepped = 1.0f;
    for (long i = 0; i < stepsDown; ++i) stepped = addStep(stepped, -kVolumeStep);
    return stepped;
}

cVolumeSlider::cVolumeSlider(float& gameVolume) : bar(new cSprite(0, 0)), volume(gameVolume)
{
    bar->setAnimated(false);
    rescale();
}

cVolumeSlider::~cVolumeSlider() { delete bar; }

void cVolumeSlider::adjust(float delta)
{
    volume = addStep(volume, delta);
    rescale();
}

void cVolumeSlider::rescale() { bar->scaleX = volume; }

namespace {

void step(cVolumeSlider& slider, float delta)
{
    slider.adjust(delta);
    gGame->applyVolumes();
}

} // namespace

void musicDown() { step(*gGame->musicSlider, -kVolumeStep); }
void musicUp() { step(*gGame->musicSlider, kVolumeStep); }
void effectsDown() { step(*gGame->effectsSlider, -kVolumeStep); }
void effectsUp() { step(*gGame->effectsSlider, kVolumeStep); }
