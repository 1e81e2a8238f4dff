// Copies an SDL surface of any format into 32-bit ARGB pixels.
#pragma once

#include <SDL.h>

#include "platform/picture.h"

bool toArgbPixels(SDL_Surface* surface, cPixels& out);
