// The crayon under keyboard control: jumps, running, purple, digging, ice, power-ups and death.
#include <gtest/gtest.h>

#include <initializer_list>

#include "draw/particle_effect.h"
#include "draw/sprite.h"
#include "entities/block_tool.h"
#include "entities/entity_manager.h"
#include "entities/physics.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/floor.h"
#include "level/stages.h"
#include "level/tile.h"
#include "platform/key_codes.h"
#include "tests/entities/gameplay_fixture.h"

namespace {

constexpr int kFloorRow = 10;
// The resting height on kFloorRow: 320 - 95 + 1, the box reaching one pixel into the floor.
// Players created here stand at once, with no fall to wait for.
constexpr float kStandingY = 226.0f;

} // namespace

// jumpHeld stays set for as long as a jump key is down, and a new jump needs it cleared. Landing
// with the key still held therefore leaves the player standing.
TEST_F(GameplayTest, HoldingJumpThroughALandingDoesNotJumpAgain)
{
    wallRow(0, 20, kFloorRow);
    cPlayer* p = makePlayer(100.0f, kStandingY);
    holdKeys({kKeySpace});
    step();
    EXPECT_TRUE(p->jumping);
    EXPECT_TRUE(p->jumpHeld);
    step(120);
    EXPECT_EQ(p->boxY, 226);
    EXPECT_FALSE(p->jumping);
    releaseKeys();
    // One frame without jump keys is needed to clear jumpHeld; pressing another jump key before
    // that frame would not show whether the release counted.
    step();
    EXPECT_FALSE(p->jumpHeld);
    holdKeys({kKeyArrowUp});
    step();
    EXPECT_TRUE(p->jumping);
}

TEST_F(GameplayTest, RightWinsOverLeftAndPurpleSwapsTheDirection)
{
    struct cCase {
        tColor powerUp;
        std::initializer_list<unsigned char> keys;
        float velocityX;
        bool flip;
    };
    // Purple reverses the movement but not the facing: the sprite still flips by the key pressed,
    // so with the left arrow it looks left while moving right.
    const cCase cases[] = {
        {kNoPowerUp, {kKeyA, kKeyD}, 1.0f, false},
        {kNoPowerUp, {kKeyArrowLeft}, -1.0f, true},
        {colorPurple, {kKeyArrowLeft}, 1.0f, true},
        {colorPurple, {kKeyD}, -1.0f, false},
    };
    wallRow(0, 30, kFloorRow);
    cPlayer* p = makePlayer(400.0f, kStandingY);
    for (const cCase& c : cases) {
        p->setPowerUp(c.powerUp);
        holdKeys(c.keys);
        step();
        EXPECT_FLOAT_EQ(p->velocityX, c.velocityX);
        EXPECT_EQ(p->sprite->flip, c.flip);
        EXPECT_EQ(p->sprite->image, p->animRun);
    }
    // The last case is still in force, purple with D held, so a frame moves the player by -1 times
    // speed 5.
    const float before = p->sprite->getX();
    step();
    EXPECT_NEAR(p->sprite->getX() - before, -5.0f, 1e-3f);
}

TEST_F(GameplayTest, LettingGoStopsAndShowsTheIdleAnimation)
{
    wallRow(0, 20, kFloorRow);
    cPlayer* p = makePlayer(100.0f, kStandingY);
    holdKeys({kKeyD});
    step(3);
    EXPECT_EQ(p->sprite->image, p->animRun);
    releaseKeys();
    // On ground that is not slippery a single frame without keys is enough to stop, with no
    // sliding.
    step();
    EXPECT_FLOAT_EQ(p->velocityX, 0.0f);
    EXPECT_EQ(p->sprite->image, p->animIdle);
}

TEST_F(GameplayTest, DiggingRemovesFloorPiecesUnderTheFeet)
{
    // The first three flags say where diggable pieces are laid, the last three which tiles must be
    // gone afterwards. Other tiles under the feet stay plain walls and have to survive.
    struct cCase {
        bool leftFoot;
        bool middle;
        bool rightFoot;
        bool leftGone;
        bool middleGone;
        bool rightGone;
    };
    // Player at x 100 (width 48): feet in columns 3 and 4, middle in column 3 too at x 124;
    // at x 118 the middle (x 142) lies in column 4 with the right foot (x 166) in column 5.
    const cCase cases[] = {
        {true, false, true, true, false, true},
        {false, true, false, false, true, false},
    };
    const float xs[] = {100.0f, 118.0f};
    for (int i = 0; i < 2; ++i) {
        const cCase& c = cases[i];
        // Laying the row again makes the tiles dug out by the previous case solid, so that each
        // case starts from a whole floor.
        wallRow(0, 20, kFloorRow);
        const int left = static_cast<int>(xs[i]) / 32;
        const int middle = static_cast<int>(xs[i] + 24.0f) / 32;
        const int right = static_cast<int>(xs[i] + 48.0f) / 32;
        if (c.leftFoot) tile(left, kFloorRow).tileIndex = kFloorPieceTileIndex;
        if (c.middle) tile(middle, kFloorRow).tileIndex = kFloorPieceTileIndex;
        if (c.rightFoot) tile(right, kFloorRow).tileIndex = kFloorPieceTileIndex;
        cPlayer* p = makePlayer(xs[i], kStandingY);
        p->setPowerUp(colorBrown);
        holdKeys({kKeyS});
        step();
        EXPECT_EQ(!tile(left, kFloorRow).solid, c.leftGone) << "case " << i;
        // In the first case the middle, at x 124, shares column 3 with the left foot, so it
        // disappears along with that foot's piece although middleGone is false. In the second case
        // the columns are 3, 4 and 5, and only the middle one goes.
        EXPECT_EQ(!tile(middle, kFloorRow).solid, c.middleGone || (middle == left && c.leftGone)) << "case " << i;
        EXPECT_EQ(!tile(right, kFloorRow).solid, c.rightGone) << "case " << i;
        releaseKeys();
        gGame->entities->clear();
    }
}

