// Power-of-two canvases and the magenta colour key.
#include <gtest/gtest.h>

#include "platform/asset_path.h"
#include "platform/picture.h"

namespace {

TEST(Picture, RoundsSizesUpToPowersOfTwo) {
    const struct {
        unsigned size;
        unsigned expected;
    } kCases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {64, 64}, {65, 128}, {150, 256}, {800, 1024}};
    for (const auto& sizeCase : kCases) EXPECT_EQ(roundUpToPowerOfTwo(sizeCase.size), sizeCase.expected);
}

TEST(Picture, CanvasKeysExactMagentaAndPadsWithTransparentBlack) {
    cPixels picture;
    picture.width = 3;
    picture.height = 2;
    picture.argb = {0xFFFF00FF, 0xFFFE00FF, 0xFF123456, 0x80FF00FF, 0xFFFF00FF, 0xFFFFFFFF};
    const cPixels canvas = toTextureCanvas(picture);
    ASSERT_EQ(canvas.width, 4u);
    ASSERT_EQ(canvas.height, 2u);
    const std::vector<std::uint32_t> expected = {0x00000000, 0xFFFE00FF, 0xFF123456, 0x00000000,
                                                 0x80FF00FF, 0x00000000, 0xFFFFFFFF, 0x00000000};
    EXPECT_EQ(canvas.argb, expected);
}

TEST(AssetPath, RefusesNamesThatLeaveTheirFolder) {
    const struct {
        const char* name;
        bool safe;
    } kCases[] = {
        {"tiles.png", true},         {"sub/tiles.png", true},   {"..hidden.png", true},
        {"../secret.png", false},    {"a/../../b.png", false},  {"..\\b.png", false},
        {"/etc/passwd", false},      {"\\root.png", false},     {"", false},
        {"a/..", false},
    };
    for (const auto& nameCase : kCases) EXPECT_EQ(isSafeAssetName(nameCase.name), nameCase.safe) << nameCase.name;
}

TEST(AssetPath, LowerCasesAsciiOnly) {
    std::string path = "Assets/Textures/TILES\xC4.PNG";
    lowerCaseAscii(path);
    EXPECT_EQ(path, "assets/textures/tiles\xC4.png");
}

}  // namespace
