// Power-of-two canvas sizes, palette decoding, the magenta colour key, PNG header checks and asset names.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/whole_file.h"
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

TEST(Picture, OnlyExactOpaqueMagentaIsKeyedOut) {
    cPixels picture;
    picture.width = 3;
    picture.height = 2;
    picture.argb = {0xFFFF00FF, 0xFFFE00FF, 0xFF123456, 0x80FF00FF, 0xFFFF00FF, 0xFFFFFFFF};
    keyOutMagenta(picture);
    const std::vector<std::uint32_t> expected = {0x00000000, 0xFFFE00FF, 0xFF123456,
                                                 0x80FF00FF, 0x00000000, 0xFFFFFFFF};
    EXPECT_EQ(picture.argb, expected);
}

// Colours come out of a palette as they are, and the index tRNS makes transparent keeps its colour at alpha 0.
TEST(Picture, PalettePicturesDecodeToTheirColours) {
    cPixels picture;
    ASSERT_TRUE(decodePictureFile("tests/fixtures/textures/palette.png", picture));
    ASSERT_EQ(picture.width, 3u);
    ASSERT_EQ(picture.height, 2u);
    const std::vector<std::uint32_t> decoded = {0xFFFF00FF, 0xFF123456, 0xFFFFFFFF,
                                                0x000A141E, 0xFFFFFFFF, 0xFF123456};
    EXPECT_EQ(picture.argb, decoded);
}

// Control characters and every byte that is not part of valid UTF-8 are escaped; valid UTF-8 is kept.
TEST(AssetPath, PrintableNamesEscapeControlCharactersAndInvalidUtf8) {
    const struct {
        std::string name;
        std::string printed;
    } kCases[] = {
        {"Title.mp3", "Title.mp3"},
        {"\x1b]0;owned\x07x.mp3", "\\x1B]0;owned\\x07x.mp3"},
        {std::string("a\0b\n\x7f", 5), "a\\x00b\\x0A\\x7F"},
        {"B\xC3\xBCro \xE2\x82\xAC \xF0\x9F\x8E\xB5.png", "B\xC3\xBCro \xE2\x82\xAC \xF0\x9F\x8E\xB5.png"},
        {"lone \xC4.png", "lone \\xC4.png"},
        {"cut \xE2\x82.png", "cut \\xE2\\x82.png"},
        {"stray \x80\xBF", "stray \\x80\\xBF"},
        {"overlong \xC0\xAF", "overlong \\xC0\\xAF"},
        {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
        {"past U+10FFFF \xF4\x90\x80\x80", "past U+10FFFF \\xF4\\x90\\x80\\x80"},
        {"\xFF\xFE", "\\xFF\\xFE"},
        {"C1 \xC2\x9B" "2J \xC2\xA0", "C1 \\xC2\\x9B" "2J \xC2\xA0"},
    };
    for (const auto& c : kCases) EXPECT_EQ(printableName(c.name), c.printed) << c.printed;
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

// One rule for every name a level or the code gives a loader: a bare file name inside its asset folder.
TEST(AssetPath, OnlyBareNamesInsideTheirFolderAreAccepted)
{
    const struct {
        const char* name;
        bool bare;
        // clang-format off
    } kCases[] = {
        {"tiles_meadow.png", true},   {"Seriffic Grunge.ttf", true}, {"..hidden.png", true},
        {"my..song.mp3", true},       {"", false},                   {".", false},
        {"..", false},                {"../secret.png", false},      {"sub/tiles.png", false},
        {"sub\\dir.png", false},      {"/etc/passwd", false},        {"\\\\server\\x.png", false},
        {"C:x.png", false},           {"c:\\x.png", false},          {"a/..", false},
        {"tab\tname.png", false},     {"\x1b[2J.mp3", false},        {"del\x7f.png", false},
    };
    // clang-format on
    for (const auto& nameCase : kCases) EXPECT_EQ(isBareAssetName(nameCase.name), nameCase.bare) << nameCase.name;
    // The name the file system sees ends at a NUL, so the name checked would not be the file opened.
    EXPECT_FALSE(isBareAssetName(std::string("tiles_practice.png\0junk", 23)));
    EXPECT_FALSE(isBareAssetName(std::string("\0practice.mp3", 13)));
}

TEST(AssetPath, LowerCasesAsciiOnly)
{
    std::string path = "Assets/Textures/TILES\xC4.PNG";
    lowerCaseAscii(path);
    EXPECT_EQ(path, "assets/textures/tiles\xC4.png");
}

} // namespace

// A chunk that claims bytes past the end made the decoder spin for ever; such files stop before it.
TEST(Picture, OnlyFilesWhoseChunksAllFitReachTheDecoder)
{
    std::string whole, problem;
    ASSERT_TRUE(readWholeFile("tests/fuzz/corpus/picture_load/chunk_past_the_end.png", 1 << 20, whole, problem));
    const auto* bytes = reinterpret_cast<const unsigned char*>(whole.data());
    EXPECT_FALSE(hasWholePngChunks(bytes, whole.size())) << "its tRNS chunk runs past the end";
    std::string real;
    ASSERT_TRUE(readWholeFile("assets/textures/blue_back.png", kMaxPictureFileBytes, real, problem));
    const auto* realBytes = reinterpret_cast<const unsigned char*>(real.data());
    EXPECT_TRUE(hasWholePngChunks(realBytes, real.size()));
    EXPECT_FALSE(hasWholePngChunks(realBytes, real.size() - 1)) << "cut inside IEND";
    EXPECT_FALSE(hasWholePngChunks(realBytes, 8)) << "a signature alone";
}
