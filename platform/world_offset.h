// The camera: scroll position of the level view in pixels, subtracted by world-space drawables.
#pragma once

#include <cstdint>

struct cWorldOffset {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

extern cWorldOffset* gWorldOffset; // published by cGraphics::init
