// Triggers fired by the player's update: every frame of overlap, the exit only after the last Bebo.
#include <gtest/gtest.h>

#include "draw/particle_effect.h"
#include "draw/sprite.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/collectible.h"
#include "level/level_end.h"
#include "level/power_up.h"
#include "platform/key_codes.h"
#include "tests/entities/gameplay_fixture.h"

namespace {

int gFired = 0;

void countFiring() { ++gFired; }

class TriggerTest : public GameplayTest {
protected:
    void SetUp() override
    {
        GameplayTest::SetUp();
        wallRow(0, 39, 10);
        player = makePlayer(100.0f, 226.0f); // circle centre (124, 273), radius 24
        gFired = 0;
        gGame->bebosCollected = 0;
        gGame->bebosTotal = 0;
    }

    cPlayer* player = nullptr;
};

} // namespace

TEST_F(TriggerTest, ExitFiresWithinFiftyFourPixelsOnceEveryBeboIsCollected)
{
    new cLevelEnd(124.0f + 53.0f, 273.0f, countFiring);
    step();
    EXPECT_EQ(gFired, 1);
    step(2);
    EXPECT_EQ(gFired, 3); // fires in every frame of overlap
    cAutoList<cTrigger>::deleteAll();
    new cLevelEnd(124.0f + 54.0f, 273.0f, countFiring);
    step();
    EXPECT_EQ(gFired, 3);
}

TEST_F(TriggerTest, ExitWaitsForTheLastBeboAndFiresTheFrameAfterItIsCollected)
{
    auto* exit = new cLevelEnd(124.0f, 273.0f, countFiring);
    EXPECT_EQ(exit->kind, kLevelExitTrigger);
    EXPECT_FLOAT_EQ(exit->radius, 30.0f);
    auto* bebo = new cCollectible(300.0f, 226.0f, colorRed);
    step(3);
    EXPECT_EQ(gFired, 0);
    bebo->circle.centreX = 124.0f; // the last Bebo comes to the player standing in the exit
    step();
    EXPECT_EQ(gGame->bebosCollected, 1);
    EXPECT_EQ(gFired, 0); // the exit was tested before the physics collected the Bebo
    step();
    EXPECT_EQ(gFired, 1);
}

TEST_F(TriggerTest, StandingInAPowerUpKeepsRestartingItsTime)
{
    auto* powerUp = new cPowerUp(colorGreen, 124.0f, 273.0f, powerUpGreen);
    EXPECT_FLOAT_EQ(powerUp->radius, kTriggerRadius);
    EXPECT_EQ(powerUp->effect->getColor(), colorGreen);
    EXPECT_EQ(powerUp->effect->ix, 114);
    EXPECT_EQ(powerUp->effect->areaWidth, 20u);
    step();
    EXPECT_EQ(player->powerUp, colorGreen);
    wait(10.0);
    step();
    EXPECT_NEAR(player->powerUpTimer.remaining(), 25.0f, 0.05f);
}

// No stage places the yellow, purple or renewing power-ups yet; placed, each does what it promises.
TEST_F(TriggerTest, AYellowPowerUpMakesTheCrayonGlideDown)
{
    new cPowerUp(colorYellow, 124.0f, 273.0f, powerUpYellow);
    step();
    ASSERT_EQ(player->powerUp, colorYellow);
    player->setY(100.0f); // well above the floor and out of the power-up
    step(10);
    EXPECT_FLOAT_EQ(player->velocityY, 0.4f); // falling freely it would be 0.8 by now
    EXPECT_GT(player->sprite->getY(), 100.0f);
}

TEST_F(TriggerTest, APurplePowerUpSwapsLeftAndRight)
{
    new cPowerUp(colorPurple, 124.0f, 273.0f, powerUpPurple);
    step();
    ASSERT_EQ(player->powerUp, colorPurple);
    const float before = player->sprite->getX();
    holdKeys({kKeyD});
    step(5);
    EXPECT_LT(player->sprite->getX(), before);
}

TEST_F(TriggerTest, ARenewingPowerUpRestartsTheTimeOfThePowerUpHeld)
{
    player->setPowerUp(colorGreen);
    wait(10.0);
    new cPowerUp(colorBlue, 124.0f, 273.0f, powerUpRenew);
    step();
    EXPECT_EQ(player->powerUp, colorGreen);
    EXPECT_NEAR(player->powerUpTimer.remaining(), 25.0f, 0.05f);
}

TEST_F(TriggerTest, ExitPlacedFirstIsTheFirstTrigger)
{
    auto* exit = new cLevelEnd(0.0f, 0.0f, callbackNotSet);
    new cPowerUp(colorRed, 50.0f, 50.0f, powerUpRed);
    EXPECT_EQ(cAutoList<cTrigger>::first(), exit);
    EXPECT_EQ(cAutoList<cTrigger>::count(), 2u);
}

TEST_F(TriggerTest, ADeadCrayonTouchesNothing)
{
    new cLevelEnd(124.0f, 273.0f, countFiring);
    new cPowerUp(colorRed, 124.0f, 273.0f, countFiring);
    player->setDead(true);
    step(3);
    EXPECT_EQ(gFired, 0);
}
