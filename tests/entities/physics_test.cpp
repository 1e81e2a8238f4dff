// Gravity, jumps, tile push-out and the integer contact tests on small hand-built levels.
#include <gtest/gtest.h>

#include "draw/sprite.h"
#include "entities/block_tool.h"
#include "entities/entity_manager.h"
#include "entities/physics.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/stages.h"
#include "level/tile.h"
#include "platform/key_codes.h"
#include "tests/entities/gameplay_fixture.h"

namespace {

constexpr int kFloorRow = 10; // tile top at y 320

} // namespace

// The test compares whole-pixel distances: centres exactly 48 apart (24 + 24) do not overlap, and
// 47 apart do.
TEST(OverlapTest, CirclesOfRadius24OverlapOnlyCloserThan48)
{
    const cCircle a{100.0f, 100.0f, 24.0f};
    EXPECT_FALSE(circlesOverlap(a, cCircle{148.0f, 100.0f, 24.0f}));
    EXPECT_TRUE(circlesOverlap(a, cCircle{147.0f, 100.0f, 24.0f}));
    // Truncation happens before squaring: 47.9 apart counts as 47.
    EXPECT_TRUE(circlesOverlap(a, cCircle{147.9f, 100.0f, 24.0f}));
}

// The vertical rule is one-sided: b's top must lie below a's top and no lower than a's bottom
// edge. The order of the arguments therefore matters, as the first two cases show by swapping the
// same pair of boxes and getting opposite answers.
TEST(OverlapTest, BoxesMeetOnlyWhenTheSecondTopLiesInsideTheFirstHeight)
{
    struct cCase {
        cBox a;
        cBox b;
        bool overlap;
    };
    // clang-format off
    const cCase cases[] = {
        {{0, 0, 32, 32}, {10, 10, 32, 32}, true},   // b's top inside a
        {{10, 10, 32, 32}, {0, 0, 32, 32}, false},  // b covers a's top from above
        {{0, 0, 32, 32}, {0, 0, 32, 32}, false},    // same top: a's top excluded
        {{0, 0, 32, 32}, {0, 32, 32, 32}, true},    // b's top on a's bottom edge
        {{0, 0, 32, 32}, {0, 33, 32, 32}, false},
        {{0, 0, 32, 32}, {32, 5, 32, 32}, true},    // edges touching count horizontally
        {{0, 0, 32, 32}, {33, 5, 32, 32}, false},
        {{40, 0, 32, 32}, {8, 5, 32, 32}, true},    // b to the left, its right edge on a's left
        {{40, 0, 32, 32}, {7, 5, 32, 32}, false},
    };
    // clang-format on
    for (const cCase& c : cases) {
        EXPECT_EQ(boxesOverlap(c.a, c.b), c.overlap) << c.a.x << "," << c.a.y << " vs " << c.b.x << "," << c.b.y;
    }
}

TEST_F(GameplayTest, FallingPlayerLandsWithItsBoxOnePixelIntoTheFloorRow)
{
    wallRow(0, 20, kFloorRow);
    cPlayer* p = makePlayer(100.0f, 150.0f);
    step(60);
    // The box is 95 high, so its bottom rests at 226 + 95 = 321, one pixel past the tile top at
    // 320. That pixel keeps the box in contact with the floor from frame to frame.
    EXPECT_EQ(p->boxY, 320 - 95 + 1);
    EXPECT_FLOAT_EQ(p->velocityY, 0.0f);
    EXPECT_TRUE(gPhysics->isOnGround(p));
    // Another half second at rest must neither sink the box further nor push it back out.
    step(30);
    EXPECT_EQ(p->boxY, 226);
    // Contact alone is not enough to be on the ground: with the box unmoved, the slightest upward
    // speed already counts as having left it.
    p->velocityY = -0.01f;
    EXPECT_FALSE(gPhysics->isOnGround(p));
}

