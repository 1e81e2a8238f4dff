// The headless game started in a scratch working directory whose assets/textures/ holds the fixture pictures
// (and assets/fonts/ the game's fonts), with helpers to draw on a white frame and read the picture back.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/dest_rect.h"
#include "tests/support/headless_game.h"

class ServicesTest : public HeadlessGame {
protected:
    void SetUp() override;
    void TearDown() override;

    void clearToWhite();
    // Reads the picture once; at() then answers from that reading.
    void readBack();
    tColor at(int x, int y) const;
    // Bounding box of the pixels inside area that are not white; false when there are none.
    bool inkBounds(const destRect& area, destRect& bounds);

    std::vector<tColor> picture;
    int pictureWidth = 0;
    int pictureHeight = 0;
    std::filesystem::path scratch;
    std::filesystem::path home;
};
