// Level play: the camera on real levels, deaths by falling and by time-out, and pausing while dying.
#include "app/timer_ex.h"
#include "draw/sprite.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/level_play.h"
#include "level/tile.h"
#include "level/trigger.h"
#include "platform/key_codes.h"
#include "platform/world_offset.h"
#include "tests/level/level_fixture.h"

#include <string>

namespace {

using LevelPlay = LevelTest;

// A level of `columns` x `rows` tiles with a solid floor in its bottom row.
std::string floorLevel(int columns, int rows)
{
    std::string text =
        "level\nfor\ntests\nbutton01.png\nb1:\nb1.png\nb2:\nb2.png\nb3:\nb3.png\nmusic:\ntune.mp3\nSize:\n" +
        std::to_string(columns) + " " + std::to_string(rows) + "\nStart:\n64 64\nExit:\n96 96\nTiles:\n";
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) text += r == rows - 1 ? "T 1 F , " : "F 64 F , ";
        text += "\n";
    }
    return text;
}

TEST_F(LevelPlay, TheCameraFollowsTheCrayonAndStopsAtTheLevelEdge)
{
    writeLevel("wide.qmtl", floorLevel(50, 19));
    enterBareLevel("wide.qmtl");
    struct Case {
        float playerX;
        int cameraX;
        float backdropX;
    };
    const Case cases[] = {
        {1000, 500, 980.0f}, // the 32-pixel stand-in backdrop crosses the level as the camera does
        {1590, 800, 1568.0f},
    };
    for (const Case& c : cases) {
        gWorldOffset->x = 0;
        gGame->player1->setPosition(c.playerX, 300);
        gGame->updateCamera();
        EXPECT_EQ(gWorldOffset->x, c.cameraX) << c.playerX;
        EXPECT_FLOAT_EQ(gGame->backdrop1->getX(), c.backdropX) << c.playerX;
    }
}

TEST_F(LevelPlay, ALevelSmallerThanTheViewIsCentred)
{
    enterBareLevel(); // 640 x 480
    runFrames(2);
    EXPECT_EQ(gWorldOffset->x, -80);
    EXPECT_EQ(gWorldOffset->y, -60);
}

TEST_F(LevelPlay, ALevelExactlyOneViewLargeLeavesTheBackdropInPlace)
{
    writeLevel("view.qmtl", floorLevel(25, 19)); // 800 x 608
    enterBareLevel("view.qmtl");
    runFrames(2);
    EXPECT_EQ(gWorldOffset->x, 0);
    EXPECT_FLOAT_EQ(gGame->backdrop1->getX(), 0.0f);
}

TEST_F(LevelPlay, FallingBelowTheLevelKillsWithTimeLeft)
{
    enterBareLevel();
    runFrames(1);
    ASSERT_FALSE(gGame->player1->isDead());
    gGame->player1->setPosition(300, 481);
    runFrames(1);
    EXPECT_TRUE(gGame->player1->isDead());
    EXPECT_EQ(gGame->player1->velocityX, 0.0f);
    EXPECT_GT(gGame->countdown->remaining(), 900.0f);
}

TEST_F(LevelPlay, RunningOutOfTimeKillsAndStopsTheClocks)
{
    enterBareLevel(kFixtureRoom, 0.1f);
    runFrames(3);
    EXPECT_FALSE(gGame->player1->isDead());
    runFrames(5);
    EXPECT_TRUE(gGame->player1->isDead());
    const float levelTime = gGame->levelTimer->elapsed();
    runFrames(5);
    EXPECT_EQ(gGame->levelTimer->elapsed(), levelTime);
}

TEST_F(LevelPlay, TheLevelRestartsFourSecondsAfterADeathOrEndsTheGame)
{
    struct Case {
        int lives;
        int state;
    };
    // clang-format off
    const Case cases[] = {{2, kStateEnterStage1}, {0, kStateEnterLose}};
    for (const Case& c : cases) {
        enterBareLevel();
        runFrames(1);
        gGame->player1->setDead(true);
        gGame->lives = c.lives;
        const int frames = framesUntilStateChanges(300);
        EXPECT_NEAR(frames, 4.0 / (1.0 / 60.0 + 0.0001), 1.0) << c.lives; // the test clock's frames in 4 s
        EXPECT_EQ(gGame->state, c.state) << c.lives;
    }
}

