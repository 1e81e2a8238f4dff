// The level camera's rules as plain arithmetic: follow the player with a margin, clamp to the level or
// centre a level smaller than the view, and place the backdrop for parallax.
#pragma once

#include "platform/screen_size.h"

constexpr int kCameraMarginPx = 300; // the player's left and top edges stay this far inside the view
constexpr int kArenaCameraX = 400;   // the two-player arena's fixed view
constexpr int kArenaCameraY = 100;

struct cCameraPoint {
    int x = 0;
    int y = 0;
};

// The camera after one frame of following a player whose sprite's top-left corner is (playerX, playerY).
cCameraPoint followPlayer(cCameraPoint camera, float playerX, float playerY, int levelWidth, int levelHeight);

// Where a backdrop edge goes along one axis so that it crosses the level while the camera does; a backdrop
// at least as large as the level, or a level exactly one view large, keeps `current`.
float backdropParallax(float current, int camera, int levelSize, int viewSize, int imageSize);
