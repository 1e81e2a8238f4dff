// One frame's input as the game reads it, after the control table: each seat's actions, the mouse (the pads'
// cursor already added), the keys and the pad input that went down (the menus and the Controls screen still
// read those), and focus. A replay keeps these and feeds them back, so it plays the same under any table.
#pragma once

#include <array>
#include <cstdint>

#include "platform/actions.h"
#include "platform/control_table.h"
#include "platform/input_source.h"

struct cFrameInput {
    cActionFrame actions;
    std::int32_t mouseDx = 0; // px, the cursor's move in this frame
    std::int32_t mouseDy = 0;
    std::uint8_t buttons = 0;                  // bit n: mouse button n held
    std::uint8_t buttonsPressed = 0;           // bit n: mouse button n went down since the previous frame
    std::array<bool, kKeyCodes> keysPressed{}; // went down in this frame
    bool padButtonPressed = false;             // a button of a connected pad went down
    cBinding padPressed;                       // the first pad button or direction that went down, if any
    bool focusLost = false;
    bool operator==(const cFrameInput&) const = default;
};

static_assert(kMouseButtons <= 8, "a frame keeps the mouse buttons in one byte");

// Stands in for the devices and the control table: the input layer takes each frame's input from it whole.
class cFrameInputSource {
public:
    virtual ~cFrameInputSource() = default;
    virtual void read(cFrameInput& input) = 0;
};
// Null: the input is read from the devices (or gInputSource) through the control table. Not owned.
extern cFrameInputSource* gFrameInputSource;

// Sees each frame's input as the game reads it (replays record it).
class cInputObserver {
public:
    virtual ~cInputObserver() = default;
    virtual void inputRead(const cFrameInput& input) = 0;
};
extern cInputObserver* gInputObserver; // null: nobody; not owned
