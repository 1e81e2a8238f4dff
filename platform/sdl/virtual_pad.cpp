// Virtual game controller through SDL's virtual joysticks, described with the standard controller layout
// so that SDL gives it a game controller mapping of its own.
#include "platform/virtual_pad.h"

#include <SDL.h>

// Keeps one virtual joystick attached to SDL from plugIn to unplug, its open joystick held in a
// heap handle that is null while unplugged. The setters write straight to that joystick and do
// nothing without a handle. A successful plugIn holds one reference on the game controller
// subsystem, which unplug gives back.
struct cVirtualPadHandle {
    SDL_Joystick* joystick = nullptr;
};

cVirtualPad::~cVirtualPad() { unplug(); }

bool cVirtualPad::plugIn()
{
    if (handle != nullptr) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // One bit per button from bit 0 up: a count of 4 would give (1 << 4) - 1 = 15. setButton
    // passes the enum value as the button index, so the enum must keep SDL's order.
    description.button_mask = (1u << static_cast<unsigned>(ePadButton::count)) - 1u;
    description.axis_mask = (1u << static_cast<unsigned>(ePadAxis::count)) - 1u;
    description.name = "Glimmerdash virtual pad";
    const int index = SDL_JoystickAttachVirtualEx(&description);
    SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (joystick == nullptr) {
        // Undoes the attach when only the open failed, so a later call starts afresh.
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        return false;
    }
    handle = new cVirtualPadHandle{joystick};
    return true;
}

void cVirtualPad::unplug()
{
    if (handle == nullptr) return;
    // Read before the close, which invalidates the pointer. Device indexes shift as pads come and
    // go, so the loop finds the current one by this id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(handle->joystick);
    SDL_JoystickClose(handle->joystick);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) {
            SDL_JoystickDetachVirtual(index);
            break;
        }
    }
    delete handle;
    handle = nullptr;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void cVirtualPad::setButton(ePadButton button, bool down)
{
    if (handle != nullptr)
        SDL_JoystickSetVirtualButton(handle->joystick, static_cast<int>(button), down ? SDL_PRESSED : SDL_RELEASED);
}

void cVirtualPad::setAxis(ePadAxis axis, int value)
{
    if (handle != nullptr)
        SDL_JoystickSetVirtualAxis(handle->joystick, static_cast<int>(axis), static_cast<Sint16>(value));
}
