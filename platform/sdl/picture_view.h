// Where the picture is shown on the window, in the window's real output pixels (HiDPI included): present()
// copies it there and the pointer is read through the same place.
#pragma once

#include <SDL.h>

#include "platform/letterbox.h"

cOutputView pictureView(SDL_Renderer* renderer, int pictureWidth, int pictureHeight);
