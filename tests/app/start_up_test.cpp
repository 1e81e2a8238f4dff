// Start-up order and failure: the first failing step reports, nothing after it is created, and
// shutdown deletes exactly what exists.
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "app/timer.h"
#include "draw/gui.h"
#include "entities/physics.h"
#include "game/game.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

// Drives the real start-up and shutdown through the global service pointers, once with a main
// window and once without. Each test calls startUp(), checks which globals are set, then calls
// shutDown() and expects null pointers. TearDown shuts down again, so a test that leaves early on
// a failed ASSERT still cleans up the globals the next test shares.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override { useHeadlessTestEnvironment(); }
    void TearDown() override
    {
        shutDown();
        destroyMainWindow();
        gRunning = false;
    }
};

TEST_F(StartUpTest, CompleteStartUpRunsAndPublishesTheServices)
{
    ASSERT_TRUE(createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight));
    startUp();
    EXPECT_TRUE(gRunning);
    ASSERT_NE(gGraphics, nullptr);
    // The timer and world offset are the very objects gGraphics points to, so these globals must
    // be cleared with it.
    EXPECT_EQ(gFrameTimer, gGraphics->frameTimer);
    EXPECT_EQ(gWorldOffset, gGraphics->worldOffset);
    EXPECT_NE(gGame, nullptr);
    EXPECT_EQ(gFrameTimer->elapsed(), 0.0f);
    shutDown();
    EXPECT_EQ(gGame, nullptr);
    EXPECT_EQ(gGraphics, nullptr);
    EXPECT_EQ(gFrameTimer, nullptr);
}

TEST_F(StartUpTest, WithoutAWindowInputFailsAndNothingAfterItIsCreated)
{
    testing::internal::CaptureStderr();
    startUp();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("DirectInput did not initialize."), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Sound did not initialize."), std::string::npos) << errors;
    EXPECT_FALSE(gRunning);
    // The failed step's own object remains after startUp() returns; shutDown() has to delete it.
    EXPECT_NE(gInput, nullptr);
    EXPECT_EQ(gSound, nullptr);
    EXPECT_EQ(gGraphics, nullptr);
    EXPECT_EQ(gGame, nullptr);
    EXPECT_EQ(gPhysics, nullptr);
    shutDown();
    EXPECT_EQ(gInput, nullptr);
}
