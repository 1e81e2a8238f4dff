// Test fixture with only the window and the graphics device (as gGraphics), headless, on the
// virtual clock; for tests of drawing code that need no game object. GLIMMERDASH_TEST_RENDERER=NAME puts it
// in a real window on that renderer instead.
#pragma once

#include "platform/colors.h"

#include <gtest/gtest.h>

#include <vector>

class HeadlessGraphics : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a frame cleared to colour; draw, then read pixels.
    void beginFrame(tColor colour = colorWhite);
    tColor pixelAt(int x, int y);

private:
    std::vector<tColor> picture;
};

// Colour channels within tolerance of each other (blending rounds differently per renderer).
::testing::AssertionResult colorNear(tColor actual, tColor expected, int tolerance = 2);
