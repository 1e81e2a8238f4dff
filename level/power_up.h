// A power-up: a trigger shown as a small fountain of particles in the colour it gives the player.
#pragma once

#include "level/trigger.h"
#include "platform/colors.h"

class cParticleEffect;

class cPowerUp : public cTrigger {
public:
    cPowerUp(tColor shade, float centreX, float centreY, tTriggerAction action);

    // Also moves the fountain's birth square onto the new centre.
    void setSphere(float centreX, float centreY, float newRadius) override;

    tColor colour;           // the one it gives the player
    cParticleEffect* effect; // owned by the particle effect manager
};