TEST_F(GameplayTest, SlipperyGroundDeceleratesByPointZeroOneThenStopsDead)
{
    wallRow(0, 39, kFloorRow);
    cPlayer* p = makePlayer(100.0f, kStandingY);
    gGame->stageFacts = kStage3.facts; // icy everywhere but on drawn blocks
    // Set by hand because the player starts out standing; the icy stage facts above let the flag
    // survive the 80 frames of ground contact that follow.
    gPhysics->slippery = true;
    holdKeys({kKeyD});
    step(80);
    EXPECT_TRUE(gPhysics->slippery);
    EXPECT_NEAR(p->velocityX, 1.0f, 0.021f);
    // Exact starting values make the arithmetic below predictable: one frame to set the friction,
    // then 1.0 - 0.01 = 0.99 on the next.
    p->velocityX = 1.0f;
    p->accelX = 0.0f;
    releaseKeys();
    step(); // the control step sets the friction, the next movement applies it
    EXPECT_FLOAT_EQ(p->accelX, -0.01f);
    step();
    EXPECT_NEAR(p->velocityX, 0.99f, 1e-4f);
    // From 0.99 it takes 99 frames to lose the rest, so 100 are enough. Friction must then end at
    // zero instead of pushing the player backwards.
    step(100);
    EXPECT_FLOAT_EQ(p->velocityX, 0.0f);
    EXPECT_FLOAT_EQ(p->accelX, 0.0f);
}

TEST_F(GameplayTest, RedPowerUpExpiresAfterTenSecondsButSpeedStays)
{
    wallRow(0, 20, kFloorRow);
    cPlayer* p = makePlayer(100.0f, kStandingY);
    p->setPowerUp(colorRed);
    EXPECT_EQ(p->sprite->getColor(), colorRed);
    EXPECT_FLOAT_EQ(p->powerUpTimer.getDuration(), 10.0f);
    wait(9.9);
    // Waiting runs no frames, so the expiry is only noticed in a step: this one comes at about 9.9
    // s and keeps red, the next one past 10 s drops it.
    step();
    EXPECT_EQ(p->powerUp, colorRed);
    wait(0.2);
    step();
    EXPECT_EQ(p->powerUp, kNoPowerUp);
    EXPECT_EQ(p->sprite->getColor(), colorWhite);
    EXPECT_FLOAT_EQ(p->speed, kPlayerSpeed);
}

TEST_F(GameplayTest, TakingThePowerUpAgainRestartsItsTimeAndGivesBlocksBack)
{
    cPlayer* p = makePlayer(100.0f, kStandingY);
    p->setPowerUp(colorGreen);
    gGame->blockTool->used = 30;
    // Green lasts 25 s, so 5 s would be left without a restart. The expected 25 also rules out
    // adding the new time to the old.
    wait(20.0);
    p->sprite->setColor(colorBlue); // to see that the tint is not touched again
    p->setPowerUp(colorGreen);
    EXPECT_EQ(gGame->blockTool->used, 0);
    EXPECT_EQ(gGame->blockTool->limit, kDefaultBlockLimit);
    EXPECT_NEAR(p->powerUpTimer.remaining(), 25.0f, 1e-3f);
    EXPECT_EQ(p->sprite->getColor(), colorBlue);
}

TEST_F(GameplayTest, PowerUpDurationsAndTheBlackTint)
{
    struct cCase {
        tColor colour;
        float seconds;
    };
    const cCase cases[] = {{colorGreen, 25.0f}, {colorBrown, 25.0f},   {colorPurple, 20.0f},
                           {colorRed, 10.0f},   {colorYellow, 100.0f}, {kBlackPowerUp, 100.0f}};
    cPlayer* p = makePlayer(100.0f, kStandingY);
    // The power-ups are taken one after another by the same player, so each one also has to
    // replace the colour and the duration of the one before.
    for (const cCase& c : cases) {
        p->setPowerUp(c.colour);
        EXPECT_EQ(p->powerUp, c.colour);
        EXPECT_FLOAT_EQ(p->powerUpTimer.getDuration(), c.seconds) << std::hex << c.colour;
    }
}

