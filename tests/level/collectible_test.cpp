// Bebos: counting, collecting once, the empty shell and the eye's look-arounds.
#include <gtest/gtest.h>

#include "draw/sprite.h"
#include "game/game.h"
#include "level/collectible.h"
#include "level/tile.h"
#include "tests/entities/gameplay_fixture.h"

namespace {

class CollectibleTest : public GameplayTest {
protected:
    void SetUp() override
    {
        GameplayTest::SetUp();
        // Each constructor adds to this count, so it has to start from zero for the totals to be
        // exact.
        gGame->bebosTotal = 0;
    }

    void runFor(cCollectible& bebo, double seconds)
    {
        // The clock moves before each update, so a bebo sees one frame of new time per call. The
        // summed steps may round to one frame more than asked; the durations used below leave room
        // for that.
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            wait(1.0 / 60.0);
            bebo.update();
        }
    }
};

} // namespace

TEST_F(CollectibleTest, EachBeboCountsItselfAndHasACircleOnItsCentre)
{
    for (int i = 0; i < 4; ++i) {
        new cCollectible(100.0f * i, 50.0f, colorRed);
    }
    EXPECT_EQ(gGame->bebosTotal, 4);
    // The expected values belong to the bebo built first, at x = 0: its centre is 0 + 36 across
    // and 50 + 36 down, and its eye sits 20 px in.
    const cCollectible* last = cAutoList<cCollectible>::first();
    EXPECT_FLOAT_EQ(last->circle.centreX, 36.0f);
    EXPECT_FLOAT_EQ(last->circle.centreY, 86.0f);
    EXPECT_FLOAT_EQ(last->circle.radius, 36.0f);
    EXPECT_FLOAT_EQ(last->eye->getX(), 20.0f);
    EXPECT_EQ(last->eye->getColor(), colorRed);
}

TEST_F(CollectibleTest, CollectedBeboEndsAsAVisibleEmptyShell)
{
    auto* bebo = new cCollectible(10.0f, 10.0f, colorBlue);
    bebo->collect(true);
    EXPECT_EQ(bebo->body->image, bebo->bodyCollect);
    EXPECT_EQ(bebo->eye->image, bebo->eyeCollect);
    EXPECT_EQ(bebo->behaviour, 2);
    // No update has run yet, so this second call comes while the collecting pictures are still
    // showing. It must not count again.
    bebo->collect(true);
    EXPECT_EQ(bebo->collectedState, 1);
    runFor(*bebo, 1.0);
    EXPECT_EQ(bebo->body->image, bebo->bodyEmpty);
    EXPECT_TRUE(bebo->body->visible);
}

TEST_F(CollectibleTest, EyeLooksAroundEveryThreeSecondsAndFacesTheOtherWayAfter)
{
    auto* bebo = new cCollectible(10.0f, 10.0f, colorBlue);
    runFor(*bebo, 2.95);
    EXPECT_EQ(bebo->behaviour, 0);
    EXPECT_FALSE(bebo->eye->flip);
    bool lookedAround = false;
    // About 2.95 s have passed, and six more frames carry the bebo past the 3 s mark. The blink
    // picture is looked for after every frame because the exact frame it appears in is not fixed.
    for (int frame = 0; frame < 6; ++frame) {
        runFor(*bebo, 1.0 / 60.0);
        lookedAround = lookedAround || bebo->eye->image == bebo->eyeBlink;
    }
    EXPECT_TRUE(lookedAround);
    runFor(*bebo, 0.5); // the three-frame look has played once
    EXPECT_EQ(bebo->behaviour, 0);
    EXPECT_EQ(bebo->eye->image, bebo->eyeIdle);
    EXPECT_TRUE(bebo->eye->flip);
    runFor(*bebo, 3.5);
    EXPECT_FALSE(bebo->eye->flip); // two look-arounds: back to the first direction
}