TEST_F(GameplayTest, FallSpeedNeverPassesTerminalVelocity)
{
    cPlayer* p = makePlayer(100.0f, 0.0f);
    float fastest = 0.0f;
    for (int i = 0; i < 80; ++i) {
        step();
        fastest = std::max(fastest, p->velocityY);
    }
    // The check is two-sided: the fall has to reach 4.08 within the 80 frames as well as stay at
    // or below it.
    EXPECT_NEAR(fastest, 4.08f, 1e-4f);
}

TEST_F(GameplayTest, JumpSpeedAndRiseDecelerationDependOnTheHighJump)
{
    struct cCase {
        tColor powerUp;
        float start;
        float perFrame;
    };
    // Only green changes the jump. After one frame the speed is -3.0 + 0.16 = -2.84 normally and
    // -5.5 + 0.33 = -5.17 with green; yellow rises like no power-up at all.
    const cCase cases[] = {{kNoPowerUp, -3.0f, 0.16f}, {colorGreen, -5.5f, 0.33f}, {colorYellow, -3.0f, 0.16f}};
    wallRow(0, 20, kFloorRow);
    cPlayer* p = makePlayer(100.0f, 226.0f);
    for (const cCase& c : cases) {
        p->setPowerUp(c.powerUp);
        gPhysics->jump(p);
        EXPECT_FLOAT_EQ(p->velocityY, c.start);
        EXPECT_TRUE(p->jumping);
        step();
        EXPECT_NEAR(p->velocityY, c.start + c.perFrame, 1e-5f);
        // The same player is reused, so each jump has to be back on the floor before the next case
        // starts. Yellow needs the most frames, because it glides down.
        step(120);
        ASSERT_TRUE(gPhysics->isOnGround(p));
    }
}

TEST_F(GameplayTest, NormalJumpRisesAbout133Pixels)
{
    wallRow(0, 20, kFloorRow);
    cPlayer* p = makePlayer(100.0f, 226.0f);
    holdKeys({kKeyW});
    float highest = p->sprite->getY();
    for (int i = 0; i < 60; ++i) {
        step();
        highest = std::min(highest, p->sprite->getY());
    }
    // Speed falls by 0.16 before each move, so the rising frames run 2.84, 2.68 and so on to 0.12,
    // which is 18 frames adding up to 26.64. Times the player's speed of 5 that gives 133.2
    // pixels.
    EXPECT_NEAR(226.0f - highest, 133.2f, 0.1f);
}

TEST_F(GameplayTest, YellowGlideHoldsTheFallAtPointFour)
{
    wallRow(0, 20, kFloorRow);
    cPlayer* p = makePlayer(100.0f, 0.0f);
    p->setPowerUp(colorYellow);
    step(10);
    EXPECT_FLOAT_EQ(p->velocityY, 0.4f);
    EXPECT_EQ(p->sprite->image, p->animJump);
    // At 0.4 times speed 5 the glide covers 2 pixels a frame, so the 226 pixels down to the
    // standing height take about 113 frames in all.
    step(120);
    EXPECT_TRUE(gPhysics->isOnGround(p));
    EXPECT_EQ(p->boxY, 226);
}

TEST_F(GameplayTest, RunningIntoAWallStopsWithTheBoxAgainstIt)
{
    wallRow(0, 20, kFloorRow);
    // Rows 7 to 9 span y 224 to 320, which blocks the standing box over nearly its whole height.
    wallColumn(8, 7, 9); // left edge at x 256
    cPlayer* p = makePlayer(100.0f, 226.0f);
    holdKeys({kKeyD});
    step(60);
    EXPECT_EQ(p->boxX + p->boxW, 256);
    // The key is still held here, so the zero comes from the wall contact and not from letting go.
    EXPECT_FLOAT_EQ(p->velocityX, 0.0f);
    EXPECT_EQ(p->boxY, 226);
}

TEST_F(GameplayTest, RunningLeftIntoAWallStopsTwoPixelsRightOfIt)
{
    wallRow(0, 20, kFloorRow);
    wallColumn(2, 7, 9); // right edge at x 96
    cPlayer* p = makePlayer(200.0f, 226.0f);
    holdKeys({kKeyA});
    step(60);
    // The wall's right edge is at 96 and the box stops at 98, unlike the run to the right, which
    // ends flush with the wall.
    EXPECT_EQ(p->boxX, 64 + 34);
    EXPECT_TRUE(p->sprite->flip);
}

