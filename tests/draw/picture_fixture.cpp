/*
 * Turns ARGB pixels into PNG files without an image library or compression. writePng builds the
 * whole file in memory: scanlines reorders the pixels, storedZlib wraps them in a valid but
 * uncompressed stream, and putChunk adds each part's length and checksum. The fixture writes its
 * file on construction and removes it on destruction.
 */
#include "tests/draw/picture_fixture.h"

#include <array>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// Relative to the working directory. The file name is appended directly, so the closing slash is
// needed.
const char kTextureFolder[] = "assets/textures/";
constexpr unsigned kStoredBlockMax = 65535; // bytes of one uncompressed deflate block

std::uint32_t crc32(const std::vector<std::uint8_t>& bytes, std::size_t from)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied only when that bit is set.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t adler32(const std::vector<std::uint8_t>& bytes)
{
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : bytes) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putChunk(std::vector<std::uint8_t>& file, const char type[5], const std::vector<std::uint8_t>& data)
{
    putBigEndian(file, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so it starts here.
    const std::size_t typeStart = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    const std::uint32_t crc = crc32(file, typeStart);
    putBigEndian(file, crc);
}

std::vector<std::uint8_t> scanlines(unsigned width, unsigned height, const std::vector<std::uint32_t>& argb)
{
    std::vector<std::uint8_t> raw;
    for (unsigned y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        for (unsigned x = 0; x < width; ++x) {
            const std::uint32_t pixel = argb[y * width + x];
            // 0x80FF0000 becomes FF 00 00 80: alpha moves from first to last.
            raw.insert(raw.end(), {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                   static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)});
        }
    }
    return raw;
}

std::vector<std::uint8_t> storedZlib(const std::vector<std::uint8_t>& raw)
{
    std::vector<std::uint8_t> out = {0x78, 0x01};
    std::size_t offset = 0;
    // Runs at least once, so empty input still gets a final block. A 150 x 150 picture has 90150
    // bytes: one block of 65535 and a last one of 24615.
    do {
        const std::size_t length = std::min<std::size_t>(kStoredBlockMax, raw.size() - offset);
        const bool last = offset + length == raw.size();
        out.push_back(last ? 1 : 0);
        // Block lengths go low byte first, unlike PNG's own numbers, followed by their complement.
        out.insert(out.end(), {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                               static_cast<std::uint8_t>(~length), static_cast<std::uint8_t>(~length >> 8)});
        out.insert(out.end(), raw.begin() + static_cast<long>(offset),
                   raw.begin() + static_cast<long>(offset + length));
        offset += length;
    } while (offset < raw.size());
    putBigEndian(out, adler32(raw));
    return out;
}

} // namespace

// argb must hold at least width * height pixels, as the count is not checked.
bool writePng(const std::string& path, unsigned width, unsigned height, const std::vector<std::uint32_t>& argb)
{
    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter, not interlaced
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", storedZlib(scanlines(width, height, argb)));
    putChunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

// path is built from fileName, so fileName must stay declared first in the class.
cPictureFixture::cPictureFixture(const std::string& stem, unsigned width, unsigned height,
                                 const std::vector<std::uint32_t>& argb)
    : fileName("test_" + stem + "_" + std::to_string(::getpid()) + ".png"),
      path(kTextureFolder + fileName)
{
    std::filesystem::create_directories(kTextureFolder);
    writePng(path, width, height, argb);
}

// Only the picture goes; the folder stays.
cPictureFixture::~cPictureFixture() { std::filesystem::remove(path); }
