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

void finishTextureCanvas(cPixels& canvas, unsigned pictureWidth, unsigned pictureHeight)
{
    const auto rowStart = [&canvas](unsigned row) {
        return canvas.argb.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * canvas.width);
    };
    const auto width = static_cast<std::ptrdiff_t>(pictureWidth);
    for (unsigned row = 0; row < pictureHeight; ++row) {
        const auto picture = rowStart(row);
        std::replace(picture, picture + width, colorMagenta, tColor{0});
        std::fill(picture + width, rowStart(row + 1), tColor{0});
    }
    std::fill(rowStart(pictureHeight), canvas.argb.end(), tColor{0});
}

void reportUnreadablePicture(const std::string& path)
{
    std::fprintf(stderr, "Picture \"%s\" cannot be read; it is drawn blank\n", path.c_str());
}

bool loadPicture(const std::string& path, cLoadedPicture& out)
{
    cPixels canvas;
    unsigned pictureWidth = 0, pictureHeight = 0;
    if (!decodePictureOnCanvas(path, canvas, pictureWidth, pictureHeight)) {
        reportUnreadablePicture(path);
        return false;
    }
    finishTextureCanvas(canvas, pictureWidth, pictureHeight);
    cTexture* texture =
        createTexture(static_cast<int>(canvas.width), static_cast<int>(canvas.height), canvas.argb.data());
    if (!texture) return false;
    out.texture = texture;
    out.width = canvas.width;
    out.height = canvas.height;
    return true;
}
