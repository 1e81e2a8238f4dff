// Level file parsing: the reads the format is made of, records spread over lines, and refused files.
#include "level/level_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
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

// The two points fit even the smallest level: one tile covers 32 by 32 pixels, and the exit at 24,
// 31 still lies inside it. Tests can therefore vary the size and tiles without being refused for a
// point.
std::string levelText(const std::string& size, const std::string& tiles)
{
    return kHeader + size + "\nPlayer start:\n8 16\nExit point:\n24 31\nTiles:\n" + tiles;
}

// A record is a solid flag, a tile index, a foreground flag and a closing comma, so "T 70 T ," is
// solid tile 70 in the foreground. The four records differ, so a reader that swapped columns and
// rows would be noticed.
const std::string kTwoByTwoTiles = "T 1 F , F 64 F ,\n"
                                   "T 70 T , F 5 T ,\n";

TEST(LevelFile, ReadsNamesSizePointsAndTilesRowByRow)
{
    cLevelFileError error;
    auto level = parseLevelFile(levelText("2 2", kTwoByTwoTiles), error);
    // Stops the test on a refusal, because the lines below dereference the result.
    ASSERT_TRUE(level) << error.line << ": " << error.reason;
    EXPECT_EQ(level->tileset, "tiles_test.png");
    EXPECT_EQ(level->backdrops[0], "back_one.png");
    EXPECT_EQ(level->backdrops[1], "back_two.png");
    EXPECT_EQ(level->backdrops[2], "back_three.png");
    EXPECT_EQ(level->music, "tune.mp3");
    EXPECT_EQ(level->columns, 2);
    EXPECT_EQ(level->rows, 2);
    EXPECT_EQ(level->playerStartX, 8);
    EXPECT_EQ(level->playerStartY, 16);
    EXPECT_EQ(level->exitX, 24);
    EXPECT_EQ(level->exitY, 31);

    struct Expected {
        int column, row;
        bool solid;
        int index;
        bool front;
    };
    // Columns come before rows: the third record opens the second line of text, which makes it
    // column 0, row 1.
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
    // No space is needed anywhere: a letter ends the number before it, so "T1F,F64F," gives tile 1
    // and then tile 64.
    auto oneLine = parseLevelFile(levelText("2 2", "T1F,F64F,T70T,F5T,"), error);
    // Tabs and line breaks may stand between any two parts of a record, but the digits of one
    // number stay together.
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
        // If the reader kept this carriage return, the tileset would come out as
        // "tiles_test.png\r" and the comparisons below would fail.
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
    // Neighbouring records are parted by the comma alone. The size is spelled out as "500 500"
    // further down, so that text has to follow kLevelMaxSideTiles if the limit changes.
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
    // 31 characters is the longest line accepted; the malformed cases show 32 being refused. The
    // 14 in the next line is the length of the name being replaced.
    const std::string name31(31, 'a');
    text.replace(text.find("tiles_test.png"), 14, name31);
    cLevelFileError error;
    auto level = parseLevelFile(text, error);
    ASSERT_TRUE(level) << error.reason;
    EXPECT_EQ(level->tileset, name31);
}

TEST(LevelFile, MalformedFilesAreRefusedWithTheLineWhereReadingStopped)
{
    struct Case {
        const char* what;
        std::string text;
        // Lines count from 1, even in an empty text.
        int line;
    };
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
        // A fresh object for each case keeps a line or reason from the case before from passing as
        // this one's.
        cLevelFileError error;
        EXPECT_FALSE(parseLevelFile(c.text, error)) << c.what;
        EXPECT_EQ(error.line, c.line) << c.what << ": " << error.reason;
        EXPECT_FALSE(error.reason.empty()) << c.what;
    }
}

// Points must lie in the level's pixel area: [0, 32 x columns) by [0, 32 x rows).
TEST(LevelFile, StartAndExitOutsideTheLevelAreRefusedOnTheirLine)
{
    struct Case {
        const char* what;
        std::string points;
        int line;
    };
    // clang-format off
    const Case cases[] = {
        {"start left of the level", "-1 0\nExit:\n0 0", 16},
        {"start at the right edge", "64 0\nExit:\n0 0", 16},
        {"start below the level", "0 96\nExit:\n0 0", 16},
        {"exit above the level", "0 0\nExit:\n0 -1", 18},
        {"exit at INT_MAX", "0 0\nExit:\n2147483647 0", 18},
        {"exit at -INT_MAX", "0 0\nExit:\n0 -2147483647", 18},
    };
    // clang-format on
    const std::string tiles = "F 64 F , F 64 F ,\nF 64 F , F 64 F ,\nF 64 F , F 64 F ,\n";
    cLevelFileError error;
    // Two columns by three rows make 64 by 96 pixels, so 63, 95 is the last point inside.
    // Accepting it first shows that the refusals below come from the points and not from the rest
    // of the text.
    ASSERT_TRUE(parseLevelFile(kHeader + "2 3\nStart:\n0 0\nExit:\n63 95\nTiles:\n" + tiles, error))
        << error.line << ": " << error.reason;
    for (const Case& c : cases) {
        EXPECT_FALSE(parseLevelFile(kHeader + "2 3\nStart:\n" + c.points + "\nTiles:\n" + tiles, error)) << c.what;
        EXPECT_EQ(error.line, c.line) << c.what << ": " << error.reason;
    }
}

// Files of tests/fixtures/levels/: the room fixture with one point moved out or one name spoilt.
TEST(LevelFile, FixturesWithAPointOutsideOrAControlCharacterInANameAreRefused)
{
    struct Case {
        const char* file;
        int line;
    };
    const Case cases[] = {
        {"start_far_right.qmtl", 16}, {"start_int_max.qmtl", 16}, {"exit_int_max.qmtl", 18},
        {"nul_in_tileset.qmtl", 4},   {"nul_music.qmtl", 12},     {"escape_in_music.qmtl", 12},
    };
    for (const Case& c : cases) {
        // Binary mode passes the bytes on unchanged, control characters included.
        std::ifstream in(std::string("tests/fixtures/levels/") + c.file, std::ios::binary);
        ASSERT_TRUE(in) << c.file;
        std::ostringstream text;
        text << in.rdbuf();
        cLevelFileError error;
        EXPECT_FALSE(parseLevelFile(text.str(), error)) << c.file;
        EXPECT_EQ(error.line, c.line) << c.file << ": " << error.reason;
        // The reason may not repeat the control character found in the name. The cast matters
        // where char is signed: bytes from 0x80 up would otherwise compare as negative.
        for (char ch : error.reason)
            EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << c.file << ": the reason reaches a terminal as it is";
    }
}

} // namespace
