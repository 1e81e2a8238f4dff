// Camera following, clamping, centring of small levels and the backdrop parallax.
#include "level/camera.h"

#include <gtest/gtest.h>

namespace {

TEST(Camera, FollowsWithAMarginAndClampsToTheLevel)
{
    struct Case {
        const char* what;
        // Where the camera stood before the call. It matters because a player between the margins
        // leaves it unmoved.
        cCameraPoint camera;
        float px, py;
        int width, height;
        int x, y;
    };
    // The view is 800 x 600. The camera moves once the player is less than 300 px from a view
    // edge: 1000 - (800 - 300) = 500 to the right, 600 - 300 = 300 to the left. The result is then
    // held between 0 and level size minus view size, so 1590 gives 1090 and is cut to 1600 - 800 =
    // 800. A level smaller than the view gets half the negative difference: (640 - 800) / 2 = -80.
    const Case cases[] = {
        {"player inside the margins", {0, 0}, 400, 300, 1600, 1200, 0, 0},
        {"player past the right margin", {0, 0}, 1000, 300, 1600, 1200, 500, 0},
        {"clamped at the right edge", {0, 0}, 1590, 300, 1600, 1200, 800, 0},
        {"player left of the margin", {500, 0}, 600, 300, 1600, 1200, 300, 0},
        {"clamped at the left edge", {500, 0}, 100, 300, 1600, 1200, 0, 0},
        {"player low in the view", {0, 0}, 400, 700, 1600, 1200, 0, 400},
        {"clamped at the bottom", {0, 0}, 400, 1190, 1600, 1200, 0, 600},
        {"truncates toward zero", {0, 0}, 1000.9f, 700.9f, 4000, 4000, 500, 400},
        {"narrow level is centred", {0, 0}, 1000, 300, 640, 1200, -80, 0},
        {"low level is centred", {0, 0}, 400, 1000, 1600, 480, 0, -60},
        {"one-tile level", {0, 0}, 0, 0, 32, 32, -384, -284},
        {"level exactly one view", {0, 0}, 700, 500, 800, 600, 0, 0},
    };
    for (const Case& c : cases) {
        cCameraPoint camera = followPlayer(c.camera, c.px, c.py, c.width, c.height);
        EXPECT_EQ(camera.x, c.x) << c.what;
        EXPECT_EQ(camera.y, c.y) << c.what;
    }
}

TEST(Camera, BackdropCrossesTheLevelWithTheCamera)
{
    EXPECT_FLOAT_EQ(backdropParallax(0, 0, 1600, 800, 1000), 0.0f);
    // Halfway through the camera's range, 400 of 1600 - 800, the backdrop has covered half of its
    // own, 1600 - 1000 = 600. Without any range, the first argument comes back unchanged.
    EXPECT_FLOAT_EQ(backdropParallax(0, 400, 1600, 800, 1000), 300.0f);
    EXPECT_FLOAT_EQ(backdropParallax(0, 800, 1600, 800, 1000), 600.0f); // right edges meet
    EXPECT_FLOAT_EQ(backdropParallax(7, 400, 1600, 800, 1600), 7.0f);   // as wide as the level
    EXPECT_FLOAT_EQ(backdropParallax(7, 0, 800, 800, 512), 7.0f);       // no room to scroll: stays put
    EXPECT_FLOAT_EQ(backdropParallax(7, 0, 600, 600, 512), 7.0f);
}

} // namespace
