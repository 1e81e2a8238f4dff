// Animation playback on the virtual clock, and animations cut from a sprite sheet.
#include <gtest/gtest.h>

#include "platform/animations.h"
#include "platform/clock.h"
#include "platform/textures.h"
#include "tests/platform/services_fixture.h"

namespace {

constexpr unsigned kFrameMs = 100;
constexpr double kStepSeconds = 0.051; // two steps outlast one 100 ms frame

using AnimationsTest = ServicesTest;

// Frame shown after each of `steps` updates, the clock moving kStepSeconds before each.
std::vector<unsigned> play(unsigned id, cAnimState& state, int steps)
{
    // Entry i is the frame after i + 1 updates; the frame shown before the first update is not
    // recorded. The state belongs to the caller, who can check it afterwards.
    std::vector<unsigned> shown;
    for (int step = 0; step < steps; ++step) {
        advanceVirtualClock(kStepSeconds);
        gAnimations->update(state, id);
        shown.push_back(state.frame);
    }
    return shown;
}

// 1, 2 and 3 are image ids; the state counts frames from 0, so the tests see frames 0 to 2.
unsigned threeFrames() { return gAnimations->createAnimation({1, 2, 3}, kFrameMs); }

TEST_F(AnimationsTest, SheetFramesRunAlongOneRowFromTheOrigin)
{
    const unsigned sheet = gTextures->loadTexture("sheet.png");
    const unsigned id = gAnimations->createFromSheet(sheet, 4, kFrameMs, 64, 64, {0, 64});
    const cAnimation& animation = gAnimations->getAnimation(id);
    ASSERT_EQ(animation.frames.size(), 4u);
    // The expected values imply a 256 x 128 sheet: 64 / 256 = 0.25 per frame across, and a top
    // edge at 64 / 128 = 0.5.
    const float expectedLeft[] = {0.0f, 0.25f, 0.5f, 0.75f};
    for (unsigned i = 0; i < 4; ++i) {
        const uvRect& uv = gTextures->getImage(animation.frames[i]).uv;
        EXPECT_FLOAT_EQ(uv.uLeft, expectedLeft[i]);
        EXPECT_FLOAT_EQ(uv.uRight, expectedLeft[i] + 0.25f);
        EXPECT_FLOAT_EQ(uv.vTop, 0.5f);
        EXPECT_FLOAT_EQ(uv.vBottom, 1.0f);
        EXPECT_EQ(animation.durations[i], kFrameMs);
    }
}

TEST_F(AnimationsTest, SheetRectanglesAreClampedToTheTexture)
{
    const unsigned sheet = gTextures->loadTexture("sheet.png");
    // The second frame runs from x 192 to 384 and from y 96 to 160, so its right side would be 1.5
    // and its bottom 1.25. Both are cut to 1, while the left side stays at 192 / 256 = 0.75.
    const unsigned id = gAnimations->createFromSheet(sheet, 2, kFrameMs, 192, 64, {0, 96});
    const uvRect& second = gTextures->getImage(gAnimations->getAnimation(id).frames[1]).uv;
    EXPECT_FLOAT_EQ(second.uLeft, 0.75f);
    EXPECT_FLOAT_EQ(second.uRight, 1.0f);
    EXPECT_FLOAT_EQ(second.vBottom, 1.0f);
}

// A missing or smaller picture draws what it can, but the frames measure what the code asked for.
TEST_F(AnimationsTest, FramesMeasureTheirDeclaredSizeWhateverPictureLoaded)
{
    for (const char* file : {"sheet.png", "missing.png", "marker.png"}) {
        // On the 256 x 128 sheet all three frames fit, reaching x 144 and y 112, so that file is
        // the plain case beside the missing and the smaller one.
        const unsigned id = gAnimations->createFromFile(file, 3, kFrameMs, 48, 96, {0, 16});
        for (const unsigned image : gAnimations->getAnimation(id).frames) {
            EXPECT_FLOAT_EQ(gTextures->getImageWidth(image), 48.0f) << file;
            EXPECT_FLOAT_EQ(gTextures->getImageHeight(image), 96.0f) << file;
        }
    }
}

TEST_F(AnimationsTest, LoopLimitsDecideHowOftenTheFramesPlay)
{
    // The limit counts repeats after the first play: 0 plays once and 2 plays three times. Without
    // a limit, 30 steps wrap at steps 6, 12, 18, 24 and 30, which makes six starts with the first.
    const struct {
        std::int8_t loopLimit;
        int expectedPlays; // times frame 0 starts
        bool stops;
    } kCases[] = {{0, 1, true}, {2, 3, true}, {kLoopForever, 6, false}};
    for (const auto& loopCase : kCases) {
        SCOPED_TRACE(static_cast<int>(loopCase.loopLimit));
        const unsigned id = threeFrames();
        gAnimations->getAnimation(id).loopLimit = loopCase.loopLimit;
        cAnimState state;
        const std::vector<unsigned> shown = play(id, state, 30); // 1.53 s: a wrap every 6 steps
        // Starts at 1 because the first play has no change from frame 2 to 0 to be counted by.
        int plays = 1;
        for (std::size_t i = 1; i < shown.size(); ++i) plays += (shown[i] == 0 && shown[i - 1] == 2) ? 1 : 0;
        EXPECT_EQ(plays, loopCase.expectedPlays);
        EXPECT_EQ(state.stopped, loopCase.stops);
        if (loopCase.stops) {
            EXPECT_EQ(shown.back(), 2u) << "a finished animation stays on its last frame";
            EXPECT_EQ(state.loopsDone, loopCase.loopLimit);
        }
    }
}

TEST_F(AnimationsTest, AtMostOneFrameAdvancesPerUpdate)
{
    const unsigned id = threeFrames();
    cAnimState state;
    // One second is worth ten frames, yet the first update moves on by one. The second update,
    // with the clock unmoved, shows that no leftover time is carried forward.
    advanceVirtualClock(1.0);
    gAnimations->update(state, id);
    EXPECT_EQ(state.frame, 1u);
    gAnimations->update(state, id);
    EXPECT_EQ(state.frame, 1u) << "the time beyond the frame's duration is dropped";
}

TEST_F(AnimationsTest, StopAndResumeKeepTheTimeSpentOnTheFrame)
{
    const unsigned id = threeFrames();
    cAnimState state;
    advanceVirtualClock(0.06);
    // No update has run since the clock moved, so stop itself has to bank the 60 ms. The second
    // that passes while stopped must not count; neither 60 nor 50 ms alone would finish the frame.
    gAnimations->stop(state, id);
    advanceVirtualClock(1.0);
    gAnimations->update(state, id);
    EXPECT_EQ(state.frame, 0u);
    gAnimations->resume(state, id);
    advanceVirtualClock(0.05);
    gAnimations->update(state, id);
    EXPECT_EQ(state.frame, 1u) << "60 ms before the stop and 50 ms after it make the 100 ms";
    gAnimations->reset(state, id);
    EXPECT_EQ(state.frame, 0u);
    EXPECT_EQ(state.loopsDone, 0);
    EXPECT_FALSE(state.stopped);
}

TEST_F(AnimationsTest, FrameEditsOverwriteOrAppendAndMissingDurationsLastNoTime)
{
    const unsigned id = gAnimations->createAnimation({7, 8}, kFrameMs);
    cAnimation& animation = gAnimations->getAnimation(id);
    animation.setFrameImage(1, 9);
    // Index 5 lies past the end, so the image is appended as frame 2 rather than leaving a gap.
    // The durations do not grow with it and stay at two entries.
    animation.setFrameImage(5, 10);
    animation.setFrameDuration(0, 2000);
    EXPECT_EQ(animation.frames, (std::vector<unsigned>{7, 9, 10}));
    EXPECT_EQ(animation.durations, (std::vector<unsigned>{2000, kFrameMs}));
    cAnimState state;
    state.frame = 2; // no duration entry
    // The clock has not moved, but a frame without a duration counts as already over. It is the
    // last frame, so this single update wraps to 0 and completes a loop.
    gAnimations->update(state, id);
    EXPECT_EQ(state.frame, 0u);
    EXPECT_EQ(state.loopsDone, 1);
}

TEST_F(AnimationsTest, UnknownIdsAreIgnoredAndClearRestartsIds)
{
    cAnimState state;
    advanceVirtualClock(1.0);
    gAnimations->update(state, 99);
    gAnimations->stop(state, 99);
    EXPECT_FALSE(state.stopped);
    EXPECT_EQ(gAnimations->currentImage(state, 99), 0u);
    EXPECT_EQ(gAnimations->getAnimation(99).frames, (std::vector<unsigned>{0}));
    threeFrames();
    gAnimations->clear();
    // Ids start at 1 again after clear, although one was handed out just before it.
    EXPECT_EQ(threeFrames(), 1u);
    // An empty animation still takes an id, and updating or reading it gives image 0 rather than
    // indexing an empty list.
    EXPECT_EQ(gAnimations->createAnimation({}, kFrameMs), 2u);
    gAnimations->update(state, 2);
    EXPECT_EQ(gAnimations->currentImage(state, 2), 0u);
}

} // namespace
