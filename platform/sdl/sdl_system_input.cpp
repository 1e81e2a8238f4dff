// The system keyboard and mouse through SDL: the key table maps SDL scancodes to the game's key codes. The game
// draws its own cursor exactly where the system pointer is, seen through the letterbox, and reports the way
// there as motion; the system pointer is hidden over the window and kept inside it in full screen. An event
// watch latches every press and every loss of focus as SDL queues it, so a tap between two frames is not lost.
#include <SDL.h>

#include <array>

#include "platform/full_screen_keys.h"
#include "platform/letterbox.h"
#include "platform/sdl/picture_view.h"
#include "platform/sdl/sdl_pads.h"
#include "platform/screen_size.h"
#include "platform/sdl/sdl_window.h"
#include "platform/system_input.h"

namespace {

struct cKeyMapping {
    unsigned char code;    // the game's key code
    SDL_Scancode scancode; // the same physical key in SDL
};

// Every key the game reads, and the whole main block from ESCAPE (0x01) to SPACE (0x39).
// clang-format off
constexpr cKeyMapping kKeyMap[] = {
    {0x01, SDL_SCANCODE_ESCAPE},    {0x02, SDL_SCANCODE_1},         {0x03, SDL_SCANCODE_2},
    {0x04, SDL_SCANCODE_3},         {0x05, SDL_SCANCODE_4},         {0x06, SDL_SCANCODE_5},
    {0x07, SDL_SCANCODE_6},         {0x08, SDL_SCANCODE_7},         {0x09, SDL_SCANCODE_8},
    {0x0A, SDL_SCANCODE_9},         {0x0B, SDL_SCANCODE_0},         {0x0C, SDL_SCANCODE_MINUS},
    {0x0D, SDL_SCANCODE_EQUALS},    {0x0E, SDL_SCANCODE_BACKSPACE}, {0x0F, SDL_SCANCODE_TAB},
    {0x10, SDL_SCANCODE_Q},         {0x11, SDL_SCANCODE_W},         {0x12, SDL_SCANCODE_E},
    {0x13, SDL_SCANCODE_R},         {0x14, SDL_SCANCODE_T},         {0x15, SDL_SCANCODE_Y},
    {0x16, SDL_SCANCODE_U},         {0x17, SDL_SCANCODE_I},         {0x18, SDL_SCANCODE_O},
    {0x19, SDL_SCANCODE_P},         {0x1A, SDL_SCANCODE_LEFTBRACKET}, {0x1B, SDL_SCANCODE_RIGHTBRACKET},
    {0x1C, SDL_SCANCODE_RETURN},    {0x1D, SDL_SCANCODE_LCTRL},     {0x1E, SDL_SCANCODE_A},
    {0x1F, SDL_SCANCODE_S},         {0x20, SDL_SCANCODE_D},         {0x21, SDL_SCANCODE_F},
    {0x22, SDL_SCANCODE_G},         {0x23, SDL_SCANCODE_H},         {0x24, SDL_SCANCODE_J},
    {0x25, SDL_SCANCODE_K},         {0x26, SDL_SCANCODE_L},         {0x27, SDL_SCANCODE_SEMICOLON},
    {0x28, SDL_SCANCODE_APOSTROPHE}, {0x29, SDL_SCANCODE_GRAVE},    {0x2A, SDL_SCANCODE_LSHIFT},
    {0x2B, SDL_SCANCODE_BACKSLASH}, {0x2C, SDL_SCANCODE_Z},         {0x2D, SDL_SCANCODE_X},
    {0x2E, SDL_SCANCODE_C},         {0x2F, SDL_SCANCODE_V},         {0x30, SDL_SCANCODE_B},
    {0x31, SDL_SCANCODE_N},         {0x32, SDL_SCANCODE_M},         {0x33, SDL_SCANCODE_COMMA},
    {0x34, SDL_SCANCODE_PERIOD},    {0x35, SDL_SCANCODE_SLASH},     {0x36, SDL_SCANCODE_RSHIFT},
    {0x37, SDL_SCANCODE_KP_MULTIPLY}, {0x38, SDL_SCANCODE_LALT},    {0x39, SDL_SCANCODE_SPACE},
    {0x9C, SDL_SCANCODE_KP_ENTER},  {0x9D, SDL_SCANCODE_RCTRL},     {0xB8, SDL_SCANCODE_RALT},
    {0xC8, SDL_SCANCODE_UP},        {0xCB, SDL_SCANCODE_LEFT},      {0xCD, SDL_SCANCODE_RIGHT},
    {0xD0, SDL_SCANCODE_DOWN},
};
// clang-format on

struct cButtonMapping {
    unsigned button; // the game's button number
    Uint32 mask;     // SDL's button bit
};

constexpr cButtonMapping kButtonMap[] = {
    {0, SDL_BUTTON_LMASK},
    {1, SDL_BUTTON_RMASK},
    {2, SDL_BUTTON_MMASK},
};

// What happened between two reads that the state tables no longer show.
struct cLatch {
    std::array<bool, kKeyCodes> keysPressed{};
    std::array<bool, kMouseButtons> buttonsPressed{};
    bool focusLost = false;
};

class cSdlInputDevice : public cInputDevice {
public:
    explicit cSdlInputDevice(SDL_Window* sdlWindow) : window(sdlWindow) { SDL_AddEventWatch(latchEvent, this); }

