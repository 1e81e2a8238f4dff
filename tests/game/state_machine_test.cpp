// State dispatch: odd states are entered once on the next frame, even states run every frame.
#include "app/timer.h"
#include "app/timer_ex.h"
#include "game/game.h"
#include "platform/clock.h"
#include "level/tile.h"
#include "platform/graphics.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

using StateMachineTest = HeadlessGame;

// Writes states straight into the game and checks what a frame, an enter or a render does with
// them. Each enter state is its running state plus one, which gives the loops their arithmetic.
// Calling enter or render directly leaves out the rest of the frame, so an effect can be pinned to
// that one step. Clock tests move the virtual clock, and pixel tests first switch to real drawing.
TEST_F(StateMachineTest, EveryScreenEnterStateSettlesOnItsRunningStateNextFrame)
{
    for (int enterState = kStateEnterSplash; enterState <= kStateEnterLose; enterState += 2) {
        gGame->state = enterState;
        runFrames(1);
        EXPECT_EQ(gGame->state, enterState - 1);
        // A second frame shows that the running state holds by itself.
        runFrames(1);
        EXPECT_EQ(gGame->state, enterState - 1);
    }
}

TEST_F(StateMachineTest, EnterWithARunningStateDoesNothing)
{
    runFrames(1);
    gGame->state = kStateTitle;
    // Entering would clear both the offset and the pause, so their survival shows that nothing was
    // entered.
    gWorldOffset->x = 5;
    gGame->paused = true;
    gGame->enter();
    EXPECT_EQ(gWorldOffset->x, 5);
    EXPECT_TRUE(gGame->paused);
    EXPECT_EQ(gGame->state, kStateTitle);
}

TEST_F(StateMachineTest, EnteringResetsTheViewAndPauseAndRestartsTheFrameClock)
{
    runFrames(1);
    gGame->state = kStateEnterStage1;
    gWorldOffset->x = 300;
    gWorldOffset->y = -40;
    gGame->paused = true;
    // Without this second the frame timer could read 0 even if it was not restarted.
    advanceVirtualClock(1.0);
    gGame->enter();
    EXPECT_EQ(gGame->state, kStateStage1);
    EXPECT_EQ(gWorldOffset->x, 0);
    EXPECT_EQ(gWorldOffset->y, 0);
    EXPECT_FALSE(gGame->paused);
    EXPECT_EQ(gFrameTimer->elapsed(), 0.0f);
}

TEST_F(StateMachineTest, UnknownStatesNeitherEnterNorFail)
{
    // Values below and above the known states, both even and odd, since the two kinds are
    // dispatched differently.
    for (int state : {-1, 32, 33, 100}) {
        gGame->state = state;
        runFrames(1);
        EXPECT_EQ(gGame->state, state);
    }
}

TEST_F(StateMachineTest, AnOddStateWrittenDuringAFrameRendersOnlyTheWhiteClear)
{
    drawForReal();
    runFrames(1);
    gGame->state = kStateEnterCredits;
    // Rendering without a frame in between leaves the state not yet entered. Once entered, the
    // credits clear to black, so white shows that their own drawing was left out.
    gGame->render();
    EXPECT_EQ(pixelAt(0, 0), colorWhite);
    EXPECT_EQ(pixelAt(799, 599), colorWhite);
}

TEST_F(StateMachineTest, DarkScreensClearToBlack)
{
    drawForReal();
    for (int enterState : {kStateEnterCredits, kStateEnterWin, kStateEnterLose}) {
        gGame->state = enterState;
        runFrames(1);
        gGame->backdrop1->visible = false; // the screens' pictures cover the whole frame
        gGame->backdrop2->visible = false;
        gGame->render();
        EXPECT_EQ(pixelAt(795, 300), colorBlack) << enterState;
    }
    gGame->state = kStateEnterTitle;
    runFrames(1);
    gGame->backdrop1->visible = false;
    gGame->render();
    EXPECT_EQ(pixelAt(795, 300), colorWhite);
}

TEST_F(StateMachineTest, PauseStopsAndResumeRestartsTheLevelClocks)
{
    gGame->state = kStateEnterStage1;
    runFrames(1);
    gGame->countdown->restart(100.0f);
    gGame->levelTimer->restart(0.0f);
    advanceVirtualClock(2.0);
    gGame->pause();
    EXPECT_TRUE(gGame->paused);
    // These ten seconds must not count: the level timer stays at 2 and the countdown at 100 - 2.
    // After resuming, one more second makes 3.
    advanceVirtualClock(10.0);
    EXPECT_FLOAT_EQ(gGame->levelTimer->elapsed(), 2.0f);
    EXPECT_FLOAT_EQ(gGame->countdown->remaining(), 98.0f);
    gGame->resume();
    EXPECT_FALSE(gGame->paused);
    advanceVirtualClock(1.0);
    EXPECT_FLOAT_EQ(gGame->levelTimer->elapsed(), 3.0f);
}

TEST_F(StateMachineTest, WipeSwitchesItselfOffOnceEveryTileHasLeft)
{
    gGame->state = kStateEnterStage1;
    runFrames(1);
    gGame->wipeActive = true;
    // An index equal to the tile count means that no tile is left to move.
    gGame->wipeIndex = kWipeTileCount;
    runFrames(1);
    EXPECT_FALSE(gGame->wipeActive);
}
