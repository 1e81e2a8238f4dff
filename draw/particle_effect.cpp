// A particle effect: its particles flown each update and reborn by chance, and the effect's settings handed on to them.
#include "draw/particle_effect.h"

#include "platform/graphics.h"
#include "platform/random.h"

namespace {

// Runs a fixed set of particles that are hidden and shown again rather than created and destroyed
// during play. setCount() builds them from the effect's current settings and runs the first
// update; after that, update() moves each one and lets a dead one return through giveBirth(). A
// rebirth reads area, angles and fade from the effect, but each particle holds its own minSpeed
// and acceleration, so changes to those two reach it at the next setCount().
constexpr int kRebirthChance = 3; // a dead particle comes back on one update in three

} // namespace

cParticleEffect::cParticleEffect(int drawableId, int imageId)
    : cDrawable(drawableId, imageId),
      acceleration((randomUnit() - 0.5f) / 10.0f)
{
    worldSpace = true;
    animated = true;
}

void cParticleEffect::setArea(int areaX, int areaY, int width, int height)
{
    setPosition(static_cast<float>(areaX), static_cast<float>(areaY));
    // A zero size becomes 1 because the birth place is a random number modulo this size, and
    // modulo 0 is undefined; with 1 the offset is 0.
    areaWidth = width == 0 ? 1u : static_cast<std::uint32_t>(width);
    areaHeight = height == 0 ? 1u : static_cast<std::uint32_t>(height);
}

// All particles start invisible and appear one by one through the rebirth rule of update().
void cParticleEffect::setCount(unsigned n)
{
    count = n;
    if (hasParticles) freeParticles();
    particles.clear();
    // Room for all n is taken first, so push_back() does not move particles already set up.
    particles.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        particles.push_back(cParticle(0, image));
        setUpParticle(particles.back());
    }
    setImage(image);
    hasParticles = true;
    animState.stopped = false;
    spawned = 0;
    update();
}

void cParticleEffect::setUpParticle(cParticle& particle)
{
    // Must come before resetAnimation(), which places and aims the particle only when it has an
    // effect.
    particle.effect = this;
    particle.resetAnimation();
    particle.setWorldSpace(worldSpace);
    particle.speed = initialSpeed;
    particle.minSpeed = minSpeed;
    particle.acceleration = acceleration;
    particle.setColor(color);
    // Replaces the random rate that resetAnimation() just drew; the next birth draws a new one.
    particle.fadeRate = fade;
    particle.setAnimated(animated);
    particle.visible = false;
}

void cParticleEffect::freeParticles()
{
    hasParticles = false;
    particles.clear();
    particles.shrink_to_fit();
    spawned = 0;
}

void cParticleEffect::update()
{
    if (!hasParticles || animState.stopped) return;
    for (cParticle& particle : particles) {
        particle.update();
        // Tested after particle.update(), so a spent burst gives no more births while particles in
        // flight still fade out.
        if (limited && spawned > count) continue;
        // A particle whose alpha reached 0 in the update above can be reborn in the same pass.
        if (particle.visible) continue;
        if (nextRandom() % kRebirthChance == 0) giveBirth(particle);
    }
}

void cParticleEffect::giveBirth(cParticle& particle)
{
    ++spawned;
    particle.visible = true;
    particle.resetAnimation();
    const int spread = rotationRange == 0 ? 0 : nextRandom() % rotationRange;
    particle.rotation = static_cast<float>(rotationBase + spread);
}

void cParticleEffect::resetAnimation()
{
    animState.stopped = false;
    if (!hasParticles) return;
    spawned = 0;
    for (cParticle& particle : particles) particle.resetAnimation();
}

void cParticleEffect::setImage(int newImage)
{
    image = newImage;
    for (cParticle& particle : particles) particle.setImage(newImage);
}

void cParticleEffect::setWorldSpace(bool value)
{
    worldSpace = value;
    for (cParticle& particle : particles) particle.setWorldSpace(value);
}

void cParticleEffect::setColor(std::uint32_t newColor)
{
    color = newColor;
    for (cParticle& particle : particles) particle.setColor(newColor);
}

void cParticleEffect::setAnimated(bool value)
{
    animated = value;
    for (cParticle& particle : particles) particle.setAnimated(value);
}

void cParticleEffect::draw()
{
    if (!hasParticles || !visible || count == 0) return;
    for (cParticle& particle : particles)
        if (particle.visible) particle.cSprite::draw();
}

void cParticleEffect::pause()
{
    animState.stopped = true;
    for (cParticle& particle : particles) particle.stopAnimation();
}

void cParticleEffect::resume()
{
    animState.stopped = false;
    for (cParticle& particle : particles) particle.resumeAnimation();
}
