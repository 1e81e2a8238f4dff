// Volume sliders: exact 0.1 steps between the ends, the bar's scale, and the sound groups the game's volumes drive.
#include "game/volume_slider.h"

#include "draw/sprite.h"
#include "game/game.h"
#include "platform/sound.h"
#include "tests/level/level_fixture.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

// Steps sliders on a local volume first, then the game's own volumes through the button functions,
// and compares them with the sound groups. A slider changes the caller's float directly, so the
// tests read the result there. The ends are compared exactly, because rounding over ten steps must
// not leave a remainder.
TEST(VolumeSliderTest, TenStepsCrossTheWholeRangeExactlyAndTheEndsHold)
{
    float volume = 1.0f;
    cVolumeSlider slider(volume);
    for (int i = 0; i < 9; ++i) slider.adjust(-kVolumeStep);
    // Nine steps end slightly below 0.1, less than one full step, so the tenth has to stop at 0
    // and not go negative.
    EXPECT_GT(volume, 0.0999f);
    EXPECT_LT(volume, 0.1f);
    slider.adjust(-kVolumeStep);
    EXPECT_EQ(volume, 0.0f);
    EXPECT_EQ(slider.bar->scaleX, 0.0f);
    slider.adjust(-kVolumeStep);
    EXPECT_EQ(volume, 0.0f);

    for (int i = 0; i < 10; ++i) {
        slider.adjust(kVolumeStep);
        EXPECT_EQ(slider.bar->scaleX, volume);
    }
    EXPECT_EQ(volume, 1.0f);
    slider.adjust(kVolumeStep);
    EXPECT_EQ(volume, 1.0f);
}

// The settings restore any tenth; the buttons must still reach both ends exactly from there.
TEST(VolumeSliderTest, EveryRestoredTenthStepsExactlyToBothEnds)
{
    for (int tenth = 0; tenth <= 10; ++tenth) {
        // The nearest float to a tenth need not be one that stepping reaches; volumeOnSteps may
        // shift it, but by less than a millionth.
        const float restored = volumeOnSteps(static_cast<float>(tenth / 10.0));
        EXPECT_NEAR(restored, tenth / 10.0, 1e-6) << tenth;
        float volume = restored;
        cVolumeSlider slider(volume);
        for (int i = 0; i < tenth; ++i) slider.adjust(-kVolumeStep);
        EXPECT_EQ(volume, 0.0f) << tenth;
        // The slider is still tied to this variable, so writing it sets the start of the climb.
        volume = restored;
        for (int i = tenth; i < 10; ++i) slider.adjust(kVolumeStep);
        EXPECT_EQ(volume, 1.0f) << tenth;
    }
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
    // The step counts from the game's volume, not from the 1.0 just forced on the group, and
    // overwrites that.
    musicUp();
    EXPECT_EQ(gGame->volumes.music, gSound->musicGroup->getVolume());
    effectsUp();
    EXPECT_EQ(gSound->sfxGroup->getVolume(), 1.0f);

    musicDown();
    effectsDown();
    // Puts the group out of line again, so only entering the title can bring it back.
    gSound->musicGroup->setVolume(1.0f);
    gGame->state = kStateEnterTitle;
    runFrames(1);
    EXPECT_EQ(gSound->musicGroup->getVolume(), gGame->volumes.music);
    EXPECT_EQ(gSound->sfxGroup->getVolume(), gGame->volumes.effects);
    EXPECT_EQ(gSound->masterGroup->getVolume(), 1.0f);
}

using LevelMusicVolumeTest = LevelTest;

TEST_F(LevelMusicVolumeTest, LoadingALevelPlaysItsMusicAtTheGamesMusicVolume)
{
    musicDown();
    musicDown();
    musicDown();
    // The buttons have already set the group, so it is moved away to make loading the level do the
    // work.
    gSound->musicGroup->setVolume(1.0f);
    enterBareLevel();
    EXPECT_EQ(gSound->musicGroup->getVolume(), gGame->volumes.music);
    // Three steps down give about 0.7; this rules out both values simply being at full volume.
    EXPECT_LT(gSound->musicGroup->getVolume(), 0.71f);
}
