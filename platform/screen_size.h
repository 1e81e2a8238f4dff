// The size of the game's picture; the window scales it, the cursor and the camera live in it.
#pragma once

constexpr int kScreenWidth = 800; // pixels of the picture
constexpr int kScreenHeight = 600;
