// PNG header checks, colour keying and the power-of-two canvases decoded pictures are laid on.
#include "platform/picture.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

// Doubles from 1 until size is reached, so 600 gives 1024 and 512 stays 512.
unsigned roundUpToPowerOfTwo(unsigned size)
{
    unsigned power = 1;
    while (power < size) power <<= 1;
    return power;
}

bool isSanePngHeader(const unsigned char* header)
{
    // The IHDR length (13) and type are matched along with the signature, which fixes the width at
    // byte 16 and the height at byte 20.
    static const unsigned char kSignatureAndIhdr[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (!std::equal(std::begin(kSignatureAndIhdr), std::end(kSignatureAndIhdr), header)) return false;
    // PNG stores integers most significant byte first; each byte is widened before shifting so
    // that the top one cannot land in a sign bit.
    const auto bigEndian32 = [header](std::size_t at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    const std::uint32_t width = bigEndian32(16);
    const std::uint32_t height = bigEndian32(20);
    return width >= 1 && width <= kMaxPictureSidePx && height >= 1 && height <= kMaxPictureSidePx;
}

// Walks from chunk to chunk by their stated lengths, without checking CRCs; size must cover at
// least the signature.
bool hasWholePngChunks(const unsigned char* bytes, std::size_t size)
{
    constexpr std::size_t kSignatureBytes = 8, kChunkFrameBytes = 12; // length, type, and CRC after the data
    for (std::size_t at = kSignatureBytes; size - at >= kChunkFrameBytes;) {
        const std::size_t length = (std::size_t{bytes[at]} << 24) | (std::size_t{bytes[at + 1]} << 16) |
                                   (std::size_t{bytes[at + 2]} << 8) | std::size_t{bytes[at + 3]};
        // Compared by subtraction, which the loop condition keeps from wrapping, rather than by
        // adding a length taken from the file to at.
        if (length > size - at - kChunkFrameBytes) return false;
        if (std::equal(bytes + at + 4, bytes + at + 8, "IEND")) return true;
        // An IHDR with 13 data bytes at 8 moves on to 33.
        at += kChunkFrameBytes + length;
    }
    return false;
}

void keyOutMagenta(cPixels& picture)
{
    // Near shades and translucent magenta do not match and stay visible.
    std::replace(picture.argb.begin(), picture.argb.end(), colorMagenta, tColor{0});
}

void reportUnreadablePicture(const std::string& path)
{
    std::fprintf(stderr, "Picture \"%s\" cannot be read; it is drawn blank\n", path.c_str());
}

// On failure out is left untouched; only a failed decode is reported here, not a failed texture.
bool loadPicture(const std::string& path, cLoadedPicture& out)
{
    cPixels picture;
    if (!decodePictureFile(path, picture)) {
        reportUnreadablePicture(path);
        return false;
    }
    // Keying has to come before the upload, which takes these pixels.
    keyOutMagenta(picture);
    const unsigned canvasWidth = roundUpToPowerOfTwo(picture.width), canvasHeight = roundUpToPowerOfTwo(picture.height);
    cTexture* texture =
        createCanvasTexture(static_cast<int>(canvasWidth), static_cast<int>(canvasHeight),
                            static_cast<int>(picture.width), static_cast<int>(picture.height), picture.argb.data());
    if (!texture) return false;
    out.texture = texture;
    out.width = canvasWidth;
    out.height = canvasHeight;
    // Counts the picture, not its canvas: 800 x 600 is 1,920,000 bytes although the canvas spans
    // 1024 x 1024.
    out.bytes = picture.argb.size() * sizeof(tColor);
    return true;
}
