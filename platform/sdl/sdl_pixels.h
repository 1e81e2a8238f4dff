// Copies an SDL surface of any format into 32-bit ARGB pixels.
#pragma once

#include <SDL.h>

#include "platform/picture.h"

bool toArgbPixels(SDL_Surface* surface, cPixels& out);
// The surface's pixels as ARGB into `target`, whose rows are `targetWidth` pixels apart.
bool copyArgbPixels(SDL_Surface* surface, tColor* target, unsigned targetWidth);
