// Game controller hot-plug and reading through SDL.
#include "platform/sdl/sdl_pads.h"

// read() casts button and axis numbers straight to SDL's enums, so both lists must keep SDL's
// order as well as these lengths.
static_assert(static_cast<int>(ePadButton::count) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1);
static_assert(static_cast<int>(ePadAxis::count) == SDL_CONTROLLER_AXIS_MAX);

cSdlPads::cSdlPads() : started(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

cSdlPads::~cSdlPads()
{
    // Pads are closed while the subsystem that owns them is still up.
    for (SDL_GameController*& controller : controllers) {
        if (controller) SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    // SDL counts subsystem starts, so only a start that succeeded is paired with a quit.
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void cSdlPads::read(tPads& pads)
{
    // Without the subsystem the caller's pads stay as they were, not cleared.
    if (!started) return;
    SDL_GameControllerUpdate();
    // Closing comes first, so a pad plugged in since the last read can take a slot freed in this
    // one.
    closeUnplugged();
    openPlugged();
    for (int slot = 0; slot < kPads; ++slot) {
        SDL_GameController* controller = controllers[slot];
        cPadState& pad = pads[static_cast<size_t>(slot)];
        // An empty slot thus reads as disconnected, with no buttons left held.
        pad = cPadState{};
        if (!controller) continue;
        pad.connected = true;
        for (int button = 0; button < static_cast<int>(ePadButton::count); ++button) {
            if (SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(button))) {
                pad.press(static_cast<ePadButton>(button));
            }
        }
        for (int axis = 0; axis < static_cast<int>(ePadAxis::count); ++axis) {
            pad.axes[static_cast<size_t>(axis)] =
                SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(axis));
        }
    }
}

void cSdlPads::closeUnplugged()
{
    // Slots never shift: when slot 0 empties, the pad in slot 1 stays there.
    for (SDL_GameController*& controller : controllers) {
        if (controller && !SDL_GameControllerGetAttached(controller)) {
            SDL_GameControllerClose(controller);
            controller = nullptr;
        }
    }
}

void cSdlPads::openPlugged()
{
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // Device indices change as pads come and go, so open pads are recognised by instance id.
        if (!SDL_IsGameController(index) || isOpen(SDL_JoystickGetDeviceInstanceID(index))) continue;
        for (SDL_GameController*& controller : controllers) {
            if (controller) continue;
            // With no free slot nothing is opened; a failed open leaves the slot null. Either way
            // the next read tries again.
            controller = SDL_GameControllerOpen(index);
            break;
        }
    }
}

bool cSdlPads::isOpen(SDL_JoystickID id) const
{
    for (SDL_GameController* controller : controllers) {
        if (controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id) return true;
    }
    return false;
}
