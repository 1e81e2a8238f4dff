// Power-ups: colours with a duration; taking one gives every crayon block back.
#include "draw/sprite.h"
#include "entities/block_tool.h"
#include "entities/player.h"
#include "game/game.h"

namespace {

struct cPowerUpDuration {
    tColor colour;
    float seconds;
};

// clang-format off
constexpr cPowerUpDuration kPowerUpDurations[] = {
    {colorGreen, 25.0f},  // high jump
    {colorBrown, 25.0f},  // dig
    {colorPurple, 20.0f}, // left and right swapped
    {colorRed, 10.0f},    // fire
    {colorYellow, 100.0f}, // glide
};
// clang-format on

} // namespace

void cPlayer::setPowerUp(tColor colour)
{
    if (colour != kNoPowerUp) {
        gGame->blockTool->reset(kKeepValue);
        powerUpTimer.restart(kKeepValue);
    }
    if (colour == powerUp) {
        return;
    }
    powerUp = colour;
    sprite->setColor(colour);
    speed = kPlayerSpeed;
    restartAura();
    startPowerUpClock(colour);
}

// Other colours (the black warp) only tint, running on the duration the clock already had.
void cPlayer::startPowerUpClock(tColor colour)
{
    if (colour == kNoPowerUp) {
        powerUpTimer.stop();
        return;
    }
    for (const auto& entry : kPowerUpDurations) {
        if (entry.colour == colour) {
            powerUpTimer.restart(entry.seconds);
            return;
        }
    }
}

void powerUpGreen() { gGame->player1->setPowerUp(colorGreen); }

void powerUpRed() { gGame->player1->setPowerUp(colorRed); }

void powerUpYellow() { gGame->player1->setPowerUp(colorYellow); }

void powerUpPurple() { gGame->player1->setPowerUp(colorPurple); }

void powerUpBrown() { gGame->player1->setPowerUp(colorBrown); }

void powerUpRenew() { gGame->player1->setPowerUp(gGame->player1->powerUp); }
