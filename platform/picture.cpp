// PNG header checks, colour keying and power-of-two padding of decoded pictures.
#include "platform/picture.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

unsigned roundUpToPowerOfTwo(unsigned size)
{
    unsigned power = 1;
    while (power < size) power <<= 1;
    return power;
}

bool isSanePngHeader(const unsigned char* header)
{
    static const unsigned char kSignatureAndIhdr[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (!std::equal(std::begin(kSignatureAndIhdr), std::end(kSignatureAndIhdr), header)) return false;
    const auto bigEndian32 = [header](std::size_t at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    const std::uint32_t width = bigEndian32(16);
    const std::uint32_t height = bigEndian32(20);
    return width >= 1 && width <= kMaxPictureSidePx && height >= 1 && height <= kMaxPictureSidePx;
}

cPixels toTextureCanvas(const cPixels& picture)
{
    cPixels canvas;
    canvas.width = roundUpToPowerOfTwo(picture.width);
    canvas.height = roundUpToPowerOfTwo(picture.height);
    canvas.argb.assign(static_cast<std::size_t>(canvas.width) * canvas.height, 0u);
    for (unsigned row = 0; row < picture.height; ++row) {
        for (unsigned column = 0; column < picture.width; ++column) {
            const std::uint32_t pixel = picture.argb[static_cast<std::size_t>(row) * picture.width + column];
            canvas.argb[static_cast<std::size_t>(row) * canvas.width + column] = pixel == colorMagenta ? 0u : pixel;
        }
    }
    return canvas;
}

void reportUnreadablePicture(const std::string& path)
{
    std::fprintf(stderr, "Picture \"%s\" cannot be read; it is drawn blank\n", path.c_str());
}

bool loadPicture(const std::string& path, cLoadedPicture& out)
{
    cPixels picture;
    if (!decodePictureFile(path, picture)) {
        reportUnreadablePicture(path);
        return false;
    }
    const cPixels canvas = toTextureCanvas(picture);
    cTexture* texture =
        createTexture(static_cast<int>(canvas.width), static_cast<int>(canvas.height), canvas.argb.data());
    if (!texture) return false;
    out.texture = texture;
    out.width = canvas.width;
    out.height = canvas.height;
    return true;
}
