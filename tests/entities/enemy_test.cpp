// Enemies on the fixture room, frame by frame on the virtual clock: spawning by kind and the four behaviours.
#include <cmath>
#include <vector>

#include "draw/sprite.h"
#include "entities/behavior_chalk.h"
#include "entities/behavior_pen.h"
#include "entities/behavior_plane.h"
#include "entities/behavior_tape_spider.h"
#include "entities/enemy.h"
#include "entities/enemy_spawn.h"
#include "entities/entity_manager.h"
#include "entities/player.h"
#include "game/game.h"
#include "tests/level/level_fixture.h"

namespace {

constexpr float kFloorTop = 448.0f;    // row 14 of the fixture room
constexpr float kRightWallX = 608.0f;  // column 19
constexpr float kPlatformTop = 320.0f; // row 10, columns 12 to 16

class EnemyTest : public LevelTest {
protected:
    // The level has to exist before a bare one can be entered, so the base set-up comes first.
    void SetUp() override
    {
        LevelTest::SetUp();
        enterBareLevel();
    }

    cEnemy* spawn(int kind, float x, float y) { return spawnEnemy(kind, *gGame->entities, x, y); }

    // A pen standing on the ground whose top is `groundY`, its left edge at x, walking right.
    cEnemy* penOnGround(float x, float groundY)
    {
        // The spawn point is not the sprite's corner, and the height is known only once the sprite
        // exists, so the pen is created first and placed afterwards. Its bottom goes two pixels
        // into the ground: for a floor at 448 it ends at 450.
        cEnemy* pen = spawn(kEnemyPen, x, 0);
        pen->setPosition(x, groundY + 2.0f - pen->sprite->getHeight());
        return pen;
    }
};

TEST_F(EnemyTest, SpawnPlacesEachKindAroundItsPoint)
{
    // The expected sprite corner, velocity and speed for an enemy spawned at (300, 200).
    struct Case {
        int kind;
        float x, y, vx, speed;
    };
    // Kinds 0 and 3 start exactly on the point and already move right. The others are shifted:
    // kind 7 by (-40, -350), kind 8 by (-50, -50) and kind 9 by (-50, -30), all at rest until
    // their behaviour moves them.
    const Case cases[] = {
        {0, 300, 200, 1.0f, 1.5f}, {3, 300, 200, 1.0f, 1.5f}, {7, 260, -150, 0, 0},
        {8, 250, 150, 0, 0},       {9, 250, 170, 0, 0},
    };
    for (const Case& c : cases) {
        cEnemy* enemy = spawn(c.kind, 300, 200);
        ASSERT_NE(enemy, nullptr) << c.kind;
        ASSERT_NE(enemy->behavior, nullptr) << c.kind;
        EXPECT_FLOAT_EQ(enemy->sprite->x, c.x) << c.kind;
        EXPECT_FLOAT_EQ(enemy->sprite->y, c.y) << c.kind;
        EXPECT_FLOAT_EQ(enemy->velocityX, c.vx) << c.kind;
        EXPECT_FLOAT_EQ(enemy->speed, c.speed) << c.kind;
        EXPECT_TRUE(enemy->harmful) << c.kind;
        EXPECT_EQ(enemy->behavior->owner, enemy) << c.kind;
    }
}

TEST_F(EnemyTest, KindsWithoutABehaviourCreateNothing)
{
    const std::size_t entities = gGame->entities->count();
    // A refused kind must give null and also leave the entity count alone, so that no enemy
    // without a behaviour stays registered.
    for (int kind : {4, 5, 6, 10, -1}) EXPECT_EQ(spawn(kind, 300, 200), nullptr) << kind;
    EXPECT_EQ(gGame->entities->count(), entities);
}

TEST_F(EnemyTest, ThePlaneFliesFourPixelsAFrameAndTurnsAtEachWall)
{
    cEnemy* plane = spawn(kEnemyPlane, 300, 90);
    // The cast is unchecked and relies on the kind spawned just above; the other behaviour tests
    // depend on the same pairing.
    auto* behavior = static_cast<cGreyPlane*>(plane->behavior);
    const float height = plane->sprite->y;
    int turns = 0;
    int lastFacing = behavior->facing;
    for (int frame = 0; frame < 600; ++frame) {
        const float before = plane->sprite->x;
        const int stateBefore = behavior->state;
        runFrames(1);
        const float step = plane->sprite->x - before;
        // The step is checked only if the plane was flying both before and after the frame. Frames
        // that enter or leave a turn are left out, as their step may differ from 4.
        if (stateBefore == 0 && behavior->state == 0) {
            EXPECT_FLOAT_EQ(std::fabs(step), 4.0f) << "frame " << frame;
        }
        if (stateBefore == 1) {
            EXPECT_FLOAT_EQ(step, 0.0f) << "turning, frame " << frame;
        }
        if (behavior->facing != lastFacing) {
            ++turns;
            lastFacing = behavior->facing;
            // The picture has to be mirrored in the same frame in which the facing changes.
            EXPECT_EQ(plane->sprite->flip, behavior->facing == kFacingLeft);
        }
        // The inner wall edges are x 32 and 608. One frame's step of 4 pixels is allowed as
        // overshoot before the turn begins.
        ASSERT_GE(plane->sprite->x, 32.0f - 4.0f);
        ASSERT_LE(plane->sprite->x + plane->sprite->getWidth(), kRightWallX + 4.0f);
        EXPECT_FLOAT_EQ(plane->sprite->y, height);
    }
    // Wall to wall is 576 pixels, at most 144 frames of flight, so 600 frames leave room for three
    // crossings and the turns between them.
    EXPECT_GE(turns, 3);
}

TEST_F(EnemyTest, TheChalkDropsRestsAndClimbsBackToItsHeight)
{
    cEnemy* chalk = spawn(kEnemyChalk, 250, kFloorTop - 150.0f); // its bottom 100 pixels above the floor
    auto* behavior = static_cast<cGreyChalk*>(chalk->behavior);
    const float home = chalk->sprite->y;
    std::vector<int> framesInState(4, 0);
    int cycleFrames = 0;
    // One whole cycle is followed until the climb, state 3, goes back to hanging, state 0. The cap
    // of 900 frames ends the loop if that never happens.
    for (; cycleFrames < 900; ++cycleFrames) {
        // The state is read before the frame runs, so each frame is counted for the state it
        // started in.
        const int state = behavior->state;
        runFrames(1);
        ++framesInState[static_cast<size_t>(state)];
        if (state == 3 && behavior->state == 0) break;
        if (state == 0) {
            EXPECT_FLOAT_EQ(chalk->sprite->y, home);
        }
    }
    EXPECT_NEAR(framesInState[0], 180, 2) << "hangs 3 s";
    EXPECT_LE(framesInState[1], 20) << "lands in a few frames";
    EXPECT_NEAR(framesInState[2], 120, 2) << "rests 2 s";
    // The distance from the resting place on the floor up to the starting height, here 100 pixels;
    // at 2.8 pixels a frame the climb lasts about 36 frames.
    const float climb = kFloorTop - chalk->sprite->getHeight() - home;
    EXPECT_NEAR(climb / static_cast<float>(framesInState[3]), 2.8f, 0.3f) << "climbs at about 3 px a frame";
    // The chalk must stop exactly at its starting height, or it would drift a little with every
    // cycle.
    EXPECT_FLOAT_EQ(chalk->sprite->y, home);
    EXPECT_FLOAT_EQ(chalk->speed, 0.0f);
    runFrames(60);
    EXPECT_FLOAT_EQ(chalk->sprite->y, home) << "hangs again";
}

TEST_F(EnemyTest, TheSpidersContactCircleSwingsThreeHundredPixelsBelowItsPivot)
{
    cEnemy* spider = spawn(kEnemyTapeSpider, 320, 100);
    auto* behavior = static_cast<cGreyTapeSpider*>(spider->behavior);
    // The spawn point becomes the pivot, and the contact circle hangs 300 pixels straight below it
    // until the swing begins.
    EXPECT_FLOAT_EQ(behavior->pivotX, 320.0f);
    EXPECT_FLOAT_EQ(behavior->pivotY, 100.0f);
    EXPECT_FLOAT_EQ(spider->circle.centreX, 320.0f);
    EXPECT_FLOAT_EQ(spider->circle.centreY, 400.0f);
    EXPECT_FLOAT_EQ(spider->circle.radius, 25.0f);
    float widest = 0.0f;
    // The numbers fit a swing that grows by 0.01 a frame: 629 frames give 6.29, just past a full
    // turn of 6.283, so it has wrapped to about 0.007 at the end.
    for (int frame = 0; frame < 629; ++frame) {
        runFrames(1);
        // The angle follows a sine with a peak of 1.047198 radians, or 60 degrees. The circle
        // therefore reaches 300 * sin 60 = 259.8 pixels to either side.
        const float rotation = std::sin(behavior->swing) * 1.047198f;
        EXPECT_NEAR(spider->circle.centreX, 320.0f + std::sin(rotation) * 300.0f, 0.01f);
        EXPECT_NEAR(spider->circle.centreY, 100.0f + std::cos(rotation) * 300.0f, 0.01f);
        // The box stays empty all the time, which leaves the circle as the spider's only contact
        // shape.
        EXPECT_EQ(spider->boxW, 0);
        EXPECT_EQ(spider->boxH, 0);
        widest = std::max(widest, std::fabs(spider->circle.centreX - 320.0f));
    }
    EXPECT_NEAR(widest, 259.8f, 0.5f);
    EXPECT_LT(behavior->swing, 0.02f) << "a full swing takes 629 frames";
}

TEST_F(EnemyTest, ThePictureFollowsTheSwingingDirection)
{
    cEnemy* spider = spawn(kEnemyTapeSpider, 320, 100);
    auto* behavior = static_cast<cGreyTapeSpider*>(spider->behavior);
    // 158 frames make 1.58, just over a quarter turn of 1.571, where the swing reverses. The
    // facing changes there at once, while the still picture for the new side needs some more
    // frames, hence the extra 30.
    runFrames(158); // past a quarter swing
    EXPECT_EQ(behavior->facing, kFacingLeft);
    runFrames(30);
    EXPECT_EQ(behavior->state, 1);
    EXPECT_EQ(behavior->anim, behavior->stillSecondRow);
    // Now 528 frames have passed, or 5.28, beyond three quarters of a turn at 4.712, so the spider
    // is swinging the other way again.
    runFrames(340); // past three quarters
    EXPECT_EQ(behavior->facing, kFacingRight);
    runFrames(30);
    EXPECT_EQ(behavior->state, 0);
    EXPECT_EQ(behavior->anim, behavior->stillFirstRow);
}

TEST_F(EnemyTest, APenBumpsIntoAWallMetTooSoonAndTurnsOtherwise)
{
    struct Case {
        int walked;
        int state;
    };
    // Meeting a wall after fewer than 20 frames of walking leads to the bump, state 4; from 20 on
    // the pen turns, state 2.
    const Case cases[] = {{19, 4}, {20, 2}};
    for (const Case& c : cases) {
        cEnemy* pen = penOnGround(kRightWallX - 48.0f, kFloorTop);
        pen->setX(kRightWallX - pen->sprite->getWidth()); // touching the wall
        // The frame run next adds one to the count before the wall is judged, so it is set one
        // lower: 18 becomes 19.
        pen->behavior->count = c.walked - 1;
        runFrames(1);
        EXPECT_EQ(pen->behavior->state, c.state) << c.walked;
        EXPECT_EQ(pen->behavior->count, 0) << c.walked;
        EXPECT_EQ(pen->velocityX, 0.0f) << c.walked;
        // The old pen goes and the room is entered afresh, so the next case isn't affected by the
        // last one.
        gGame->entities->clear();
        enterBareLevel();
    }
}

TEST_F(EnemyTest, ABumpedPenPlaysItsSequenceRestsFiveSecondsAndWalksOn)
{
    cEnemy* pen = penOnGround(kRightWallX - 48.0f, kFloorTop);
    pen->setX(kRightWallX - pen->sprite->getWidth());
    auto* behavior = static_cast<cBlackPen*>(pen->behavior);
    // Well below the limit of 20 frames, so the wall contact ends in a bump and not in a turn.
    behavior->count = 10;
    std::vector<int> shown;
    int restingFrames = 0;
    // The pen is in state 0 at the start as well as at the end, so the loop may stop on that state
    // only after something was recorded.
    for (int frame = 0; frame < 600 && !(behavior->state == 0 && !shown.empty()); ++frame) {
        runFrames(1);
        // Only changes are stored, which turns hundreds of frames into the plain order of the
        // animations.
        if (shown.empty() || shown.back() != behavior->anim) shown.push_back(behavior->anim);
        if (behavior->state == 5) ++restingFrames;
    }
    const std::vector<int> expected = {behavior->bumpAAnimation, behavior->bumpBAnimation, behavior->bumpCAnimation,
                                       behavior->restAnimation,  behavior->getUpAnimation, behavior->walkAnimation};
    EXPECT_EQ(shown, expected);
    // 300 frames at 60 a second are the five seconds of rest.
    EXPECT_EQ(restingFrames, 300);
    EXPECT_EQ(behavior->facing, kFacingRight) << "walks on the same way";
}

TEST_F(EnemyTest, APenStandsAtALedgeThenTurnsAndWalksBack)
{
    // The platform covers columns 12 to 16. Starting at column 15, the pen has only a short way to
    // the right edge and must notice it in time.
    cEnemy* pen = penOnGround(15 * 32.0f, kPlatformTop);
    auto* behavior = static_cast<cBlackPen*>(pen->behavior);
    int frames = 0;
    while (behavior->state == 0 && frames < 100) {
        runFrames(1);
        ++frames;
    }
    ASSERT_EQ(behavior->state, 1);
    EXPECT_GE(pen->sprite->x, 15 * 32.0f);
    EXPECT_LT(pen->sprite->x, 16 * 32.0f + 4.0f) << "stops before its column runs out of floor";
    const float standingX = pen->sprite->x;
    // The pause lasts exactly 50 frames: the pen hasn't moved after 49, and the next frame starts
    // the turn.
    runFrames(49);
    EXPECT_EQ(behavior->state, 1);
    EXPECT_FLOAT_EQ(pen->sprite->x, standingX);
    runFrames(1);
    EXPECT_EQ(behavior->state, 2);
    while (behavior->state == 2) runFrames(1);
    EXPECT_EQ(behavior->facing, kFacingLeft);
    EXPECT_TRUE(pen->sprite->flip);
    runFrames(10);
    EXPECT_LT(pen->sprite->x, standingX);
}

TEST_F(EnemyTest, APenHopsOnTheSpotWhereThePlayerDiedNextToIt)
{
    cEnemy* pen = penOnGround(300, kFloorTop);
    auto* behavior = static_cast<cBlackPen*>(pen->behavior);
    runFrames(1);
    cPlayer* player = gGame->player1;
    // The player lies 10 pixels to the left while the pen walks right, so the pen has to turn
    // before it can face the spot.
    player->setPosition(pen->sprite->x - 10.0f, pen->sprite->y);
    player->setDead(true);
    player->setPosition(pen->sprite->x - 10.0f, pen->sprite->y);
    runFrames(1);
    // Either state is accepted right after the death; what matters is that both lead on to state
    // 9.
    EXPECT_EQ(behavior->state == 8 || behavior->state == 7, true);
    while (behavior->state != 9) runFrames(1);
    EXPECT_EQ(behavior->facing, kFacingLeft) << "turned to face the spot";
    const float spotX = pen->sprite->x;
    // State 9 also holds for 50 frames, so the hopping state 10 begins on the last of them.
    runFrames(49);
    EXPECT_EQ(behavior->state, 9);
    runFrames(1);
    EXPECT_EQ(behavior->state, 10);
    int hops = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float vy = pen->velocityY;
        runFrames(1);
        // Positive velocity points down and gravity only makes it grow, so a drop of more than 0.4
        // within one frame marks a break in the fall and is counted as a hop.
        if (pen->velocityY < vy - 0.4f) ++hops;
        // The hops go straight up, so x must stay exactly where the pen stopped.
        EXPECT_FLOAT_EQ(pen->sprite->x, spotX);
    }
    EXPECT_GE(hops, 3);
}

} // namespace
