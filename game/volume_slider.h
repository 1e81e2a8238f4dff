// One volume setting, 0 to 1 in steps of 0.1, shown as a bar whose horizontal scale equals the value.
#pragma once

class cSprite;

constexpr float kVolumeStep = 0.1f;

class cVolumeSlider {
public:
    cVolumeSlider(float x, float y);
    ~cVolumeSlider();
    cVolumeSlider(const cVolumeSlider&) = delete;
    cVolumeSlider& operator=(const cVolumeSlider&) = delete;

    // Adds delta (summed in double precision), clamps to 0..1 and rescales the bar.
    void adjust(float delta);

    cSprite* bar;
    float value = 1.0f;
};

// The music group's volume follows the music slider; called whenever new music starts.
void applyMusicVolume(const cVolumeSlider& musicSlider);

// Options screen buttons: one step of a slider, applied at once to its sound group.
void musicDown();
void musicUp();
void effectsDown();
void effectsUp();