    ~cSdlInputDevice() override
    {
        SDL_DelEventWatch(latchEvent, this);
        SDL_ShowCursor(SDL_ENABLE);
    }

    bool read(cInputSnapshot& snapshot) override
    {
        const cLatch latched = latch;
        latch = cLatch{};
        if (!hasFocus()) return false;
        readKeys(snapshot);
        readMouse(snapshot);
        pads.read(snapshot.pads);
        snapshot.keysPressed = latched.keysPressed;
        snapshot.buttonsPressed = latched.buttonsPressed;
        snapshot.focusLost = latched.focusLost;
        return true;
    }

private:
    bool hasFocus() const
    {
        const Uint32 unseen = SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED;
        return SDL_GetKeyboardFocus() == window && (SDL_GetWindowFlags(window) & unseen) == 0;
    }

    static int latchEvent(void* device, SDL_Event* event)
    {
        static_cast<cSdlInputDevice*>(device)->remember(*event);
        return 0;
    }

    void remember(const SDL_Event& event)
    {
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
            const bool altHeld = (event.key.keysym.mod & KMOD_ALT) != 0;
            for (const cKeyMapping& key : kKeyMap) {
                if (key.scancode == event.key.keysym.scancode && fullScreenKeys.keyDown(key.code, altHeld))
                    latch.keysPressed[key.code] = true;
            }
        } else if (event.type == SDL_KEYUP) {
            for (const cKeyMapping& key : kKeyMap)
                if (key.scancode == event.key.keysym.scancode) fullScreenKeys.keyUp(key.code);
        } else if (event.type == SDL_MOUSEBUTTONDOWN) {
            const auto mask = static_cast<Uint32>(SDL_BUTTON(event.button.button));
            for (const cButtonMapping& button : kButtonMap) {
                if (button.mask == mask) latch.buttonsPressed[button.button] = true;
            }
        } else if (event.type == SDL_WINDOWEVENT) {
            const Uint8 what = event.window.event;
            if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_HIDDEN ||
                what == SDL_WINDOWEVENT_MINIMIZED) {
                latch.focusLost = true;
            }
        }
    }

    void readKeys(cInputSnapshot& snapshot) const
    {
        const Uint8* state = SDL_GetKeyboardState(nullptr);
        snapshot.keys.fill(0);
        for (const cKeyMapping& key : kKeyMap) snapshot.keys[key.code] = state[key.scancode] ? kKeyDown : 0;
        fullScreenKeys.hide(snapshot);
    }

    void readMouse(cInputSnapshot& snapshot)
    {
        confinePointer();
        int pointerX = 0, pointerY = 0, windowWidth = 0, windowHeight = 0;
        const Uint32 buttons = SDL_GetMouseState(&pointerX, &pointerY);
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        const cOutputView view = sdlRenderer() != nullptr
                                     ? pictureView(sdlRenderer(), kScreenWidth, kScreenHeight)
                                     : cOutputView{windowWidth, windowHeight,
                                                   letterbox(kScreenWidth, kScreenHeight, windowWidth, windowHeight)};
        const cPicturePoint point =
            pictureUnderPointer(pointerX, pointerY, windowWidth, windowHeight, view, kScreenWidth, kScreenHeight);
        snapshot.mouseDx = point.x - cursor.x;
        snapshot.mouseDy = point.y - cursor.y;
        cursor = point;
        snapshot.buttons.fill(0);
        for (const cButtonMapping& button : kButtonMap) {
            snapshot.buttons[button.button] = (buttons & button.mask) ? kKeyDown : 0;
        }
    }

    // The system pointer stays hidden over the game's own cursor, and inside the window in full screen.
    void confinePointer()
    {
        if (SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE) SDL_ShowCursor(SDL_DISABLE);
        const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
        if ((SDL_GetWindowGrab(window) == SDL_TRUE) != fullscreen) {
            SDL_SetWindowGrab(window, fullscreen ? SDL_TRUE : SDL_FALSE);
        }
    }

    SDL_Window* window;
    cSdlPads pads;
    cPicturePoint cursor; // where the input layer's cursor is after the motion handed out so far
    cLatch latch;
    cFullScreenKeys fullScreenKeys;
};

class cSdlPadDevice : public cInputDevice {
public:
    bool read(cInputSnapshot& snapshot) override
    {
        snapshot = cInputSnapshot{};
        pads.read(snapshot.pads);
        return true;
    }

private:
    cSdlPads pads;
};

} // namespace

std::unique_ptr<cInputDevice> openSystemInput(cWindow* window)
{
    return std::make_unique<cSdlInputDevice>(window ? window->window : nullptr);
}

std::unique_ptr<cInputDevice> openSystemPads() { return std::make_unique<cSdlPadDevice>(); }
