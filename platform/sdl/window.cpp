// Window backend on SDL: the video subsystem lives as long as the window.
#include "platform/window.h"

#include "platform/picture.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_manager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool isHeadlessDriver(const char* driver)
{
    return driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

// SDL may fall back to a driver that shows nothing; the game only runs there when asked to.
bool headlessDriverUnasked()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return isHeadlessDriver(driver) && (asked == nullptr || std::strcmp(asked, driver) != 0);
}

// F11 or Alt+Enter, the desktop's usual keys for it; a held key does not toggle again.
bool isFullscreenToggle(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    return key == SDLK_F11 || (enter && (event.key.keysym.mod & KMOD_ALT) != 0);
}

void reportNoDisplay(const char* reason)
{
    std::fprintf(stderr,
                 "No display: Glimmerdash needs an X11 or Wayland display (DISPLAY or WAYLAND_DISPLAY) "
                 "that it can open. %s\n",
                 reason);
}

bool displayNamed() { return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr; }

// A busy X server now and then drops a connection as it opens (Xvfb under load: about one in ten), and SDL then
// settles on a driver that shows nothing: a named display is asked again before the game gives up on it.
bool startVideoOnADisplay()
{
    constexpr int kAttempts = 4;
    constexpr Uint32 kPauseMs = 100;
    for (int attempt = 1;; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            reportNoDisplay(SDL_GetError());
            return false;
        }
        if (!headlessDriverUnasked()) return true;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (attempt == kAttempts || !displayNamed()) {
            reportNoDisplay("Only a driver that shows nothing was available.");
            return false;
        }
        SDL_Delay(kPauseMs);
    }
}

} // namespace

cWindow* createWindow(const char* title, int width, int height)
{
    if (!startVideoOnADisplay()) return nullptr;
    SDL_Window* sdlWindow = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (sdlWindow == nullptr) {
        std::fprintf(stderr, "Window could not be created: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return new cWindow{sdlWindow};
}

void destroyWindow(cWindow* window)
{
    if (window == nullptr) return;
    SDL_DestroyWindow(window->window);
    delete window;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void showWindow(cWindow* window)
{
    if (window == nullptr) return;
    SDL_ShowWindow(window->window);
    // Without a window manager nobody hands a new window the keyboard, so the game takes it as it opens;
    // SDL_ShowWindow has waited for the window to be mapped, which X needs before it gives focus.
    SDL_RaiseWindow(window->window);
    SDL_SetWindowInputFocus(window->window);
}

void coverScreenWith(cWindow* window, int width, int height)
{
    if (window == nullptr) return;
    SDL_SetWindowPosition(window->window, 0, 0);
    SDL_SetWindowSize(window->window, width, height);
}

bool isWindowHidden(cWindow* window)
{
    if (window == nullptr) return false;
    return (SDL_GetWindowFlags(window->window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

bool setWindowFullscreen(cWindow* window, bool fullscreen)
{
    if (window == nullptr) return false;
    // Without a window manager the window keeps its size and the picture is letterboxed into it.
    const bool honoured = fullscreen && fullscreenHonoured(window->window);
    const Uint32 flags = honoured ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    return SDL_SetWindowFullscreen(window->window, flags) == 0;
}

bool setWindowIcon(cWindow* window, const char* path)
{
    if (window == nullptr) return false;
    // Through the game's own picture loader: only a regular file holding a sane PNG is read, so a pipe in the
    // icon's place cannot block start-up.
    cPixels pixels;
    if (!decodePictureFile(path, pixels)) return false;
    const int width = static_cast<int>(pixels.width);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), width, static_cast<int>(pixels.height),
                                                           32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return false;
    SDL_SetWindowIcon(window->window, icon);
    SDL_FreeSurface(icon);
    return true;
}

eWindowEvent pollWindowEvent()
{
    SDL_Event event;
    if (SDL_PollEvent(&event) == 0) return eWindowEvent::none;
    const bool closed =
        event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
    if (closed) return eWindowEvent::closed;
    return isFullscreenToggle(event) ? eWindowEvent::toggleFullscreen : eWindowEvent::other;
}

void useHeadlessDrivers()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1); // no window has focus, yet pads must be read
}

bool hasDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) driver = std::getenv("SDL_VIDEODRIVER");
    if (isHeadlessDriver(driver)) return false;
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}
