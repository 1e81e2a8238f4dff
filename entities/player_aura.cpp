// The fire aura: five rising particle emitters at the crayon's foot, shown while it burns red.
#include "draw/particle_effect.h"
#include "entities/player.h"
#include "draw/sprite.h"
#include "platform/textures.h"

namespace {

struct cAuraEmitter {
    tColor colour;
    unsigned char fade;
    unsigned char colorJitter;
    int areaWidthPx;
    float initialSpeed; // px per update
    int angleMinDeg;
    int angleMaxDeg;
    unsigned particles;
};

// Drawn in this order: 0 to 2 behind the crayon, 3 and 4 in front of it.
// clang-format off
constexpr cAuraEmitter kAuraEmitterTable[kAuraEmitters] = {
    // colour      fade jitter width speed  angles    particles
    {0xFF808080, 2, 15, 40, 2.0f, 80, 100, 50},
    {0xFFFF0000, 3, 10, 35, 1.3f, 85, 95, 70},
    {0xFFFF8000, 4, 10, 30, 1.7f, 85, 95, 45},
    {0xFFFFFF00, 5, 10, 25, 2.0f, 85, 95, 30},
    {0xFFFFFFFF, 8, 0, 20, 2.5f, 85, 95, 10},
};
// clang-format on
constexpr int kEmittersBehind = 3;

constexpr int kAuraRotationRangeDeg = 180;
constexpr float kAuraOffsetXPx = 7.0f; // the birth line sits at the crayon's foot
constexpr float kAuraOffsetYPx = 72.0f;

void configure(cParticleEffect& effect, const cAuraEmitter& row)
{
    effect.setWorldSpace(true);
    effect.setAnimated(false);
    effect.recolor = false;
    effect.rotationBase = 0;
    effect.rotationRange = kAuraRotationRangeDeg;
    effect.setColor(row.colour);
    effect.fade = row.fade;
    effect.colorJitter = row.colorJitter;
    effect.setArea(0, 0, row.areaWidthPx, 1);
    effect.initialSpeed = row.initialSpeed;
    effect.angleMin = row.angleMinDeg;
    effect.angleMax = row.angleMaxDeg;
    effect.setCount(row.particles);
}

} // namespace

void cPlayer::createAura()
{
    const unsigned image = gTextures->loadImage("particle02.png", kWholePicture);
    for (std::size_t i = 0; i < kAuraEmitters; ++i) {
        aura[i] = std::make_unique<cParticleEffect>(0, static_cast<int>(image));
        configure(*aura[i], kAuraEmitterTable[i]);
    }
}

void cPlayer::placeAura()
{
    for (auto& emitter : aura) {
        emitter->setPosition(sprite->getX() + kAuraOffsetXPx, sprite->getY() + kAuraOffsetYPx);
    }
}

void cPlayer::updateAura()
{
    placeAura();
    for (auto& emitter : aura) {
        emitter->update();
    }
}

void cPlayer::restartAura()
{
    placeAura();
    for (auto& emitter : aura) {
        emitter->resetAnimation();
    }
}

void cPlayer::drawAuraBehind()
{
    for (std::size_t i = 0; i < kEmittersBehind; ++i) {
        aura[i]->draw();
    }
}

void cPlayer::drawAuraInFront()
{
    for (std::size_t i = kEmittersBehind; i < kAuraEmitters; ++i) {
        aura[i]->draw();
    }
}
