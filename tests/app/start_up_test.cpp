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
    const size_t first = errors.find("This is an error!");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(errors.find("This is an error!", first + 1), std::string::npos) << errors;
    EXPECT_NE(errors.find("did not initialize."), std::string::npos) << errors;
    EXPECT_FALSE(gRunning);
    EXPECT_EQ(gGame, nullptr);
    EXPECT_EQ(gPhysics, nullptr);
    EXPECT_EQ(gGUI, nullptr);
    shutDown();
    EXPECT_EQ(gGraphics, nullptr);
}
