// Owns every particle effect by id; effect 0 is an inert placeholder. Pointers to effects stay valid until clear().
#pragma once

#include <map>
#include <string>

#include "draw/particle_effect.h"

class cParticleEffectManager {
public:
    cParticleEffectManager();

    cParticleEffect* createEffect(int image);
    cParticleEffect* createEffectFromFile(const std::string& name);
    cParticleEffect* cloneEffect(const cParticleEffect& source);
    cParticleEffect* getEffect(unsigned id);
    void updateAll();
    void drawAll();
    void clear();

    unsigned size() const { return static_cast<unsigned>(effects.size()); }

private:
    std::map<unsigned, cParticleEffect> effects;
};