TEST_F(GameplayTest, JumpingUnderACeilingStopsTheRise)
{
    wallRow(0, 20, kFloorRow);
    wallRow(0, 20, 4); // ceiling tiles at y 128..160
    cPlayer* p = makePlayer(100.0f, 226.0f);
    gPhysics->jump(p);
    bool bumped = false;
    for (int i = 0; i < 40 && !bumped; ++i) {
        step();
        // A bump shows as the jump ending and the rise stopping while the sprite is still above
        // its standing height. The height condition keeps the floor from passing for the ceiling.
        bumped = !p->jumping && p->velocityY >= 0.0f && p->sprite->getY() < 226.0f;
    }
    ASSERT_TRUE(bumped);
    EXPECT_GE(p->sprite->getY(), 128.0f);
    step(120);
    EXPECT_EQ(p->boxY, 226);
}

TEST_F(GameplayTest, WalkingOffALedgeFalls)
{
    wallRow(0, 5, kFloorRow);
    wallRow(0, 20, 20);
    cPlayer* p = makePlayer(100.0f, 226.0f);
    holdKeys({kKeyD});
    // At 5 pixels a frame, 40 frames carry the player some 200 pixels, well past the ledge's end
    // at x 192 and still above the lower floor.
    step(40);
    releaseKeys();
    step(120);
    EXPECT_EQ(p->boxY, 640 - 95 + 1);
}

TEST_F(GameplayTest, TilesPastTheGridCountAsEmpty)
{
    cPlayer* p = makePlayer(100.0f, 15900.0f);
    // Falling has to go on past y 16000, which is row 500 in 32-pixel tiles, with nothing there to
    // land on.
    step(200);
    EXPECT_GT(p->sprite->getY(), 16000.0f);
    EXPECT_FALSE(gPhysics->isOnGround(p));
}

TEST_F(GameplayTest, LandingDecidesSlipperyGroundOnlyOnTheIcyStages)
{
    struct cCase {
        const cStageSetup* stage;
        int groundIndex;
        bool slippery;
    };
    // clang-format off
    const cCase cases[] = {
        {&kStage3, 0, true},        {&kStage3, kDrawnBlockIndex, false}, {&kBonusStage3, 0, true},
        {&kPracticeStage, 0, false}, {&kStage1, 0, false},
    };
    // clang-format on
    for (const cCase& c : cases) {
        gGame->state = c.stage->runningState;
        gGame->stageFacts = c.stage->facts;
        // Starting from the opposite of the expected value proves that the landing itself writes
        // the flag.
        gPhysics->slippery = !c.slippery;
        wallRow(0, 20, kFloorRow);
        for (int column = 0; column <= 20; ++column) {
            tile(column, kFloorRow).tileIndex = c.groundIndex;
        }
        // The player starts 26 pixels above its standing height, because the flag is decided by
        // touching down.
        makePlayer(100.0f, 200.0f);
        step(20);
        EXPECT_EQ(gPhysics->slippery, c.slippery) << "state " << c.stage->runningState << " index " << c.groundIndex;
        gGame->entities->clear();
    }
}

TEST_F(GameplayTest, BoxTouchesEntityFindsTheTileOverThePlayersBox)
{
    makePlayer(100.0f, 226.0f); // box 100..148 x 226..321
    // The tile's top at 288 lies inside the box's 226 to 321, and its columns 96 to 128 reach past
    // the box's left edge at 100.
    EXPECT_TRUE(gPhysics->boxTouchesEntity(96, 288, 32, 32));
    EXPECT_FALSE(gPhysics->boxTouchesEntity(96, 192, 32, 32)); // covers the box's top from above
    EXPECT_FALSE(gPhysics->boxTouchesEntity(160, 288, 32, 32));
}
