// The shipped content fits the code: every file the game names exists under exactly that name, every sheet holds
// the frames the game cuts from it, and every sound decodes. Runs from the repository root.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "level/level_file.h"
#include "level/tile_map.h"
#include "platform/asset_path.h"
#include "platform/picture.h"
#include "platform/sound.h"
#include "platform/window.h"

namespace fs = std::filesystem;

namespace {

const char* const kSourceFolders[] = {"app", "platform", "draw", "game", "level", "entities"};
constexpr const char* kTextureFolder = "assets/textures/";
constexpr const char* kAudioFolder = "assets/audio/";
constexpr const char* kLevelFolder = "assets/levels/";

// Where the game looks for each kind of file, and whether it lower-cases the name first.
struct cAssetKind {
    const char* extension;
    const char* folder;
    bool lowerCased;
};

// clang-format off
constexpr cAssetKind kAssetKinds[] = {
    {".png", kTextureFolder, true},
    {".wav", kAudioFolder, false},
    {".mp3", kAudioFolder, false},
    {".ttf", "assets/fonts/", false},
    {".qmtl", kLevelFolder, true},
};
// clang-format on

// Lines of a level file (counted from 1) naming its tileset, three backdrops and music.
constexpr int kTilesetLine = 4;
constexpr int kBackdropLines[] = {6, 8, 10};
constexpr int kMusicLine = 12;

// A row of equal frames side by side from (x, y), as the game cuts it; sizes in px of the picture file.
struct cSheetCut {
    const char* picture;
    unsigned x;
    unsigned y;
    unsigned frameWidth;
    unsigned frameHeight;
    unsigned frames;
};

// clang-format off
constexpr cSheetCut kSheetCuts[] = {
    {"grey_sprite_sheet.png", 0, 0, 48, 96, 4},  // idle
    {"grey_sprite_sheet.png", 0, 96, 48, 96, 8},  // run
    {"grey_sprite_sheet.png", 0, 192, 48, 96, 5},  // jump
    {"grey_die_sheet.png", 0, 0, 110, 96, 4},
    {"grey_die_sheet.png", 0, 96, 110, 96, 4},
    {"grey_die_sheet.png", 0, 192, 110, 96, 2},
    {"plane_sprite_sheet.png", 0, 0, 100, 60, 8},  // fly
    {"plane_sprite_sheet.png", 0, 60, 100, 60, 3},  // turn
    {"chalk_sprite_sheet.png", 0, 0, 100, 100, 1},
    {"tape_spider_sprite_sheet.png", 0, 0, 80, 700, 1},
    {"tape_spider_sprite_sheet.png", 80, 0, 80, 700, 3},
    {"tape_spider_sprite_sheet.png", 0, 700, 80, 700, 1},
    {"tape_spider_sprite_sheet.png", 80, 700, 80, 700, 3},
    {"pen_sprite_sheet.png", 0, 0, 48, 96, 1},  // stand
    {"pen_sprite_sheet.png", 0, 96, 48, 96, 4},  // walk
    {"pen_sprite_sheet.png", 0, 192, 48, 96, 3},  // turn
    {"pen_sprite_sheet.png", 0, 288, 48, 96, 7},  // hop
    {"pen_sprite_sheet.png", 0, 672, 48, 96, 6},  // bump A
    {"pen_sprite_sheet.png", 0, 768, 48, 96, 4},  // bump B
    {"pen_sprite_sheet.png", 0, 864, 48, 96, 5},  // bump C
    {"pen_sprite_sheet.png", 0, 960, 48, 96, 12},  // rest
    {"pen_sprite_sheet.png", 0, 1056, 48, 96, 10},  // get up
    {"collectible_sprite_sheet.png", 0, 0, 72, 72, 1},  // body idle
    {"collectible_sprite_sheet.png", 0, 72, 72, 72, 5},  // body collected
    {"collectible_sprite_sheet.png", 0, 144, 72, 72, 1},  // empty shell
    {"collectible_sprite_sheet.png", 0, 216, 36, 72, 1},  // eye idle
    {"collectible_sprite_sheet.png", 0, 288, 36, 72, 3},  // eye looking around
    {"collectible_sprite_sheet.png", 0, 360, 36, 72, 5},  // eye collected
    {"breakable_blocks.png", 0, 0, 32, 32, 1},
    {"fading_block.png", 0, 0, 32, 32, 6},
    {"button01.png", 0, 0, 150, 150, 1},  // three 150 x 50 states stacked
    {"button03.png", 0, 0, 50, 150, 1},  // three 50 x 50 states stacked
    {"hud.png", 0, 0, 1024, 213, 1},  // strip, life icon and gauge frame
    {"sample butt.png", 150, 200, 106, 30, 1},  // volume bar
};
// clang-format on

// Pictures the game cuts by fractions of the whole texture: they only hit the right pixels at this texture size
// (0: any size, as long as the picture fills its power-of-two texture).
struct cTextureSize {
    const char* picture;
    unsigned width;
    unsigned height;
};

constexpr unsigned kTilesetSidePx = kTilesetCells * kTileSizePx;

// clang-format off
constexpr cTextureSize kFractionCutTextures[] = {
    {"hud.png", 1024, 1024},
    {"sample butt.png", 256, 256},
    {"newer_cursor.png", 0, 0},  // left half the cursor, right half the refused mark
    {"power_cues.png", 128, 64},  // the shapes in 32 x 32 cells, and in 24 x 24 cells below them
};
// clang-format on

struct cPictureSize {
    unsigned width = 0;
    unsigned height = 0;
};

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Index just past the literal or comment that starts at `start` and ends with `close`; escapes skipped.
std::size_t pastQuoted(const std::string& source, std::size_t start, char close)
{
    std::size_t i = start + 1;
    while (i < source.size() && source[i] != close) i += source[i] == '\\' ? 2 : 1;
    return i + 1;
}

// The string literals of C++ source text; comments and character literals are not read as names.
std::vector<std::string> stringLiterals(const std::string& source)
{
    std::vector<std::string> literals;
    std::size_t i = 0;
    while (i < source.size()) {
        if (source.compare(i, 2, "//") == 0) {
            i = std::min(source.find('\n', i), source.size());
        } else if (source.compare(i, 2, "/*") == 0) {
            i = std::min(source.find("*/", i + 2), source.size()) + 2;
        } else if (source[i] == '\'') {
            i = pastQuoted(source, i, '\'');
        } else if (source[i] == '"') {
            const std::size_t end = pastQuoted(source, i, '"');
            literals.push_back(source.substr(i + 1, end - i - 2));
            i = end;
        } else {
            ++i;
        }
    }
    return literals;
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The on-disk path the game opens for a name in its code; empty when the literal names no file (a bare extension).
std::string diskPathOf(std::string name)
{
    if (name == kWindowIconName) return "assets/" + name; // the one file at the content folder's top
    for (const cAssetKind& kind : kAssetKinds) {
        if (!endsWith(name, kind.extension) || name.size() == std::string(kind.extension).size()) continue;
        if (name.find('/') != std::string::npos) return name; // already a path from the working directory
        if (kind.lowerCased) lowerCaseAscii(name);
        return kind.folder + name;
    }
    return {};
}

// Disk path -> where it was named, for every file the game's sources name.
std::map<std::string, std::string> filesNamedInSources()
{
    std::map<std::string, std::string> named;
    for (const char* folder : kSourceFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            for (const std::string& literal : stringLiterals(readFile(entry.path()))) {
                const std::string path = diskPathOf(literal);
                if (!path.empty()) named.emplace(path, "\"" + literal + "\" in " + entry.path().string());
            }
        }
    }
    return named;
}

// True only when the folder lists the file under exactly this name, whatever the file system does with case.
bool existsExactly(const fs::path& path)
{
    const fs::path folder = path.parent_path();
    if (!fs::is_directory(folder)) return false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() == path.filename()) return true;
    }
    return false;
}

