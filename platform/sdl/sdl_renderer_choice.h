// The SDL side of the renderer choice: makes the renderer for the game window.
#pragma once

#include <SDL.h>

struct cChosenRenderer {
    SDL_Renderer* renderer = nullptr;
    bool onDisplay = false; // chosen for a real display (not a headless driver): may draw straight to the window
};

cChosenRenderer createChosenRenderer(SDL_Window* window);
