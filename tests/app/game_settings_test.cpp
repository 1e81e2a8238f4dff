// Saved settings reach the running game, and what the game keeps at the end is what the player changed.
#include "app/game_settings.h"

#include "draw/sprite.h"
#include "game/game.h"
#include "game/volume_slider.h"
#include "platform/graphics.h"
#include "platform/sound.h"
#include "platform/sound_group.h"
#include "tests/support/headless_game.h"

using GameSettings = HeadlessGame;

TEST_F(GameSettings, LoadedVolumesReachTheGameTheSoundGroupsAndTheOptionsBars)
{
    cSettings loaded;
    loaded.musicVolume = 0.3f;
    loaded.effectsVolume = 0.6f;
    applySettings(loaded);
    EXPECT_FLOAT_EQ(gGame->volumes.music, 0.3f);
    EXPECT_FLOAT_EQ(gGame->volumes.effects, 0.6f);
    EXPECT_EQ(gSound->musicGroup->getVolume(), gGame->volumes.music);
    EXPECT_EQ(gSound->sfxGroup->getVolume(), gGame->volumes.effects);
    gGame->state = kStateEnterOptions;
    runFrames(1);
    EXPECT_EQ(gGame->musicSlider->bar->scaleX, gGame->volumes.music);
    EXPECT_EQ(gGame->effectsSlider->bar->scaleX, gGame->volumes.effects);
    for (int step = 0; step < 3; ++step) // the options screen steps on from there to the end exactly
        musicDown();
    EXPECT_EQ(gGame->volumes.music, 0.0f);
}

TEST_F(GameSettings, OnlyASwitchDuringTheRunChangesTheKeptWindowMode)
{
    const cSettings loaded; // full volumes, full screen
    applySettings(loaded);
    effectsDown();
    gGraphics->fullscreen = false; // started in a window for this run only (--window)
    cSettings kept = settingsToKeep(loaded, false);
    EXPECT_TRUE(kept.fullscreen);
    EXPECT_FLOAT_EQ(kept.effectsVolume, 0.9f);
    kept = settingsToKeep(loaded, true); // started full screen, switched to a window
    EXPECT_FALSE(kept.fullscreen);
}
