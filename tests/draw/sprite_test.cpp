// Drawables and sprites: screen position rules, scale, drawAt, playback control and measuring; the sprite pool.
#include <gtest/gtest.h>

#include "draw/sprite.h"
#include "draw/sprite_pool.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/textures.h"
#include "tests/platform/services_fixture.h"

namespace {

// The animation tests move the clock by 0.2 s, two of these frame times, and still expect frame 1,
// so a single update is taken to advance an animation by one frame at most.
constexpr unsigned kFrameMs = 100;

using SpriteTest = ServicesTest;

// A sprite of image 0: an untextured 32 x 32 quad in its colour.
cSprite flatSprite(float x, float y, bool worldSpace)
{
    // The second constructor argument is an animation id in the other tests; switching animation
    // off makes the sprite use it as a plain image instead.
    cSprite sprite(0, 0);
    sprite.setAnimated(false);
    sprite.setColor(colorRed);
    sprite.setWorldSpace(worldSpace);
    sprite.setPosition(x, y);
    return sprite;
}

TEST_F(SpriteTest, PositionsTruncateTowardZeroAndWorldSpaceSubtractsTheCamera)
{
    const struct {
        const char* name;
        float x;
        float y;
        bool worldSpace;
        int expectedLeft;
        int expectedTop;
    } kCases[] = {
        {"world space", 100.9f, 50.2f, true, 60, 40},
        {"screen space", 100.9f, 50.2f, false, 100, 50},
        {"negative truncates toward zero", -0.5f, 100.0f, false, 0, 100},
    };
    // The camera stays moved for all three cases. World space gives 100.9 - 40 = 60.9, cut to 60,
    // and 50.2 - 10 = 40.2, cut to 40; screen space ignores the offset and gives 100 and 50. For
    // -0.5 truncation gives 0 where rounding down would give -1.
    gWorldOffset->x = 40;
    gWorldOffset->y = 10;
    for (const auto& positionCase : kCases) {
        SCOPED_TRACE(positionCase.name);
        // Ink left over from the previous case would widen the measured bounds, so each case
        // starts on a white target.
        clearToWhite();
        flatSprite(positionCase.x, positionCase.y, positionCase.worldSpace).draw();
        destRect ink;
        ASSERT_TRUE(inkBounds({0, 0, 200, 200}, ink));
        EXPECT_EQ(ink.left, positionCase.expectedLeft);
        EXPECT_EQ(ink.top, positionCase.expectedTop);
    }
}

TEST_F(SpriteTest, ScaleSetsTheDrawnSizeAndTheMeasuredWidth)
{
    cSprite sprite = flatSprite(10.0f, 10.0f, false);
    // The unscaled quad is 32 x 32, so these factors give 32 * 2 = 64 and 32 * 0.5 = 16. The
    // measured size and the inked pixels must agree on that.
    sprite.scaleX = 2.0f;
    sprite.scaleY = 0.5f;
    EXPECT_FLOAT_EQ(sprite.getWidth(), 64.0f);
    EXPECT_FLOAT_EQ(sprite.getHeight(), 16.0f);
    clearToWhite();
    sprite.draw();
    destRect ink;
    ASSERT_TRUE(inkBounds({0, 0, 120, 60}, ink));
    EXPECT_EQ(ink.right - ink.left, 64);
    EXPECT_EQ(ink.bottom - ink.top, 16);
}

TEST_F(SpriteTest, DrawAtDrawsThereAndKeepsThePosition)
{
    // The stored position lies outside the 100 x 100 area searched below, so ink found there can
    // only come from the coordinates passed to drawAt.
    cSprite sprite = flatSprite(300.0f, 300.0f, false);
    clearToWhite();
    sprite.drawAt(10.0f, 20.0f);
    destRect ink;
    ASSERT_TRUE(inkBounds({0, 0, 100, 100}, ink));
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.top, 20);
    EXPECT_FLOAT_EQ(sprite.getX(), 300.0f);
    EXPECT_FLOAT_EQ(sprite.getY(), 300.0f);
}

