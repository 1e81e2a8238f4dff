// Floors laid into the tile map as solid floor pieces.
#include <gtest/gtest.h>

#include "game/game.h"
#include "level/floor.h"
#include "level/tile.h"
#include "tests/entities/gameplay_fixture.h"

using FloorTest = GameplayTest;

TEST_F(FloorTest, FloorFillsTheColumnsRightOfItsColumnWithEndsAndMiddles)
{
    // The column given is the one left of the floor: 33 with length 3 fills 34, 35 and 36, so 33
    // and 37 must stay open.
    auto* floor = new cFloor(33.0f, 23.0f, 3);
    gGame->placeFloors();
    const int expected[] = {floor->leftImage, floor->middleImage, floor->rightImage};
    for (int i = 0; i < 3; ++i) {
        const cTile& piece = tile(34 + i, 23);
        EXPECT_TRUE(piece.solid);
        EXPECT_TRUE(piece.visible);
        EXPECT_TRUE(piece.animated);
        EXPECT_FALSE(piece.foreground);
        // All three pieces share one tile index; only the image tells an end from a middle.
        EXPECT_EQ(piece.tileIndex, kFloorPieceTileIndex);
        EXPECT_EQ(piece.image, expected[i]);
    }
    EXPECT_FALSE(tile(33, 23).solid);
    EXPECT_FALSE(tile(37, 23).solid);
}

TEST_F(FloorTest, LengthOneGetsTheMiddlePieceAndLengthZeroWritesNothing)
{
    auto* single = new cFloor(4.0f, 5.0f, 1);
    // If a floor of length zero wrote a piece, it would land in column 11, which is checked below.
    new cFloor(10.0f, 5.0f, 0);
    gGame->placeFloors();
    gGame->placeFloors(); // writing again changes nothing
    EXPECT_EQ(tile(5, 5).image, single->middleImage);
    EXPECT_FALSE(tile(4, 5).solid);
    EXPECT_FALSE(tile(6, 5).solid);
    EXPECT_FALSE(tile(11, 5).solid);
}

TEST_F(FloorTest, FourPieceFloorCoversColumns18To21)
{
    new cFloor(17.0f, 20.0f, 4);
    gGame->placeFloors();
    // The range takes in one column on either side of the floor, so a floor shifted or too long by
    // one fails too.
    for (int column = 17; column <= 22; ++column) {
        EXPECT_EQ(tile(column, 20).solid, column >= 18 && column <= 21) << column;
    }
}
