// Pictures as the texture table stores them: 32-bit ARGB pixels in a power-of-two canvas, the picture at its top-left
// corner, exact opaque magenta keyed out to transparent black, and the device texture made from them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/texture.h"

struct cPixels {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<tColor> argb;  // row-major, width x height
};

struct cLoadedPicture {
    cTexture* texture = nullptr;
    unsigned width = 0;   // px of the texture as created
    unsigned height = 0;  // px of the texture as created
};

// Smallest power of two that is at least size (1 for 0).
unsigned roundUpToPowerOfTwo(unsigned size);

// The picture copied into a power-of-two canvas of transparent black with the colour key applied.
cPixels toTextureCanvas(const cPixels& picture);

// Platform side: decode a picture file into ARGB pixels; false when it cannot be read.
bool decodePictureFile(const std::string& path, cPixels& out);

// Decode, key and pad, and upload; false when the file cannot be read or the texture not made.
bool loadPicture(const std::string& path, cLoadedPicture& out);
