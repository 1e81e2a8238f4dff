// The SDL objects behind the opaque window and texture handles, for the SDL backend files only.
#pragma once

#include <SDL.h>

struct cWindow {
    SDL_Window* window = nullptr;
};

struct cTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

SDL_Renderer* sdlRenderer(); // null while no render device exists
