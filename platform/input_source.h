// Where the input layer takes each frame's keyboard and mouse snapshot from: the devices, or a
// replacement such as a script (tests, the simulation runner).
#pragma once

#include <array>
#include <cstdint>

#include "platform/pad.h"

constexpr std::uint8_t kKeyDown = 0x80; // bit 7 of a key or button byte means down
constexpr int kKeyCodes = 256;          // DirectInput-style key codes (ESCAPE 0x01, RETURN 0x1C, ...)
constexpr int kMouseButtons = 8;        // 0 left, 1 right, 2 middle

struct cInputSnapshot {
    std::array<std::uint8_t, kKeyCodes> keys{};
    std::int32_t mouseDx = 0; // relative motion since the previous snapshot, pixels
    std::int32_t mouseDy = 0;
    std::array<std::uint8_t, kMouseButtons> buttons{};
    tPads pads{}; // the game controllers; the input layer turns them into keys and mouse
    // Went down since the previous snapshot, even when already up again: a tap shorter than a frame counts.
    std::array<bool, kKeyCodes> keysPressed{};
    std::array<bool, kMouseButtons> buttonsPressed{};
    // The window has no focus, or lost it (or was hidden) since the previous snapshot.
    bool focusLost = false;
};

class cInputSource {
public:
    virtual ~cInputSource() = default;
    // Called once per frame by the input layer's update.
    virtual void read(cInputSnapshot& snapshot) = 0;
};

// Null: the input layer reads the devices. Not owned.
extern cInputSource* gInputSource;
