// Start-up order and failure: the first failing step reports, nothing after it is created, and
// shutdown deletes exactly what exists.
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "app/timer.h"
#include "game/game.h"
#include "platform/graphics.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

class StartUpTest : public ::testing::Test
{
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
    testing::internal::CaptureStderr();
    startUp();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(gRunning);
    ASSERT_NE(gGraphics, nullptr);
    EXPECT_EQ(gFrameTimer, gGraphics->frameTimer);
    EXPECT_EQ(gWorldOffset, gGraphics->worldOffset);
    EXPECT_NE(gGame, nullptr);
    EXPECT_EQ(gFrameTimer->elapsed(), 0.0f);
    shutDown();
    EXPECT_EQ(gGame, nullptr);
    EXPECT_EQ(gGraphics, nullptr);
    EXPECT_EQ(gFrameTimer, nullptr);
}

TEST_F(StartUpTest, WithoutAWindowOneStepFailsWithOneMessageAndNoGameIsMade)
{
    testing::internal::CaptureStderr();
    startUp();
    const std::string errors = testing::internal::GetCapturedStderr();
    // The input layer names its failing step, then start-up gives its own message; nothing else reports.
    EXPECT_EQ(errors, "This is an error! DirectInput8Create() failed\n"
                      "This is an error! DirectInput did not initialize.\n");
    EXPECT_FALSE(gRunning);
    EXPECT_EQ(gGame, nullptr);
    EXPECT_EQ(gPhysics, nullptr);
    EXPECT_EQ(gGUI, nullptr);
    shutDown();
    EXPECT_EQ(gGraphics, nullptr);
}
