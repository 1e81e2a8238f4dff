// The table of particle effects: dense ids from 1, the inert effect 0 for unknown ids, and clones of an effect.
#include "draw/particle_effect_manager.h"

#include "platform/graphics.h"
#include "platform/textures.h"

namespace {

// Keeps the effects in an ordered map and hands out pointers to them. Creating, loading and
// cloning all go through createEffect(), which assigns the next id, while the update and draw
// passes leave out effect 0. A clone takes the source's settings but grows its own particles.
constexpr unsigned kPlaceholderEffect = 0;

} // namespace

cParticleEffectManager::cParticleEffectManager()
{
    // Built in place, since an effect cannot be copied.
    effects.try_emplace(kPlaceholderEffect, static_cast<int>(kPlaceholderEffect), 0);
}

cParticleEffect* cParticleEffectManager::createEffect(int image)
{
    // Effect 0 counts towards the size, so the first created effect gets id 1. Ids do not clash
    // because only clear() removes effects, and it removes all but 0.
    const unsigned id = size();
    return &effects.try_emplace(id, static_cast<int>(id), image).first->second;
}

cParticleEffect* cParticleEffectManager::createEffectFromFile(const std::string& name)
{
    return createEffect(static_cast<int>(gTextures->loadImage(name, kWholePicture)));
}

// Copies the look, place and motion of the source; its recolour and jitter stay at their defaults.
cParticleEffect* cParticleEffectManager::cloneEffect(const cParticleEffect& source)
{
    cParticleEffect* copy = createEffect(source.image);
    copy->setAnimated(source.animated);
    copy->setColor(source.color);
    copy->setWorldSpace(source.worldSpace);
    copy->x = source.x;
    copy->y = source.y;
    copy->ix = source.ix;
    copy->iy = source.iy;
    copy->areaWidth = source.areaWidth;
    copy->areaHeight = source.areaHeight;
    copy->angleMin = source.angleMin;
    copy->angleMax = source.angleMax;
    copy->rotationBase = source.rotationBase;
    copy->rotationRange = source.rotationRange;
    copy->initialSpeed = source.initialSpeed;
    copy->minSpeed = source.minSpeed;
    copy->acceleration = source.acceleration;
    copy->fade = source.fade;
    copy->limited = source.limited;
    // Must come last: it builds the particles from the fields copied above and already runs one
    // update.
    copy->setCount(source.count);
    return copy;
}

cParticleEffect* cParticleEffectManager::getEffect(unsigned id)
{
    auto found = effects.find(id);
    if (found == effects.end()) return &effects.at(kPlaceholderEffect);
    return &found->second;
}

void cParticleEffectManager::updateAll()
{
    for (auto& [id, effect] : effects)
        if (id != kPlaceholderEffect) effect.update();
}

void cParticleEffectManager::drawAll()
{
    for (auto& [id, effect] : effects)
        if (id != kPlaceholderEffect) effect.draw();
}

// Key 0 is the smallest, so begin() is the placeholder and everything after it goes.
void cParticleEffectManager::clear() { effects.erase(std::next(effects.begin()), effects.end()); }
