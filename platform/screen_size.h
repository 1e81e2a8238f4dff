// The size of the game's picture, and the picture as an area; the window scales it, the cursor and the camera
// live in it.
#pragma once

#include "platform/dest_rect.h"

constexpr int kScreenWidth = 800; // pixels of the picture
constexpr int kScreenHeight = 600;
constexpr destRect kFullScreen = {0, 0, kScreenWidth, kScreenHeight};
