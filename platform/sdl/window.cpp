// Window backend on SDL: the video subsystem lives as long as the window.
#include "platform/window.h"

#include "platform/sdl/sdl_window.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

cWindow* createWindow(const char* title, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "Video system unavailable: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_Window* sdlWindow = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (sdlWindow == nullptr) {
        std::fprintf(stderr, "Window could not be created: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return new cWindow{sdlWindow};
}

void destroyWindow(cWindow* window)
{
    if (window == nullptr)
        return;
    SDL_DestroyWindow(window->window);
    delete window;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void showWindow(cWindow* window)
{
    if (window != nullptr)
        SDL_ShowWindow(window->window);
}

bool isWindowHidden(cWindow* window)
{
    if (window == nullptr)
        return false;
    return (SDL_GetWindowFlags(window->window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

bool setWindowFullscreen(cWindow* window, bool fullscreen)
{
    if (window == nullptr)
        return false;
    const Uint32 flags = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    return SDL_SetWindowFullscreen(window->window, flags) == 0;
}

bool setWindowIcon(cWindow* window, const char* path)
{
    if (window == nullptr)
        return false;
    SDL_Surface* icon = IMG_Load(path);
    if (icon == nullptr)
        return false;
    SDL_SetWindowIcon(window->window, icon);
    SDL_FreeSurface(icon);
    return true;
}

eWindowEvent pollWindowEvent()
{
    SDL_Event event;
    if (SDL_PollEvent(&event) == 0)
        return eWindowEvent::none;
    const bool closed = event.type == SDL_QUIT ||
                        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
    return closed ? eWindowEvent::closed : eWindowEvent::other;
}

void useHeadlessDrivers()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

bool hasDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr)
        driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
        return false;
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}