std::vector<std::string> fileNames(const char* folder, std::initializer_list<const char*> extensions)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        for (const char* extension : extensions) {
            if (endsWith(name, extension)) names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        result.push_back(line);
    }
    return result;
}

std::string levelLine(const std::vector<std::string>& levelLines, int number)
{
    return number <= static_cast<int>(levelLines.size()) ? levelLines[static_cast<std::size_t>(number - 1)] : "";
}

std::string lowerCased(std::string text)
{
    lowerCaseAscii(text);
    return text;
}

// (line, disk path) of every file a level names; pictures are lower-cased as the texture manager does.
std::vector<std::pair<int, std::string>> filesNamedInLevel(const std::vector<std::string>& levelLines)
{
    std::vector<std::pair<int, std::string>> named = {
        {kTilesetLine, kTextureFolder + lowerCased(levelLine(levelLines, kTilesetLine))},
        {kMusicLine, kAudioFolder + levelLine(levelLines, kMusicLine)},
    };
    for (int line : kBackdropLines) named.emplace_back(line, kTextureFolder + lowerCased(levelLine(levelLines, line)));
    return named;
}

// Width and height from a PNG's IHDR chunk; zero when the file is no PNG.
cPictureSize pngSize(const std::string& path)
{
    constexpr std::size_t kHeaderBytes = 24;
    constexpr std::size_t kChunkTypeOffset = 12;
    constexpr std::size_t kWidthOffset = 16;
    constexpr std::size_t kHeightOffset = 20;
    constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, kHeaderBytes> header{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header.data()), kHeaderBytes)) return {};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header.begin()) ||
        std::string(reinterpret_cast<const char*>(&header[kChunkTypeOffset]), 4) != "IHDR") {
        return {};
    }
    auto bigEndian = [&header](std::size_t at) {
        return static_cast<unsigned>(header[at]) << 24 | static_cast<unsigned>(header[at + 1]) << 16 |
               static_cast<unsigned>(header[at + 2]) << 8 | static_cast<unsigned>(header[at + 3]);
    };
    return {bigEndian(kWidthOffset), bigEndian(kHeightOffset)};
}

