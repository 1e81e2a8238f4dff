// Power-of-two canvases, the magenta colour key, PNG header checks and asset names.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/asset_path.h"
#include "platform/picture.h"

namespace {

TEST(Picture, RoundsSizesUpToPowersOfTwo)
{
    const struct {
        unsigned size;
        unsigned expected;
        // clang-format off
    } kCases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {64, 64}, {65, 128}, {150, 256}, {800, 1024}};
    for (const auto& sizeCase : kCases) EXPECT_EQ(roundUpToPowerOfTwo(sizeCase.size), sizeCase.expected);
}

// Outside the picture the canvas may hold anything (a reused one, the last picture): all of it becomes transparent black.
TEST(Picture, CanvasKeysExactMagentaAndPadsWithTransparentBlack) {
    constexpr std::uint32_t kLeftOver = 0xFFABCDEF;
    cPixels canvas;
    canvas.width = 4;
    canvas.height = 4;
    canvas.argb = {0xFFFF00FF, 0xFFFE00FF, 0xFF123456, kLeftOver, 0x80FF00FF, 0xFFFF00FF, 0xFFFFFFFF, kLeftOver,
                   kLeftOver,  kLeftOver,  kLeftOver,  kLeftOver, kLeftOver,  kLeftOver,  kLeftOver,  kLeftOver};
    finishTextureCanvas(canvas, 3, 2);
    std::vector<std::uint32_t> expected(16, 0x00000000);
    expected[1] = 0xFFFE00FF;
    expected[2] = 0xFF123456;
    expected[4] = 0x80FF00FF;
    expected[6] = 0xFFFFFFFF;
    EXPECT_EQ(canvas.argb, expected);
}

// Colours come out of a palette as they are; the index tRNS makes transparent keeps its colour at alpha 0, and
// magenta is keyed only on the texture's canvas, which pads with transparent black.
TEST(Picture, PalettePicturesDecodeToTheirColoursOnTheirOwnAndOnACanvas) {
    const std::string path = "tests/fixtures/textures/palette.png";
    cPixels picture;
    ASSERT_TRUE(decodePictureFile(path, picture));
    ASSERT_EQ(picture.width, 3u);
    ASSERT_EQ(picture.height, 2u);
    const std::vector<std::uint32_t> decoded = {0xFFFF00FF, 0xFF123456, 0xFFFFFFFF,
                                                0x000A141E, 0xFFFFFFFF, 0xFF123456};
    EXPECT_EQ(picture.argb, decoded);

    cPixels canvas;
    canvas.argb.assign(64, 0xFFABCDEF); // left over from a bigger picture
    unsigned width = 0, height = 0;
    ASSERT_TRUE(decodePictureOnCanvas(path, canvas, width, height));
    finishTextureCanvas(canvas, width, height);
    EXPECT_EQ(width, 3u);
    EXPECT_EQ(height, 2u);
    ASSERT_EQ(canvas.width, 4u);
    ASSERT_EQ(canvas.height, 2u);
    const std::vector<std::uint32_t> keyed = {0x00000000, 0xFF123456, 0xFFFFFFFF, 0x00000000,
                                              0x000A141E, 0xFFFFFFFF, 0xFF123456, 0x00000000};
    EXPECT_EQ(canvas.argb, keyed);
}

TEST(AssetPath, PrintableNamesEscapeEveryControlCharacter) {
    EXPECT_EQ(printableName("Title.mp3"), "Title.mp3");
    EXPECT_EQ(printableName("\x1b]0;owned\x07x.mp3"), "\\x1B]0;owned\\x07x.mp3");
    EXPECT_EQ(printableName(std::string("a\0b\n\x7f\xC4", 6)), "a\\x00b\\x0A\\x7F\xC4");
}

// A PNG signature and IHDR, then the width and height the header declares.
std::vector<unsigned char> pngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<unsigned char> header = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const std::uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<unsigned char>(side >> shift));
    }
    return header;
}

TEST(Picture, OnlyPngHeadersOfASaneSizeAreDecoded) {
    const struct {
        const char* what;
        std::vector<unsigned char> header;
        bool sane;
    } kCases[] = {
        {"256 x 128", pngHeader(256, 128), true},
        {"the largest side", pngHeader(kMaxPictureSidePx, 1), true},
        {"no width", pngHeader(0, 16), false},
        {"one px too tall", pngHeader(16, kMaxPictureSidePx + 1), false},
        {"a billion px wide", pngHeader(1000000000, 1), false},
        {"an SVG", {'<', 's', 'v', 'g', ' ', 'w', 'i', 'd', 't', 'h', '=', '"', '4', '"', ' ', 'h',
                    'e', 'i', 'g', 'h', 't', '=', '"', '4'}, false},
    };
    // clang-format on
    for (const auto& headerCase : kCases) {
        ASSERT_EQ(headerCase.header.size(), kPngHeaderBytes) << headerCase.what;
        EXPECT_EQ(isSanePngHeader(headerCase.header.data()), headerCase.sane) << headerCase.what;
    }
}

TEST(AssetPath, RefusesNamesThatLeaveTheirFolder)
{
    const struct {
        const char* name;
        bool safe;
        // clang-format off
    } kCases[] = {
        {"tiles.png", true},         {"sub/tiles.png", true},   {"..hidden.png", true},
        {"../secret.png", false},    {"a/../../b.png", false},  {"..\\b.png", false},
        {"/etc/passwd", false},      {"\\root.png", false},     {"", false},
        {"a/..", false},             {"my..song.mp3", true},    {"a/..b/c.png", true},
        {"tab\tname.png", false},    {"\x1b[2J.mp3", false},     {"del\x7f.png", false},
    };
    // clang-format on
    for (const auto& nameCase : kCases) EXPECT_EQ(isSafeAssetName(nameCase.name), nameCase.safe) << nameCase.name;
    // The name the file system sees ends at a NUL, so the name checked would not be the file opened.
    EXPECT_FALSE(isSafeAssetName(std::string("tiles_practice.png\0junk", 23)));
    EXPECT_FALSE(isSafeAssetName(std::string("\0practice.mp3", 13)));
}

TEST(AssetPath, LowerCasesAsciiOnly)
{
    std::string path = "Assets/Textures/TILES\xC4.PNG";
    lowerCaseAscii(path);
    EXPECT_EQ(path, "assets/textures/tiles\xC4.png");
}

} // namespace
