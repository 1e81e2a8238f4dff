// A game controller made in software and plugged in like a real one, so tests can drive the controller
// path end to end.
#pragma once

#include "platform/pad.h"

struct cVirtualPadHandle; // the backend's device

class cVirtualPad {
public:
    cVirtualPad() = default;
    ~cVirtualPad();
    cVirtualPad(const cVirtualPad&) = delete;
    cVirtualPad& operator=(const cVirtualPad&) = delete;

    // False when the system cannot make one.
    bool plugIn();
    void unplug();

    void setButton(ePadButton button, bool down);
    void setAxis(ePadAxis axis, int value);

private:
    cVirtualPadHandle* handle = nullptr;
};
