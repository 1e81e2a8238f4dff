// The two-player arena: the floor crumbling from both ends and the bump trading speeds by mass.
#include <gtest/gtest.h>

#include "draw/sprite.h"
#include "entities/physics.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/stages.h"
#include "level/tile.h"
#include "platform/key_codes.h"
#include "tests/entities/gameplay_fixture.h"

namespace {

struct cArenaClass {
    float mass;
    float acceleration;
};

constexpr cArenaClass kHeavy = {2.0f, 0.015f}; // class 0
constexpr cArenaClass kLight = {0.75f, 0.04f}; // class 2

class ArenaTest : public GameplayTest {
protected:
    // The base set-up has to run first, because it resets the map and selects the practice state
    // that is replaced here.
    void SetUp() override
    {
        GameplayTest::SetUp();
        gGame->state = kStateArena;
        gGame->stageFacts = kArenaFacts;
        // Two solid rows span columns 15 to 34, which is x 480 to 1120.
        wallRow(15, 34, 19);
        wallRow(15, 34, 20);
        gGame->levelHeight = kTestLevelRows * 32;
    }

    cPlayer* place(float x, int arenaClass, const cArenaClass& kind)
    {
        // The box is 95 high, so its bottom is one pixel inside the floor: y = 608 - 95 + 1 = 514,
        // and 514 + 95 = 609.
        cPlayer* p = makeArenaPlayer(x, 19 * 32 - 95 + 1, arenaClass);
        p->mass = kind.mass;
        p->acceleration = kind.acceleration;
        return p;
    }
};

} // namespace

TEST_F(ArenaTest, FirstCollapseComesFiveSecondsAfterTheFirstFrame)
{
    place(600.0f, 0, kHeavy);
    place(900.0f, 2, kLight);
    // The first step starts the countdown. 4.9 s plus one frame of 1/60 s is still below five
    // seconds; the further 0.1 s and frame pass it.
    step();
    EXPECT_TRUE(gPhysics->arenaRunning);
    wait(4.9);
    step();
    EXPECT_TRUE(tile(15, 19).solid);
    wait(0.1);
    step();
    for (int column : {15, 34}) {
        for (int row : {19, 20}) {
            EXPECT_FALSE(tile(column, row).solid) << column << "," << row;
            EXPECT_FALSE(tile(column, row).visible);
        }
    }
    EXPECT_TRUE(tile(16, 19).solid);
    EXPECT_TRUE(tile(33, 20).solid);
    EXPECT_EQ(gPhysics->collapseStep, 1);
}

TEST_F(ArenaTest, HeavyPlayerBumpingALightOneSendsItAwayFast)
{
    // Standing 40 pixels apart, the 48 pixel wide players overlap at once. Each takes the other's
    // momentum divided by its own mass: the light one gets 2 * 1 / 0.75 = 2.67, the heavy one 0.75
    // * 0 / 2 = 0.
    cPlayer* heavy = place(600.0f, 0, kHeavy);
    cPlayer* light = place(640.0f, 2, kLight);
    heavy->velocityX = 1.0f;
    light->velocityX = 0.0f;
    step();
    EXPECT_NEAR(heavy->velocityX, 0.0f, 1e-5f);
    EXPECT_NEAR(light->velocityX, 2.0f / 0.75f, 1e-3f);
}

TEST_F(ArenaTest, ClassOneJumpsHigh)
{
    cPlayer* p = place(600.0f, 1, kHeavy);
    place(900.0f, 0, kHeavy);
    holdKeys({kKeyW});
    step();
    EXPECT_TRUE(p->jumping);
    // The jump speed of -5.5 has already gained 0.33 within the same frame.
    EXPECT_NEAR(p->velocityY, -5.5f + 0.33f, 1e-5f);
}

TEST_F(ArenaTest, FrictionSlowsByHalfTheAccelerationThenStops)
{
    cPlayer* p = place(600.0f, 2, kLight);
    place(1060.0f, 0, kHeavy); // out of reach of the slide
    holdKeys({kKeyD});
    // Forty frames at 0.04 would add up to 1.6, so a speed near 1 shows the limit at work. Sixty
    // frames of 0.02 then suffice to stop.
    step(40);
    EXPECT_NEAR(p->velocityX, 1.0f, 0.05f);
    releaseKeys();
    step();
    EXPECT_FLOAT_EQ(p->accelX, -0.02f);
    step(60);
    EXPECT_FLOAT_EQ(p->velocityX, 0.0f);
}

TEST_F(ArenaTest, MatchIsOverWhenAPlayerFallsBelowTheLevel)
{
    cPlayer* one = place(600.0f, 0, kHeavy);
    place(900.0f, 0, kHeavy);
    step();
    EXPECT_FALSE(gPhysics->arenaMatchOver());
    one->setY(static_cast<float>(gGame->levelHeight) + 1.0f);
    // A nonzero step makes the reset visible: arenaMatchOver is no pure query, since a finished
    // match also stops the arena and rewinds the collapse.
    gPhysics->collapseStep = 4;
    EXPECT_TRUE(gPhysics->arenaMatchOver());
    EXPECT_FALSE(gPhysics->arenaRunning);
    EXPECT_EQ(gPhysics->collapseStep, 0);
}
