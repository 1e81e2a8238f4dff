// Level file parsing: the reads the format is made of, records spread over lines, and refused files.
#include "level/level_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kHeader = "Glimmerdash level\n"
                            "test fixture\n"
                            "Tileset:\n"
                            "tiles_test.png\n"
                            "Backdrop 1:\n"
                            "back_one.png\n"
                            "Backdrop 2:\n"
                            "back_two.png\n"
                            "Backdrop 3:\n"
                            "back_three.png\n"
                            "Music:\n"
                            "tune.mp3\n"
                            "Size:\n";

std::string levelText(const std::string& size, const std::string& tiles)
{
    return kHeader + size + "\nPlayer start:\n64 96\nExit point:\n128 160\nTiles:\n" + tiles;
}

const std::string kTwoByTwoTiles = "T 1 F , F 64 F ,\n"
                                   "T 70 T , F 5 T ,\n";

TEST(LevelFile, ReadsNamesSizePointsAndTilesRowByRow)
{
    cLevelFileError error;
    auto level = parseLevelFile(levelText("2 2", kTwoByTwoTiles), error);
    ASSERT_TRUE(level) << error.line << ": " << error.reason;
    EXPECT_EQ(level->tileset, "tiles_test.png");
    EXPECT_EQ(level->backdrops[0], "back_one.png");
    EXPECT_EQ(level->backdrops[1], "back_two.png");
    EXPECT_EQ(level->backdrops[2], "back_three.png");
    EXPECT_EQ(level->music, "tune.mp3");
    EXPECT_EQ(level->columns, 2);
    EXPECT_EQ(level->rows, 2);
    EXPECT_EQ(level->playerStartX, 64);
    EXPECT_EQ(level->playerStartY, 96);
    EXPECT_EQ(level->exitX, 128);
    EXPECT_EQ(level->exitY, 160);

    struct Expected { int column, row; bool solid; int index; bool front; };
    const Expected expected[] = {
        {0, 0, true, 1, false},
        {1, 0, false, 64, false},
        {0, 1, true, 70, true},
        {1, 1, false, 5, true},
    };
    for (const Expected& e : expected) {
        const cLevelTileRecord& tile = level->tileAt(e.column, e.row);
        EXPECT_EQ(tile.solid, e.solid) << e.column << "," << e.row;
        EXPECT_EQ(tile.tileIndex, e.index) << e.column << "," << e.row;
        EXPECT_EQ(tile.foreground, e.front) << e.column << "," << e.row;
    }
}

TEST(LevelFile, RecordsMayBeSpreadOverAnyLines)
{
    cLevelFileError error;
    auto perRow = parseLevelFile(levelText("2 2", kTwoByTwoTiles), error);
    auto oneLine = parseLevelFile(levelText("2 2", "T1F,F64F,T70T,F5T,"), error);
    auto scattered = parseLevelFile(levelText("2 2", "T\n1\nF\n,\n\tF 64\n F\n ,T 70 T , F\n5\nT\n,"), error);
    ASSERT_TRUE(perRow && oneLine && scattered);
    for (const auto* other : {&*oneLine, &*scattered}) {
        for (size_t i = 0; i < perRow->tiles.size(); ++i) {
            EXPECT_EQ(other->tiles[i].solid, perRow->tiles[i].solid) << i;
            EXPECT_EQ(other->tiles[i].tileIndex, perRow->tiles[i].tileIndex) << i;
            EXPECT_EQ(other->tiles[i].foreground, perRow->tiles[i].foreground) << i;
        }
    }
}

TEST(LevelFile, WindowsLineEndingsReadLikeUnixOnes)
{
    std::string text = levelText("2 2", kTwoByTwoTiles);
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    cLevelFileError error;
    auto level = parseLevelFile(crlf, error);
    ASSERT_TRUE(level) << error.line << ": " << error.reason;
    EXPECT_EQ(level->tileset, "tiles_test.png");
    EXPECT_EQ(level->music, "tune.mp3");
}

