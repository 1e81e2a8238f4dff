// A stage added as one row, with its level file, is entered, played, restarted and left by the game's own steps:
// the enter step finds the row by its state, the exit and the warp follow the row's links.
#include "app/timer_ex.h"
#include "entities/block_tool.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/stages.h"
#include "platform/key_codes.h"
#include "tests/level/level_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// State pairs after the game's own. The level files are copies of the fixture room: the crayon starts at its left
// and the exit stands at its right.
constexpr int kStateAddedStage = kStateEnterRecords + 1;
constexpr int kStateAddedLastStage = kStateAddedStage + 2;
constexpr int kStateAddedWarpStage = kStateAddedStage + 4;

// On the crayon's way to the exit.
constexpr cPowerUpPlacement kWarpOnTheWay[] = {{kBlackPowerUp, 300, 400}};

// clang-format off
const cStageSetup kAddedLastStage = {
    .file = "added_last.qmtl", .runningState = kStateAddedLastStage, .worldNumber = 4, .levelNumber = 2,
    .timeLimitSeconds = 90,    .blockLimit = 7,
    .awardsLives = true,
    .facts = {.icyGround = eIcyGround::everyone, .blockTool = false},
};
const cStageSetup kAddedStage = {
    .file = "added.qmtl",      .runningState = kStateAddedStage,     .worldNumber = 4, .levelNumber = 1,
    .timeLimitSeconds = 80,    .blockLimit = 5,
    .next = &kAddedLastStage,
};
const cStageSetup kAddedWarpStage = {
    .file = "added.qmtl",      .runningState = kStateAddedWarpStage, .worldNumber = 4, .levelNumber = 3,
    .timeLimitSeconds = 80,    .blockLimit = 5,
    .next = &kAddedStage,      .bonus = &kAddedLastStage,
    .powerUps = kWarpOnTheWay,
};
// clang-format on

constexpr const cStageSetup* kAddedRows[] = {&kAddedStage, &kAddedLastStage, &kAddedWarpStage};
constexpr int kWalkFrames = 600;

class AddedStage : public LevelTest {
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        gStageRows = kAddedRows;
        provideLevel("added.qmtl");
        provideLevel("added_last.qmtl");
    }

    void TearDown() override
    {
        gStageRows = gameRows;
        LevelTest::TearDown();
    }

    void enterStage(int runningState)
    {
        gGame->state = runningState + 1;
        runFrames(1);
        ASSERT_EQ(gGame->state, runningState);
    }

    // Holds the right arrow until the state changes; false when it did not.
    bool walkRightOut()
    {
        input.holdKey(nextFrame(), nextFrame() + kWalkFrames, kKeyArrowRight);
        return framesUntilStateChanges(kWalkFrames) <= kWalkFrames;
    }

private:
    std::span<const cStageSetup* const> gameRows = gStageRows;
};

TEST_F(AddedStage, IsPlayedFromItsRowAndItsExitLeadsToTheNextRowThenToTheWin)
{
    enterStage(kStateAddedStage);
    EXPECT_EQ(gGame->worldNumber, 4);
    EXPECT_EQ(gGame->levelNumber, 1);
    EXPECT_FLOAT_EQ(gGame->countdown->getDuration(), 80.0f);
    EXPECT_EQ(gGame->blockTool->limit, 5);
    EXPECT_EQ(gGame->stageFacts.icyGround, eIcyGround::none);
    EXPECT_TRUE(gGame->stageFacts.blockTool);

    ASSERT_TRUE(walkRightOut());
    EXPECT_EQ(gGame->state, kStateAddedLastStage + 1);
    runFrames(1);
    ASSERT_EQ(gGame->state, kStateAddedLastStage);
    EXPECT_EQ(gGame->levelNumber, 2);
    EXPECT_EQ(gGame->stageFacts.icyGround, eIcyGround::everyone);
    EXPECT_FALSE(gGame->stageFacts.blockTool);

    ASSERT_TRUE(walkRightOut());
    EXPECT_EQ(gGame->state, kStateEnterWin) << "a row with no next stage is the last one";
}

TEST_F(AddedStage, TheHudShowsTheGaugeOnlyInARowWithTheBlockTool)
{
    drawForReal();
    std::vector<tColor> gaugeLines[2];
    const int stages[] = {kStateAddedStage, kStateAddedLastStage};
    for (int i = 0; i < 2; ++i) {
        enterStage(stages[i]);
        gGame->wipeActive = false; // the level-start wipe covers the picture in a stage with the block tool
        gGame->render();
        for (int x = 560; x < 660; x += 4) gaugeLines[i].push_back(pixelAt(x, 15));
    }
    EXPECT_NE(gaugeLines[0], gaugeLines[1]);
}

TEST_F(AddedStage, ADeathRestartsItsOwnRow)
{
    enterStage(kStateAddedLastStage);
    gGame->lives = 2;
    gGame->player1->setDead(true);
    ASSERT_LE(framesUntilStateChanges(kWalkFrames), kWalkFrames);
    EXPECT_EQ(gGame->state, kStateAddedLastStage + 1);
    runFrames(1);
    EXPECT_EQ(gGame->state, kStateAddedLastStage);
}

TEST_F(AddedStage, ItsWarpPowerUpLeadsToItsBonusLinkNotItsNextStage)
{
    enterStage(kStateAddedWarpStage);
    ASSERT_TRUE(walkRightOut());
    EXPECT_EQ(gGame->state, kStateAddedLastStage + 1);
}

} // namespace
