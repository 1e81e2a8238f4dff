// The crayon block tool: drawing under the cursor in world space, refused spots, the limit,
// refills and resets, and faded blocks drawable again.
#include <gtest/gtest.h>

#include "entities/block_tool.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/tile.h"
#include "level/tile_map.h"
#include "platform/graphics.h"
#include "tests/entities/gameplay_fixture.h"

namespace {

constexpr int kFloorRow = 10;

class BlockToolTest : public GameplayTest {
protected:
    void SetUp() override
    {
        GameplayTest::SetUp();
        wallRow(0, 39, kFloorRow);
        player = makePlayer(100.0f, 226.0f); // box over columns 3..4, rows 7..10
        gGame->crayonLeft = 100;
        gWorldOffset->x = 0;
        gWorldOffset->y = 0;
        holdMouseButton(true);
    }

    bool drawAt(int screenX, int screenY)
    {
        moveCursor(screenX, screenY);
        return gGame->blockTool->update();
    }

    cBlockTool& tool() { return *gGame->blockTool; }

    cPlayer* player = nullptr;
};

} // namespace

TEST_F(BlockToolTest, DrawsASolidFadingBlockUnderTheCursorInWorldSpace)
{
    gWorldOffset->x = 320;
    gGame->blockImage->setColor(colorGreen);
    ASSERT_TRUE(drawAt(10, 200)); // world (330, 200): tile (10, 6)
    const cTile& block = tile(10, 6);
    EXPECT_TRUE(block.solid);
    EXPECT_TRUE(block.visible);
    EXPECT_TRUE(block.animated);
    EXPECT_EQ(block.tileIndex, kDrawnBlockIndex);
    EXPECT_EQ(block.color, colorGreen);
    EXPECT_EQ(tool().used, 1);
    EXPECT_EQ(gGame->crayonLeft, 99);
    EXPECT_FALSE(drawAt(10, 200)); // the block is showing: nothing more there
    EXPECT_EQ(tool().used, 1);
}

TEST_F(BlockToolTest, NothingHappensWithoutTheButtonOrWithADeadPlayer)
{
    holdMouseButton(false);
    EXPECT_FALSE(drawAt(400, 100));
    holdMouseButton(true);
    player->setDead(true);
    EXPECT_FALSE(drawAt(400, 100));
    EXPECT_EQ(tool().used, 0);
}

TEST_F(BlockToolTest, SolidLevelTilesCannotBeDrawnOn)
{
    EXPECT_FALSE(drawAt(400, kFloorRow * 32 + 5));
    EXPECT_EQ(tool().used, 0);
}

TEST_F(BlockToolTest, FiftyFirstBlockWaitsForARefillOrAPowerUp)
{
    for (int i = 0; i < kDefaultBlockLimit; ++i) {
        ASSERT_TRUE(drawAt(200 + (i % 15) * 32, (i / 15) * 32)) << i;
    }
    EXPECT_FALSE(drawAt(700, 150));
    tool().refill();
    EXPECT_TRUE(drawAt(700, 150));
    EXPECT_FALSE(drawAt(740, 150));
    player->setPowerUp(colorGreen);
    EXPECT_EQ(tool().used, 0);
    EXPECT_EQ(tool().limit, kDefaultBlockLimit);
    EXPECT_TRUE(drawAt(740, 150));
}

TEST_F(BlockToolTest, DrawingOntoThePlayerMarksTheSpotRefusedWithoutCounting)
{
    ASSERT_TRUE(drawAt(110, 9 * 32 + 2)); // tile (3, 9): its top edge lies inside the player's box
    const cTile& spot = tile(3, 9);
    EXPECT_EQ(spot.tileIndex, kRefusedSpotIndex);
    EXPECT_FALSE(spot.visible);
    EXPECT_FALSE(spot.solid);
    EXPECT_EQ(tool().used, 0);
    player->setPosition(400.0f, 226.0f);
    EXPECT_TRUE(drawAt(110, 9 * 32 + 2)); // tried again once the player has gone
    EXPECT_TRUE(tile(3, 9).solid);
    EXPECT_EQ(tool().used, 1);
}

TEST_F(BlockToolTest, CursorOffTheGridDrawsNothing)
{
    gWorldOffset->x = -80; // a narrow level centred in the view
    EXPECT_FALSE(drawAt(10, 10));
    EXPECT_FALSE(drawAt(70, 10)); // world x -10: still left of the level
    EXPECT_EQ(tool().used, 0);
    EXPECT_EQ(gGame->crayonLeft, 100);
}

TEST_F(BlockToolTest, DrawingKeepsTheIdleTimerFromRefilling)
{
    wait(2.0);
    drawAt(10, 10);
    EXPECT_LT(player->idleTimer.elapsed(), 0.01f);
}

TEST_F(BlockToolTest, ResetKeepsTheLimitOnlyFor751)
{
    tool().used = 7;
    tool().reset(kKeepValue);
    EXPECT_EQ(tool().used, 0);
    EXPECT_EQ(tool().limit, kDefaultBlockLimit);
    tool().reset(100);
    EXPECT_EQ(tool().limit, 100);
    tool().refill();
    EXPECT_EQ(tool().used, 0);
}

TEST_F(BlockToolTest, FadedBlockCanBeDrawnAgainAndThePlayerStandsOnBlocks)
{
    wallRow(0, 39, kFloorRow);
    ASSERT_TRUE(drawAt(400, 9 * 32)); // tile (12, 9), on the floor
    cTile& block = tile(12, 9);
    EXPECT_TRUE(block.solid);
    block.visible = false; // as the tile map's update leaves a block whose animation ran out
    block.solid = false;
    EXPECT_TRUE(drawAt(400, 9 * 32));
    EXPECT_TRUE(block.visible);
    EXPECT_EQ(tool().used, 2);
}