TEST_F(GameplayTest, FireKeysGiveRedEveryFrameTheyAreHeld)
{
    wallRow(0, 20, kFloorRow);
    cPlayer* p = makePlayer(100.0f, kStandingY);
    holdKeys({kKeyF, kKeyH});
    step();
    EXPECT_EQ(p->powerUp, colorRed);
    // Half of red's 10 s passes here. The next frame with the keys still held gives red anew, so
    // the clock is back near 10 and not near 5; the tolerance covers the frame's own time.
    wait(5.0);
    step();
    EXPECT_NEAR(p->powerUpTimer.remaining(), 10.0f, 0.05f);
}

TEST_F(GameplayTest, RedFireMakesTheFirstPlayerRunHalfAgainAsFast)
{
    wallRow(0, 39, kFloorRow);
    cPlayer* p = makePlayer(100.0f, kStandingY);
    p->setPowerUp(colorRed);
    holdKeys({kKeyD});
    // The first frame gets the player running; the distance is measured over the second, where 5
    // times 1.5 gives 7.5 pixels.
    step();
    const float before = p->sprite->getX();
    step();
    EXPECT_NEAR(p->sprite->getX() - before, 7.5f, 1e-3f);
}

TEST_F(GameplayTest, StandingStillRefillsBlocksOncePerFrame)
{
    wallRow(0, 20, kFloorRow);
    cPlayer* p = makePlayer(100.0f, kStandingY);
    gGame->stageFacts = kStage1.facts;
    gGame->blockTool->used = 10;
    // The player has not stood still long enough yet, so nothing is given back.
    step();
    EXPECT_EQ(gGame->blockTool->used, 10);
    wait(1.1);
    // Past one second of standing still, each frame returns one block: 10 - 3 = 7.
    step(3);
    EXPECT_EQ(gGame->blockTool->used, 7);
    gGame->stageFacts = kPracticeStage.facts; // also refills after half a second: two a frame past one second
    step();
    EXPECT_EQ(gGame->blockTool->used, 5);
    // A frame of running restarts the idle time. The 0.6 s that follow then pass the half-second
    // mark but not the full second, so only one block comes back, 5 to 4.
    holdKeys({kKeyD});
    step();
    releaseKeys();
    wait(0.6);
    step();
    EXPECT_EQ(gGame->blockTool->used, 4);
    EXPECT_GT(p->idleTimer.elapsed(), 0.5f);
}

TEST_F(GameplayTest, DyingFacingLeftMovesTheCrayonAndItsBox52PixelsLeft)
{
    wallRow(0, 20, kFloorRow);
    cPlayer* p = makePlayer(300.0f, kStandingY);
    p->sprite->flip = true;
    const int lives = gGame->lives;
    p->setDead(true);
    EXPECT_FLOAT_EQ(p->sprite->getX(), 248.0f);
    // The box and the circle move with the sprite inside setDead itself, as no frame has run in
    // between. The circle's centre stays half the 48-pixel width from the sprite's left edge.
    EXPECT_EQ(p->boxX, 248);
    EXPECT_FLOAT_EQ(p->circle.centreX, 248.0f + 24.0f);
    EXPECT_EQ(p->boxH, 93);
    EXPECT_EQ(gGame->lives, lives - 1);
    EXPECT_EQ(p->sprite->getColor(), kDeathTint);
    // Dying again while already dead must not cost a second life.
    p->setDead(true);
    EXPECT_EQ(gGame->lives, lives - 1);
}

TEST_F(GameplayTest, DeadPlayerStopsSlidingOnceItLands)
{
    wallRow(0, 20, kFloorRow);
    cPlayer* p = makePlayer(100.0f, 100.0f);
    p->velocityX = 1.0f;
    p->setDead(true);
    // The player dies in the air with sideways speed, and 60 frames leave time to land. Movement
    // is scaled by speed, so setting that to zero on landing ends the slide.
    step(60);
    EXPECT_FLOAT_EQ(p->speed, 0.0f);
    const float x = p->sprite->getX();
    step(10);
    EXPECT_FLOAT_EQ(p->sprite->getX(), x);
}

TEST_F(GameplayTest, PauseFreezesThePowerUpClock)
{
    cPlayer* p = makePlayer(100.0f, kStandingY);
    p->setPowerUp(colorRed);
    wait(2.0);
    p->pause();
    // The pause is longer than the whole 10 s of red, so any time leaking through would end it;
    // only the 2 s before the pause count, leaving 8.
    wait(30.0);
    p->resume();
    EXPECT_NEAR(p->powerUpTimer.remaining(), 8.0f, 1e-3f);
}

TEST_F(GameplayTest, AuraIsDrawnOnlyWhileRed)
{
    cPlayer* p = makePlayer(100.0f, kStandingY);
    p->setPowerUp(colorRed);
    // No floor is laid, so the crayon falls during these frames, and the aura has to follow it at
    // a fixed offset.
    step(5);
    EXPECT_FLOAT_EQ(p->aura[0]->getX(), p->sprite->getX() + 7.0f);
    EXPECT_FLOAT_EQ(p->aura[0]->getY(), p->sprite->getY() + 72.0f);
    EXPECT_GT(p->aura[1]->spawned, 0u);
}
