// Keyboard and mouse, read once per frame into this frame's and the previous frame's snapshots; a press is a
// change between the two. The cursor is the game's own, integrated from relative motion within 0..800 x 0..600.
// A replay hands the input layer each frame's input as the game reads it (platform/frame_input.h) instead.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/actions.h"
#include "platform/control_table.h"
#include "platform/frame_input.h"
#include "platform/input_source.h"
#include "platform/key_codes.h"
#include "platform/result.h"
#include "platform/system_input.h"

struct cMouseState {
    std::int32_t lX = 0; // px moved since the previous reading
    std::int32_t lY = 0;
    std::int32_t lZ = 0; // wheel
    std::uint8_t buttons[kMouseButtons] = {};
};

class cInput {
public:
    cInput() = default;
    ~cInput();
    cInput(const cInput&) = delete;
    cInput& operator=(const cInput&) = delete;

    tResult init(cWindow* gameWindow);
    void shutdown();
    void update();

    // Replaces the system devices (tests); gInputSource, when set, takes precedence over both.
    void useDevice(std::unique_ptr<cInputDevice> replacement);

    bool isKeyDown(unsigned code) const;
    bool wasKeyPressed(unsigned code) const;
    bool isButtonDown(unsigned button) const;
    bool isButtonUp(unsigned button) const;
    bool wasButtonPressed(unsigned button) const;
    bool anyKeyPressed() const;
    bool anyButtonPressed() const;
    std::uint32_t getCursor() const;     // (y << 16) | x
    std::uint32_t getMouseDelta() const; // (lY << 16) | (lX & 0xFFFF)
    bool anyPadButtonPressed() const;
    // Actions, as the control table reads them from the devices: held now, and went down in this frame.
    bool isActionDown(eAction action, eSeat seat = eSeat::player) const;
    bool wasActionPressed(eAction action, eSeat seat = eSeat::player) const;
    // The menus' move: -1 to the previous button, +1 to the next, 0 none.
    int menuStep() const;
    // The first key, mouse button or pad input that went down in this frame (the Controls screen's capture);
    // false when none did.
    bool newlyPressed(cBinding& pressed) const;
    // The window has no focus, or lost it since the previous frame.
    bool lostFocus() const { return focusLost; }
    // This frame's input as the game reads it: what a replay keeps.
    cFrameInput frameInput() const;

    // The player's keyboard control steps; they belong to the player and are defined with it.
    void controlPlayer();
    void controlPlayerSlippery();
    void controlArenaPlayers();

    // This frame's actions and the previous frame's; a replay may put recorded actions here after update().
    cActionFrame actions;
    cActionFrame prevActions;

    cWindow* window = nullptr; // non-null once initialised
    std::unique_ptr<cInputDevice> device;
    cMouseState mouseState;
    cMouseState prevMouseState;
    std::uint8_t keys[kKeyCodes] = {};
    std::uint8_t prevKeys[kKeyCodes] = {};
    std::int16_t cursorX = 0; // px, 0..800
    std::int16_t cursorY = 0; // px, 0..600
    tPads pads{};
    tPads prevPads{};

private:
    bool readSnapshot(cInputSnapshot& snapshot);
    void takeSnapshot(cInputSnapshot& snapshot);
    void releaseEverything();
    void noteWhatWentDown();
    void takeFrameInput(const cFrameInput& input);
    void moveCursor();

    // Latched presses of this frame: a key may go down again before the frame after it was held.
    bool keysPressed[kKeyCodes] = {};
    bool buttonsPressed[kMouseButtons] = {};
    bool focusLost = false;
    // What went down in this frame, worked out once in update() (or fed by a replay).
    std::array<bool, kKeyCodes> keysWentDown{};
    bool padButtonWentDown = false;
    cBinding padWentDown;
};

extern cInput* gInput;