void expectTextureSize(const std::string& picture, unsigned width, unsigned height)
{
    const cPictureSize size = pngSize(kTextureFolder + picture);
    if (width == 0) width = size.width;
    if (height == 0) height = size.height;
    EXPECT_EQ(roundUpToPowerOfTwo(size.width), width) << picture << " is " << size.width << " px wide";
    EXPECT_EQ(roundUpToPowerOfTwo(size.height), height) << picture << " is " << size.height << " px high";
}

class Content : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::is_directory(kLevelFolder)) << "tests run from the repository root"; }
};

TEST_F(Content, EveryFileNamedInTheCodeExistsUnderExactlyThatName)
{
    const std::map<std::string, std::string> named = filesNamedInSources();
    ASSERT_FALSE(named.empty());
    for (const auto& [path, where] : named) {
        EXPECT_TRUE(existsExactly(path)) << path << " is missing, named as " << where;
    }
}

TEST_F(Content, EveryFileNamedInALevelExistsAndTilesetsHoldTheirCells)
{
    const std::vector<std::string> levels = fileNames(kLevelFolder, {".qmtl"});
    ASSERT_FALSE(levels.empty());
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        const std::vector<std::string> levelLines = lines(readFile(kLevelFolder + level));
        for (const auto& [line, path] : filesNamedInLevel(levelLines)) {
            const std::string name = levelLine(levelLines, line);
            EXPECT_TRUE(isBareAssetName(name) && existsExactly(path))
                << "line " << line << " names \"" << name << "\", missing as " << path;
        }
        expectTextureSize(lowerCased(levelLine(levelLines, kTilesetLine)), kTilesetSidePx, kTilesetSidePx);
    }
}

TEST_F(Content, EverySheetHoldsTheFramesCutFromIt)
{
    for (const cSheetCut& cut : kSheetCuts) {
        const cPictureSize size = pngSize(std::string(kTextureFolder) + cut.picture);
        SCOPED_TRACE(std::string(cut.picture) + " is " + std::to_string(size.width) + " x " +
                     std::to_string(size.height) + " px, row at (" + std::to_string(cut.x) + ", " +
                     std::to_string(cut.y) + ")");
        EXPECT_GE(size.width, cut.x + cut.frameWidth * cut.frames);
        EXPECT_GE(size.height, cut.y + cut.frameHeight);
    }
    for (const cTextureSize& texture : kFractionCutTextures) {
        expectTextureSize(texture.picture, texture.width, texture.height);
    }
}

TEST_F(Content, EveryAudioFileDecodesThroughTheSoundSystem)
{
    useHeadlessDrivers();
    cSound sound;
    ASSERT_EQ(sound.init(), kResultOk);
    const std::vector<std::string> names = fileNames(kAudioFolder, {".wav", ".mp3"});
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_NE(sound.loadSound(name, true, false, kSoundModeHardware), 0u) << name << " does not decode";
        sound.releaseAll(); // one decoded track at a time
    }
    sound.shutdown();
}

} // namespace
