// Whether a window manager will make the window full screen when asked.
#pragma once

#include <SDL.h>

// False on a bare X server: nothing would resize the window, yet SDL would lay the picture out for the
// desktop's size and the window would show only a corner of it. Other window systems always honour it.
bool fullscreenHonoured(SDL_Window* window);