TEST_F(SpriteTest, InvisibleSpritesDrawNothingButStillAnimate)
{
    const unsigned id = gAnimations->createAnimation({0, 0}, kFrameMs);
    cSprite sprite(0, static_cast<int>(id));
    sprite.visible = false;
    clearToWhite();
    sprite.draw();
    destRect ink;
    EXPECT_FALSE(inkBounds({0, 0, 64, 64}, ink));
    // Visibility gates drawing only: the frame counter must move on, or a sprite shown again later
    // would be out of step.
    advanceVirtualClock(0.2);
    sprite.update();
    EXPECT_EQ(sprite.animState.frame, 1u);
}

TEST_F(SpriteTest, StoppedSpritesHoldTheirFrameUntilResetOrResumed)
{
    const unsigned id = gAnimations->createAnimation({0, 0, 0}, kFrameMs);
    cSprite sprite(0, static_cast<int>(id));
    advanceVirtualClock(0.2);
    sprite.update();
    ASSERT_EQ(sprite.animState.frame, 1u);
    // The clock step after this is the same one that moved the frame before, so an unchanged frame
    // is due to the stop alone.
    sprite.stopAnimation();
    advanceVirtualClock(0.2);
    sprite.update();
    EXPECT_EQ(sprite.animState.frame, 1u);
    // A reset does two things: it rewinds to frame 0 and clears the stopped flag, so the animation
    // plays again without a separate resume.
    sprite.resetAnimation();
    EXPECT_EQ(sprite.animState.frame, 0u);
    EXPECT_FALSE(sprite.animState.stopped);
}

TEST_F(SpriteTest, PlainImageSpritesIgnoreAnimationCalls)
{
    cSprite sprite = flatSprite(0.0f, 0.0f, false);
    // Frame 3 is a marker: an update that animated the sprite or a reset that took effect would
    // change it.
    sprite.animState.frame = 3;
    advanceVirtualClock(1.0);
    sprite.update();
    sprite.resetAnimation();
    EXPECT_EQ(sprite.animState.frame, 3u);
}

TEST_F(SpriteTest, AnimatedSpritesMeasureTheFirstFrame)
{
    const unsigned sheet = gTextures->loadTexture("sheet.png");
    const unsigned narrow = gTextures->createImage(sheet, {0.0f, 16.0f / 256.0f, 0.0f, 0.25f});
    const unsigned wide = gTextures->createImage(sheet, {0.0f, 32.0f / 256.0f, 0.0f, 0.25f});
    const unsigned id = gAnimations->createAnimation({narrow, wide, wide, wide}, kFrameMs);
    cSprite sprite(0, static_cast<int>(id));
    // The current frame is a 32 pixel picture, yet the width stays that of frame 0, so
    // measurements don't jump while an animation plays.
    sprite.animState.frame = 3;
    EXPECT_FLOAT_EQ(sprite.getWidth(), 16.0f);
    cSprite empty(0, static_cast<int>(gAnimations->createAnimation({}, kFrameMs)));
    EXPECT_FLOAT_EQ(empty.getWidth(), 32.0f) << "an animation without frames measures as image 0";
}

TEST(SpritePool, IdsCountFromOneAndRestartAfterClear)
{
    cSpritePool pool;
    cSprite* first = pool.createSprite(5);
    cSprite* second = pool.createSprite(6);
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(second->id, 2);
    // The pointer from the first call is read after a second creation, so the pool must not move
    // existing sprites when it grows.
    EXPECT_EQ(first->image, 5) << "earlier sprites stay where they are";
    EXPECT_TRUE(first->animated);
    EXPECT_TRUE(first->worldSpace);
    EXPECT_TRUE(first->visible);
    pool.clear();
    // An emptied pool reports 1, not 0, which is also the id the next sprite gets; don't read
    // count() as the number of sprites created.
    EXPECT_EQ(pool.count(), 1u);
    EXPECT_EQ(pool.createSprite(7)->id, 1);
}

} // namespace
