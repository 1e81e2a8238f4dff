// Pictures as the texture table stores them: 32-bit ARGB pixels, exact opaque magenta keyed out to transparent black,
// in a device texture whose coordinates span a power-of-two canvas with the picture at its top-left corner (the
// canvas's rest is transparent and takes no memory).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/texture.h"

struct cPixels {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<tColor> argb; // row-major, width x height
};

struct cLoadedPicture {
    cTexture* texture = nullptr;
    unsigned width = 0;    // px of the canvas the texture coordinates span (a power of two)
    unsigned height = 0;   // px of the canvas the texture coordinates span (a power of two)
    std::size_t bytes = 0; // held by the texture: the picture's own pixels
};

// Smallest power of two that is at least size (1 for 0).
unsigned roundUpToPowerOfTwo(unsigned size);

// Exact opaque magenta becomes transparent black.
void keyOutMagenta(cPixels& picture);

constexpr unsigned kMaxPictureSidePx = 4096; // twice our widest backdrop
constexpr std::size_t kPngHeaderBytes = 24;  // signature, then the IHDR chunk up to its width and height
// A picture of the largest size, stored uncompressed, with room to spare.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{kMaxPictureSidePx} * kMaxPictureSidePx * 4 + (16u << 20);

// True when the first kPngHeaderBytes of a file are a PNG signature and an IHDR of 1 to kMaxPictureSidePx px a side,
// so that only PNG pictures of a size worth decoding reach the decoder.
bool isSanePngHeader(const unsigned char* header);
// True when every chunk after the signature lies wholly inside the file, up to and including IEND: the decoder
// loops without end on a chunk that claims bytes past the end.
bool hasWholePngChunks(const unsigned char* bytes, std::size_t size);

// Platform side: decode a PNG file (and nothing else) into ARGB pixels; false when it cannot be read.
bool decodePictureFile(const std::string& path, cPixels& out);

// Decode, key and upload on its canvas; false when the file cannot be read or the texture not made.
// Names a picture that cannot be read, once, on stderr; whoever asked for it draws the blank stand-in.
void reportUnreadablePicture(const std::string& path);
bool loadPicture(const std::string& path, cLoadedPicture& out);