TEST_F(LevelPlay, EscapeRestartsADeadCrayonAtOnceAndPausesALiveOne)
{
    struct Case { const char* what; bool dies; int lives; int state; int livesLeft; };
    const Case cases[] = {
        {"dead, lives left", true, 3, kStateEnterStage1, 2},
        // No restart follows the lost game: nothing is banked and no life goes below none.
        {"dead, the last life", true, 1, kStateEnterLose, 0},
        {"dead with none left", true, 0, kStateEnterLose, 0},
        {"alive, no lives left", false, 0, kStateStage1, 0},
        {"alive, lives left", false, 2, kStateStage1, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        enterBareLevel();
        runFrames(1);
        gGame->lives = c.lives;
        gGame->score = 700;
        gGame->pointsBank = 200;
        if (c.dies) gGame->player1->setDead(true);
        runFrames(10);
        input.holdKey(nextFrame(), nextFrame(), kKeyEscape);
        runFrames(1);
        EXPECT_TRUE(gGame->paused) << c.what;
        EXPECT_EQ(gGame->state, c.state) << c.what;
        EXPECT_EQ(gGame->score, 700) << c.what;
        EXPECT_EQ(gGame->lives, c.livesLeft) << c.what;
    }
}

TEST_F(LevelPlay, TheHudKeepsTheTimeThatWasLeftWhenTheCrayonDied)
{
    struct Case {
        const char* what;
        float limit;
        bool falls;
    };
    // clang-format off
    const Case cases[] = {{"fell", 999.0f, true}, {"ran out of time", 2.0f, false}};
    for (const Case& c : cases) {
        enterBareLevel(kFixtureRoom, c.limit);
        runFrames(30);
        if (c.falls) gGame->player1->setPosition(300, 481);
        while (!gGame->player1->isDead()) runFrames(1);
        const float left = c.falls ? gGame->countdown->remaining() : 0.0f;
        EXPECT_LT(left, c.limit - 0.4f) << c.what;
        runFrames(60);
        EXPECT_NEAR(gGame->countdown->remaining(), left, 0.001f) << c.what;
    }
}

// The exit fires in the entities' update; Return is read after it and only in the practice stage's running state.
TEST_F(LevelPlay, ReturnAfterTheExitHasFiredStartsNothingMore)
{
    enterBareLevel();
    gGame->state = kStatePractice;
    gGame->score = 300;
    gGame->pointsBank = 300;
    cTrigger* exit = cTrigger::first();
    exit->callback = leaveStage;
    runFrames(1);
    exit->setSphere(gGame->player1->circle.centreX, gGame->player1->circle.centreY, 30.0f);
    input.holdKey(nextFrame(), nextFrame(), kKeyReturn);
    runFrames(1);
    EXPECT_EQ(gGame->state, kStateEnterStage1);
    EXPECT_EQ(gGame->score, 0); // the practice points are dropped, and no bonus is banked on top
}

// Two ways out in one frame: with no lives left the dead player's paused frame loses the game, and the pause
// menu's Restart, clicked in the same frame, must neither bring the lost game back nor bank the stage.
TEST_F(LevelPlay, TheFirstTransitionOfAFrameWins)
{
    enterBareLevel();
    gGame->state = kStateStage1;
    runFrames(1);
    gGame->player1->setDead(true);
    gGame->lives = 0;
    gGame->score = 300;
    gGame->pointsBank = 300;
    const int frame = nextFrame();
    script((std::to_string(frame) + " mouse 400 325\n" + std::to_string(frame) + " tap ESCAPE\n" +
            std::to_string(frame) + " pad A\n")
               .c_str());
    runFrames(1);
    EXPECT_EQ(gGame->state, kStateEnterLose);
    EXPECT_EQ(gGame->score, 300);
}

TEST_F(LevelPlay, ReturnLeavesOnlyThePracticeStage)
{
    struct Case { int state; int after; };
    const Case cases[] = {{kStatePractice, kStateEnterStage1}, {kStateStage1, kStateStage1}};
    for (const Case& c : cases) {
        enterBareLevel();
        gGame->state = c.state;
        input.holdKey(nextFrame(), nextFrame(), kKeyReturn);
        runFrames(1);
        EXPECT_EQ(gGame->state, c.after) << c.state;
    }
}

TEST(BlockedCursor, ShowsWhereNoBlockCanBeDrawn)
{
    struct Case { const char* what; int index; bool visible, blocksLeft, entity; eCursorLook look; };
    const Case cases[] = {
        {"empty tile", 64, false, true, false, kCursorFree},
        {"faded block", 95, false, true, false, kCursorFreeAgain},
        {"faded block, no blocks left", 95, false, false, false, kCursorRefused},
        {"solid visible tile", 1, true, true, false, kCursorRefused},
        {"no blocks left", 64, false, false, false, kCursorRefused},
        {"an entity in the tile", 64, false, true, true, kCursorRefused},
    };
    // clang-format on
    for (const Case& c : cases) {
        cTile tile;
        tile.tileIndex = c.index;
        tile.visible = c.visible;
        EXPECT_EQ(cursorLook(tile, c.blocksLeft, c.entity), c.look) << c.what;
    }
}

} // namespace
