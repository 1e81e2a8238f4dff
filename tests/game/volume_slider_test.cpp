// Volume sliders: exact 0.1 steps between the ends, the bar's scale, and the sound groups they drive.
#include "game/volume_slider.h"

#include "draw/sprite.h"
#include "game/game.h"
#include "platform/sound.h"
#include "tests/level/level_fixture.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

TEST(VolumeSliderTest, TenStepsCrossTheWholeRangeExactlyAndTheEndsHold)
{
    cVolumeSlider slider(0.0f, 0.0f);
    EXPECT_EQ(slider.value, 1.0f);
    for (int i = 0; i < 9; ++i) slider.adjust(-kVolumeStep);
    EXPECT_GT(slider.value, 0.0999f);
    EXPECT_LT(slider.value, 0.1f);
    slider.adjust(-kVolumeStep);
    EXPECT_EQ(slider.value, 0.0f);
    EXPECT_EQ(slider.bar->scaleX, 0.0f);
    slider.adjust(-kVolumeStep);
    EXPECT_EQ(slider.value, 0.0f);

    for (int i = 0; i < 10; ++i) {
        slider.adjust(kVolumeStep);
        EXPECT_EQ(slider.bar->scaleX, slider.value);
    }
    EXPECT_EQ(slider.value, 1.0f);
    slider.adjust(kVolumeStep);
    EXPECT_EQ(slider.value, 1.0f);
}

using VolumeCallbackTest = HeadlessGame;

TEST_F(VolumeCallbackTest, ButtonsSetTheirGroupAtOnceAndTheTitleReappliesTheMusicVolume)
{
    runFrames(1);
    musicDown();
    musicDown();
    effectsDown();
    EXPECT_FLOAT_EQ(gSound->musicGroup->getVolume(), 0.8f);
    EXPECT_FLOAT_EQ(gSound->sfxGroup->getVolume(), 0.9f);
    gSound->musicGroup->setVolume(1.0f); // as if something else had touched it
    musicUp();
    EXPECT_EQ(gGame->musicSlider->value, gSound->musicGroup->getVolume());
    effectsUp();
    EXPECT_EQ(gSound->sfxGroup->getVolume(), 1.0f);

    musicDown();
    effectsDown();
    gSound->musicGroup->setVolume(1.0f);
    gGame->state = kStateEnterTitle;
    runFrames(1);
    EXPECT_EQ(gSound->musicGroup->getVolume(), gGame->musicSlider->value);
    EXPECT_EQ(gSound->sfxGroup->getVolume(), gGame->effectsSlider->value);
    EXPECT_EQ(gSound->masterGroup->getVolume(), 1.0f);
}

using LevelMusicVolumeTest = LevelTest;

TEST_F(LevelMusicVolumeTest, LoadingALevelPlaysItsMusicAtTheMusicSlidersVolume)
{
    musicDown();
    musicDown();
    musicDown();
    gSound->musicGroup->setVolume(1.0f);
    enterBareLevel();
    EXPECT_EQ(gSound->musicGroup->getVolume(), gGame->musicSlider->value);
    EXPECT_LT(gSound->musicGroup->getVolume(), 0.71f);
}
