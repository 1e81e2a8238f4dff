// A pre-transformed screen-space vertex: position in pixels, ARGB colour, texture coordinates.
#pragma once

#include "platform/colors.h"

struct cVertex {
    float x = 0.0f;
    float y = 0.0f;
    tColor colour = colorWhite;
    float u = 0.0f;
    float v = 0.0f;
};
