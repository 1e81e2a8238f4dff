// The SDL objects behind the opaque window and texture handles, for the SDL backend files only.
#pragma once

#include <SDL.h>

struct cWindow {
    SDL_Window* window = nullptr;
};

struct cTexture {
    SDL_Texture* texture = nullptr;
    int width = 0; // px held
    int height = 0;
    int canvasWidth = 0; // px that texture coordinates 0..1 span: the picture's own size or more
    int canvasHeight = 0;
    bool opaque = false;                           // every pixel held has full alpha
    SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND; // as last set on the SDL texture
};

SDL_Renderer* sdlRenderer(); // null while no render device exists
