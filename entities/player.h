// The grey crayon: an entity steered by the keyboard (see player_control.cpp) that takes timed
// colour power-ups (player_power_up.cpp), burns with a fire aura while red (player_aura.cpp),
// fires the level's triggers it touches and costs a life when it dies.
#pragma once

#include <array>
#include <memory>

#include "app/timer.h"
#include "app/timer_ex.h"
#include "entities/auto_list.h"
#include "entities/entity.h"
#include "platform/colors.h"

class cParticleEffect;

constexpr tColor kNoPowerUp = colorWhite;
constexpr int kAuraEmitters = 5;
constexpr float kPlayerSpeed = 5.0f; // velocity multiplier of every crayon

class cPlayer : public cEntity, public cAutoList<cPlayer> {
public:
    cPlayer(int entityId, int animationId);
    ~cPlayer() override;

    void update() override;
    void pause() override;
    void resume() override;
    void restartAnimation() override;
    void draw() override;
    bool isDead() override;
    void setDead(bool value) override;

    // Switches power-ups; taking any power-up restarts its time and gives all blocks back.
    void setPowerUp(tColor colour);

    cTimer idleTimer;            // restarted by walking, jumping and drawing; standing still refills blocks
    cTimerEx powerUpTimer;       // the current power-up against its duration
    tColor powerUp = kNoPowerUp; // also the sprite's tint
    std::array<std::unique_ptr<cParticleEffect>, kAuraEmitters> aura; // owned, outside the effect manager

private:
    void fireTouchedTriggers();
    void expirePowerUp();
    void startPowerUpClock(tColor colour);

    // Fire aura (player_aura.cpp).
    void createAura();
    void placeAura();
    void updateAura();
    void restartAura();
    void drawAuraBehind();
    void drawAuraInFront();
};

// Power-up actions for the power-up triggers; each acts on the game's first player.
void powerUpGreen();
void powerUpRed();
void powerUpYellow();
void powerUpPurple();
void powerUpBrown();
void powerUpRenew();