TEST(LevelFile, SizesFromOneTileToTheWholeGrid)
{
    cLevelFileError error;
    ASSERT_TRUE(parseLevelFile(levelText("1 1", "F 64 F ,"), error));

    std::string row;
    for (int c = 0; c < kLevelMaxSideTiles; ++c) row += "F 64 F ,";
    std::string tiles;
    for (int r = 0; r < kLevelMaxSideTiles; ++r) tiles += row + "\n";
    auto largest = parseLevelFile(levelText("500 500", tiles), error);
    ASSERT_TRUE(largest) << error.line << ": " << error.reason;
    EXPECT_EQ(largest->tiles.size(), 250000u);
}

TEST(LevelFile, AHeaderLineOfThirtyOneCharactersIsRead)
{
    std::string text = levelText("1 1", "F 0 F ,");
    const std::string name31(31, 'a');
    text.replace(text.find("tiles_test.png"), 14, name31);
    cLevelFileError error;
    auto level = parseLevelFile(text, error);
    ASSERT_TRUE(level) << error.reason;
    EXPECT_EQ(level->tileset, name31);
}

TEST(LevelFile, MalformedFilesAreRefusedWithTheLineWhereReadingStopped)
{
    struct Case { const char* what; std::string text; int line; };
    std::string longName = levelText("1 1", "F 0 F ,");
    longName.replace(longName.find("tiles_test.png"), 14, std::string(32, 'a'));
    std::string longLabel = levelText("1 1", "F 0 F ,");
    longLabel.replace(longLabel.find("Player start:"), 13, "P" + std::string(32, 'x'));
    std::string tilesetOutside = levelText("1 1", "F 0 F ,");
    tilesetOutside.replace(tilesetOutside.find("tiles_test.png"), 14, "../../etc/x.png");
    std::string musicAbsolute = levelText("1 1", "F 0 F ,");
    musicAbsolute.replace(musicAbsolute.find("tune.mp3"), 8, "/tmp/tune.mp3");
    const Case cases[] = {
        {"empty file", "", 1},
        {"tileset outside its folder", tilesetOutside, 4},
        {"absolute music path", musicAbsolute, 12},
        {"header cut short", kHeader.substr(0, 40), 4},
        {"header line of 32 characters", longName, 4},
        {"label line too long", longLabel, 15},
        {"size not numeric", levelText("two 2", "F 0 F ,"), 14},
        {"size missing a number", kHeader + "2\n", 15},
        {"no columns", levelText("0 1", "F 0 F ,"), 14},
        {"too many columns", levelText("501 1", "F 0 F ,"), 14},
        {"no rows", levelText("1 0", "F 0 F ,"), 14},
        {"too many rows", levelText("1 501", "F 0 F ,"), 14},
        {"huge size", levelText("99999999999 1", "F 0 F ,"), 14},
        {"player start missing", kHeader + "1 1\nPlayer start:\n64\nExit:\n", 17},
        {"fewer records than tiles", levelText("2 2", "T 1 F , F 64 F ,\nT 70 T ,"), 21},
        {"record without its separator", levelText("1 1", "T 1 F"), 20},
        {"negative tile index", levelText("1 1", "T -1 F ,"), 20},
        {"tile index beyond an int", levelText("1 1", "T 4294967295 F ,"), 20},
        {"tile index not a number", levelText("1 1", "T x F ,"), 20},
    };
    for (const Case& c : cases) {
        cLevelFileError error;
        EXPECT_FALSE(parseLevelFile(c.text, error)) << c.what;
        EXPECT_EQ(error.line, c.line) << c.what << ": " << error.reason;
        EXPECT_FALSE(error.reason.empty()) << c.what;
    }
}

TEST(LevelFile, OnlyBareNamesAreAccepted)
{
    struct Case { const char* name; bool safe; };
    const Case cases[] = {
        {"tiles_meadow.png", true},   {"Seriffic Grunge.ttf", true}, {"", true},
        {"../secret.png", false},     {"..", false},                 {"a..b.png", false},
        {"/etc/passwd", false},       {"sub/dir.png", false},        {"sub\\dir.png", false},
        {"\\\\server\\x.png", false}, {"C:x.png", false},            {"c:\\x.png", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isBareAssetName(c.name), c.safe) << c.name;
}

} // namespace
