// A drawable that owns a fixed number of particles and keeps them being born, flying, fading and reborn inside its
// birth rectangle; configured through its public fields, started by setCount.
#pragma once

#include <cstdint>
#include <vector>

#include "draw/drawable.h"
#include "draw/particle.h"

class cParticleEffect : public cDrawable {
public:
    cParticleEffect(int drawableId, int imageId);
    cParticleEffect(const cParticleEffect&) = delete; // particles point back at their effect
    cParticleEffect& operator=(const cParticleEffect&) = delete;

    void update() override;
    void resetAnimation() override; // restart: every particle reborn, a spent burst may fire again
    void setImage(int newImage) override;
    void setWorldSpace(bool value) override;
    void setColor(tColor newColor) override;
    void setAnimated(bool value) override;
    void draw() override;
    virtual void pause();
    virtual void resume();

    void setArea(int areaX, int areaY, int width, int height);
    void setCount(unsigned n);
    void freeParticles();

    // Fade is at least 1: a rebirth draws a random amount below 2.5 x fade.
    std::uint8_t effectiveFade() const { return fade == 0 ? 1 : fade; }
    const std::vector<cParticle>& getParticles() const { return particles; }

    std::uint32_t spawned = 0; // rebirths since the last (re)start
    bool hasParticles = false;
    bool limited = false;          // rebirths stop once spawned exceeds count
    bool recolor = false;          // particles re-jitter their colour every update
    std::uint8_t colorJitter = 80; // per channel
    std::uint8_t fade = 2;         // base alpha fade per update
    std::uint32_t count = 0;
    std::uint32_t areaWidth = 1; // px, at least 1
    std::uint32_t areaHeight = 1;
    int angleMin = 0; // degrees, 0 right, 90 up on screen
    int angleMax = 360;
    int rotationBase = 0;
    int rotationRange = 360;
    float initialSpeed = 2.0f; // px per update
    float minSpeed = 1.5f;     // px per update
    float acceleration;        // px per update per update, drawn once per effect

private:
    void setUpParticle(cParticle& particle);
    void giveBirth(cParticle& particle);

    std::vector<cParticle> particles;
};
