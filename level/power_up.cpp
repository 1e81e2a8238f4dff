// Power-up triggers and their fountains.
#include "level/power_up.h"

#include "draw/particle_effect_manager.h"
#include "platform/graphics.h"

namespace {

constexpr int kFountainHalfPx = 10;   // the particles are born in a 20 x 20 square on the centre
constexpr int kFountainAngleDeg = 90; // straight up
constexpr unsigned char kFountainFade = 5;
constexpr float kFountainSpeed = 2.0f; // px per update
constexpr unsigned kFountainParticles = 50;
// The default jitter of 80 per channel mixes red, orange and olive dots into a brown fountain; a fountain shows its
// power-up's own colour. Not 0: every dot still draws its jitter, so the random numbers run as before.
constexpr unsigned char kFountainJitter = 4;

void placeFountain(cParticleEffect& effect, float x, float y)
{
    effect.setArea(static_cast<int>(x) - kFountainHalfPx, static_cast<int>(y) - kFountainHalfPx, 2 * kFountainHalfPx,
                   2 * kFountainHalfPx);
}

} // namespace

cPowerUp::cPowerUp(tColor shade, float centreX, float centreY, tTriggerAction action)
    : cTrigger(centreX, centreY, action),
      colour(shade),
      effect(gGraphics->particleEffects->createEffectFromFile("Particle01.png"))
{
    effect->setColor(colour);
    effect->setAnimated(false);
    placeFountain(*effect, centreX, centreY);
    effect->setWorldSpace(true);
    effect->angleMin = kFountainAngleDeg;
    effect->angleMax = kFountainAngleDeg;
    effect->fade = kFountainFade;
    effect->initialSpeed = kFountainSpeed;
    effect->colorJitter = kFountainJitter;
    effect->setCount(kFountainParticles);
}

void cPowerUp::setSphere(float centreX, float centreY, float newRadius)
{
    cTrigger::setSphere(centreX, centreY, newRadius);
    placeFountain(*effect, centreX, centreY);
}
