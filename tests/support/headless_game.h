// Test fixture that starts the whole game headless: dummy video with the software renderer,
// dummy audio, the virtual clock, a fixed random seed and scripted input. Every frame it runs
// is exactly one game frame. Frames go to the null drawing backend unless a test asks for real
// drawing, which it must before it reads the picture back.
#pragma once

#include "platform/colors.h"
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include <vector>

constexpr unsigned kTestSeed = 12345;

class HeadlessGame : public ::testing::Test {
protected:
    cInputScript input; // scripted keyboard and mouse; frame 1 is the first frame run

    void SetUp() override;
    void TearDown() override;

    // Adds input script commands (the simulation runner's format); fails the test on a bad line.
    void script(const char* text);
    // Runs n frames, advancing the virtual clock a little more than 1/60 s before each.
    void runFrames(int n);
    // Rasterises the frames from now on, so that pixelAt has a picture to read.
    void drawForReal();
    // The current 800 x 600 picture.
    tColor pixelAt(int x, int y);

private:
    std::vector<tColor> picture;
};

// Headless drivers and the virtual clock without starting the game (for tests of single parts).
void useHeadlessTestEnvironment();
