// Up to two SDL game controllers, opened as they are plugged in and closed as they go, read as pad snapshots.
#pragma once

#include <SDL.h>

#include "platform/pad.h"

class cSdlPads {
public:
    cSdlPads();
    ~cSdlPads();
    cSdlPads(const cSdlPads&) = delete;
    cSdlPads& operator=(const cSdlPads&) = delete;

    // Closes pads that were unplugged, opens new ones into free slots, then reads them all.
    void read(tPads& pads);

private:
    void closeUnplugged();
    void openPlugged();
    bool isOpen(SDL_JoystickID id) const;

    bool started = false;
    SDL_GameController* controllers[kPads] = {};
};
