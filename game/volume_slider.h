// One of the game's volumes on the options screen: a bar whose horizontal scale equals the volume, stepped by the
// screen's "-" and "+" buttons in tenths.
#pragma once

class cSprite;

constexpr float kVolumeStep = 0.1f;

// A volume as the buttons reach it, stepping down from full: set to this, a volume restored from the settings
// steps on to 0 and 1 exactly, as one the player set does.
float volumeOnSteps(float volume);

class cVolumeSlider {
public:
    explicit cVolumeSlider(float& gameVolume); // outlives the slider
    ~cVolumeSlider();
    cVolumeSlider(const cVolumeSlider&) = delete;
    cVolumeSlider& operator=(const cVolumeSlider&) = delete;

    // Adds delta to the volume (summed in double precision), clamps it to 0..1 and rescales the bar.
    void adjust(float delta);
    // The bar to the volume as it is now, which the settings may have set since the last step.
    void rescale();

    cSprite* bar;

private:
    float& volume;
};

// Options screen buttons: one step of a volume, heard at once.
void musicDown();
void musicUp();
void effectsDown();
void effectsUp();
