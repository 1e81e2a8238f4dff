// The system keyboard and mouse behind cInput when no input source replaces them.
#pragma once

#include <memory>

#include "platform/input_source.h"

struct cWindow;

class cInputDevice {
public:
    virtual ~cInputDevice() = default;
    // Fills the snapshot and returns true, or returns false and leaves it untouched (the window has no focus):
    // then every key and button counts as released.
    virtual bool read(cInputSnapshot& snapshot) = 0;
};

// Reads only while the game window has focus; then the system pointer is hidden and motion is relative.
// Presses between two reads and a focus lost meanwhile are kept until the next read.
std::unique_ptr<cInputDevice> openSystemInput(cWindow* window);

// The game controllers alone, whatever has focus: for runs without a keyboard or a focused window (tests).
std::unique_ptr<cInputDevice> openSystemPads();
