// One particle of an effect: a sprite that flies along a direction, speeds up or slows down, fades out and is reborn
// inside its effect's birth rectangle.
#pragma once

#include <cstdint>

#include "draw/sprite.h"

class cParticleEffect;

class cParticle : public cSprite {
public:
    cParticle(int drawableId, int imageId);

    void update() override;
    void resetAnimation() override; // rebirth
    void setColor(tColor newColor) override;

    cParticleEffect* effect = nullptr;
    cVector2 direction{0.0f, 0.0f}; // unit vector
    float speed = 0.0f;             // px per update
    float acceleration;             // px per update, added to speed every update
    float minSpeed;                 // px per update
    std::uint8_t fadeRate;          // alpha removed per update

private:
    void placeInBirthArea();
    void aimWithinAngles();
};
