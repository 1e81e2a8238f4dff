// Camera arithmetic; (int) conversions truncate toward zero as the game always does.
#include "level/camera.h"

namespace {

// Works out the camera position one axis at a time and keeps no state between calls. The follow
// step reacts to the player nearing an edge of the view, and fitToLevel runs after it, so the
// level's bounds win over the margin.
int followAxisX(int camera, float player)
{
    if (player - camera < kCameraMarginPx) return static_cast<int>(player) - kCameraMarginPx;
    if (camera + kScreenWidth - player < kCameraMarginPx)
        return static_cast<int>(player) - (kScreenWidth - kCameraMarginPx);
    return camera;
}

int followAxisY(int camera, float player)
{
    if (player - camera < kCameraMarginPx || camera + kScreenHeight - player < kCameraMarginPx)
        return static_cast<int>(player) - kCameraMarginPx;
    return camera;
}

int fitToLevel(int camera, int levelSize, int viewSize)
{
    // A level 200 px smaller than the view gives -100, which leaves 100 px free on each side.
    if (levelSize < viewSize) return (levelSize - viewSize) / 2; // centred
    if (camera < 0) return 0;
    if (camera > levelSize - viewSize) return levelSize - viewSize;
    return camera;
}

} // namespace

cCameraPoint followPlayer(cCameraPoint camera, float playerX, float playerY, int levelWidth, int levelHeight)
{
    camera.x = fitToLevel(followAxisX(camera.x, playerX), levelWidth, kScreenWidth);
    camera.y = fitToLevel(followAxisY(camera.y, playerY), levelHeight, kScreenHeight);
    return camera;
}

float backdropParallax(float current, int camera, int levelSize, int viewSize, int imageSize)
{
    if (imageSize >= levelSize || levelSize == viewSize) return current;
    // With a level of 2000 and an image of 1200, the backdrop goes from 0 to 800 as the camera
    // crosses its range, so its far edge meets the level's. The equal-size check above prevents a
    // division by zero.
    return (static_cast<float>(camera) / static_cast<float>(levelSize - viewSize)) *
           static_cast<float>(levelSize - imageSize);
}
