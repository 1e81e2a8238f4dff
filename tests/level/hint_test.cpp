// Hint signs: the picture of each type, the empty picture past the last type, no collision, and
// removal with the level.
#include "level/hint.h"

#include "game/game.h"
#include "platform/graphics.h"
#include "platform/world_offset.h"
#include "tests/level/level_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using HintTest = LevelTest;

TEST_F(HintTest, EachTypeShowsItsWholePictureAtItsWorldPosition)
{
    struct cCase {
        unsigned type;
        int width, height; // px of the picture file
    };
    // clang-format off
    const cCase cases[] = {{0, 256, 128}, {2, 256, 128}, {4, 64, 64}, {11, 64, 64}};
    for (const cCase& c : cases) {
        cHint hint(c.type, 96.0f, 160.0f);
        EXPECT_NE(hint.sign.image, 0) << c.type;
        EXPECT_EQ(hint.sign.width, c.width) << c.type;
        EXPECT_EQ(hint.sign.height, c.height) << c.type;
        EXPECT_EQ(hint.sign.ix, 96);
        EXPECT_EQ(hint.sign.iy, 160);
        EXPECT_TRUE(hint.sign.isWorldSpace());
        EXPECT_FALSE(hint.sign.solid);
    }
}

TEST_F(HintTest, TypesPastTheLastShowTheEmptyPicture)
{
    for (unsigned type : {kHintTypeCount, kHintTypeCount + 1, 1000u}) {
        cHint hint(type, 0.0f, 0.0f);
        EXPECT_EQ(hint.type, type);
        EXPECT_EQ(hint.sign.image, 0);
    }
}

TEST_F(HintTest, APlacedSignIsDrawnInTheLevelAndGoesWithIt)
{
    drawForReal();
    // Every fourth pixel of the screen rectangle of a 256 x 128 sign at (64, 64).
    auto signArea = [this] {
        std::vector<tColor> area;
        for (int y = 64; y < 64 + 128; y += 4)
            for (int x = 64; x < 64 + 256; x += 4)
                area.push_back(pixelAt(x, y));
        return area;
    };
    // clang-format on
    enterBareLevel();
    gGame->wipeActive = false; // the start wipe would cover the view
    runFrames(2);
    gGame->render();
    const std::vector<tColor> without = signArea();
    new cHint(0, 64.0f + static_cast<float>(gWorldOffset->x), 64.0f + static_cast<float>(gWorldOffset->y));
    gGame->render();
    EXPECT_NE(signArea(), without);

    gGame->clearLevelObjects();
    EXPECT_EQ(cHint::count(), 0u);
}
