// Game controllers as the input layer sees them: up to two pads in the common standard layout (A is the south
// button, B the east one), each a snapshot of its buttons and axes. Numbering follows SDL's game controller.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum class ePadButton : std::uint8_t {
    a,
    b,
    x,
    y,
    back,
    guide,
    start,
    leftStick,
    rightStick,
    leftShoulder,
    rightShoulder,
    dpadUp,
    dpadDown,
    dpadLeft,
    dpadRight,
    count,
};

enum class ePadAxis : std::uint8_t {
    leftX,
    leftY,
    rightX,
    rightY,
    leftTrigger,
    rightTrigger,
    count,
};

constexpr int kPads = 2;                    // pad 1 steers player 1, pad 2 player 2 in the arena
constexpr std::int16_t kPadAxisMax = 32767; // sticks run -32768..32767 (down and right positive), triggers 0..32767

struct cPadState {
    bool connected = false;
    std::uint32_t buttons = 0; // bit n: ePadButton n is down
    std::array<std::int16_t, static_cast<int>(ePadAxis::count)> axes{};

    bool isDown(ePadButton button) const { return (buttons >> static_cast<unsigned>(button) & 1u) != 0; }
    std::int16_t axis(ePadAxis which) const { return axes[static_cast<std::size_t>(which)]; }
    void press(ePadButton button) { buttons |= 1u << static_cast<unsigned>(button); }
};

using tPads = std::array<cPadState, kPads>;

// Button and axis names as the input script writes them ("A", "DPAD_LEFT", "LEFTX", "TRIGGERRIGHT"...);
// -1 when unknown.
int padButtonByName(const char* name);
int padAxisByName(const char* name);
const char* padButtonName(ePadButton button);
const char* padAxisName(ePadAxis axis);
