// Loading level files into the running game: what a good file sets, and bad files touching nothing.
#include "draw/particle_effect.h"
#include "game/game.h"
#include "level/level_end.h"
#include "level/level_loader.h"
#include "level/tile.h"
#include "level/tile_map.h"
#include "level/trigger.h"
#include "platform/graphics.h"
#include "platform/textures.h"
#include "tests/level/level_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// Loads level files through the running game and compares tiles, size, triggers and textures with
// what the file says, or with what was there before a refused load. Most tests write a text built
// by header, level and uniformTiles into the fixture's temporary folder and then load it by name.
// For refusals they first load the good room and mark one of its tiles, since the game's state is
// shared and any partial load would wipe or change something they can check.
cTile& tileAt(int c, int r) { return gGraphics->tileMap->tileAt(c, r); }

std::string header(const std::string& tileset = "tiles_test.png", const std::string& music = "tune.mp3")
{
    return "level\nfor\ntests\n" + tileset +
           "\nBackdrop 1:\nb1.png\nBackdrop 2:\nb2.png\nBackdrop 3:\nb3.png\nMusic:\n" + music + "\nSize:\n";
}

// Start and exit lie within the first 32 by 32 pixel tile, so the same text serves a level of one
// tile and one of 500 by 500.
std::string level(const std::string& size, const std::string& tiles, const std::string& top = header())
{
    return top + size + "\nStart:\n8 8\nExit:\n16 16\nTiles:\n" + tiles;
}

std::string uniformTiles(int count, const char* record)
{
    std::string tiles;
    // Breaks the line after every twentieth record, whatever the level's width: 25 records give
    // one line of 20 and one of 5. The loader goes by the count of records, not by lines.
    for (int i = 0; i < count; ++i) tiles += std::string(record) + (i % 20 == 19 ? "\n" : " ");
    return tiles;
}

using LevelLoader = LevelTest;

TEST(LevelPath, LowerCasesTheWholePath)
{
    // Holds because this test runs without the fixture, whose TearDown puts the default folder
    // back after each test that changed it.
    EXPECT_EQ(gLevelFolder, "assets/levels/");
    EXPECT_EQ(levelPath("Level1Final.QMTL"), "assets/levels/level1final.qmtl");
}

TEST_F(LevelLoader, AMixedCaseNameOpensTheLowerCaseFile)
{
    // The folder holds the file as fixture_room.qmtl, so on a case-sensitive file system this
    // succeeds only if the name is lower-cased before opening.
    ASSERT_TRUE(gGame->loadLevel("Fixture_Room.QMTL"));
    // 20 columns and 15 rows of 32 pixels.
    EXPECT_EQ(gGame->levelWidth, 640);
    EXPECT_EQ(gGame->levelHeight, 480);
    EXPECT_EQ(gGame->playerStartX, 64);
    EXPECT_EQ(gGame->playerStartY, 352);
    EXPECT_EQ(gGame->bebosCollected, 0);
    EXPECT_EQ(gGame->bebosTotal, 0);
    EXPECT_TRUE(gGame->wipeActive);
    EXPECT_EQ(gGame->wipeIndex, 0);
}

TEST_F(LevelLoader, TilesTakeTheirRecordsFlags)
{
    ASSERT_TRUE(gGame->loadLevel(kFixtureRoom));
    struct Case {
        const char* what;
        int c, r;
        bool solid, visible, front;
        int index;
    };
    // Visibility has no field of its own in a record. In these cases it goes with the tile index:
    // 64 and 70 are not drawn, yet 70 is still solid.
    const Case cases[] = {
        {"wall", 0, 0, true, true, false, 2},
        {"empty", 1, 0, false, false, false, 64},
        {"floor", 7, 14, true, true, false, 1},
        {"front tile", 3, 5, false, true, true, 7},
        {"invisible wall", 8, 5, true, false, false, 70},
        {"platform", 12, 10, true, true, false, 3},
        {"row spread over lines", 8, 2, false, false, false, 64},
        {"end of a spread row", 19, 2, true, true, false, 2},
        {"row sharing a line", 19, 4, true, true, false, 2},
    };
    for (const Case& c : cases) {
        const cTile& tile = tileAt(c.c, c.r);
        EXPECT_EQ(tile.solid, c.solid) << c.what;
        EXPECT_EQ(tile.visible, c.visible) << c.what;
        EXPECT_EQ(tile.foreground, c.front) << c.what;
        EXPECT_EQ(tile.tileIndex, c.index) << c.what;
        // Positions are in pixels: the platform at column 12, row 10 sits at 384, 320.
        EXPECT_EQ(tile.ix, 32 * c.c) << c.what;
        EXPECT_EQ(tile.iy, 32 * c.r) << c.what;
    }
    // The map has tiles beyond the level: the room's columns run from 0 to 19, and column 20 must
    // read as not solid.
    EXPECT_FALSE(tileAt(20, 0).solid) << "past the level's right edge";
}

TEST_F(LevelLoader, TheExitWaitsWithThePlaceholderAction)
{
    ASSERT_TRUE(gGame->loadLevel(kFixtureRoom));
    cTrigger* exit = cTrigger::first();
    ASSERT_NE(exit, nullptr);
    EXPECT_NE(dynamic_cast<cLevelEnd*>(exit), nullptr);
    // next carries on the walk that first began, so first has to be called before it.
    EXPECT_EQ(cTrigger::next(), nullptr) << "the exit is the only trigger";
    ASSERT_NE(gGame->levelEndEffect, nullptr);
    EXPECT_EQ(static_cast<int>(gGame->levelEndEffect->getX()), 560);
    EXPECT_EQ(static_cast<int>(gGame->levelEndEffect->getY()), 416);
}

TEST_F(LevelLoader, BadFilesAreRefusedWithNothingOfTheRunningLevelTouched)
{
    ASSERT_TRUE(gGame->loadLevel(kFixtureRoom));
    tileAt(1, 1).solid = true; // a mark that a reload would wipe
    // Taken after the good load, so a texture loaded or released by a refused file changes the
    // count.
    const int textures = static_cast<int>(gTextures->textureCount());

    std::string longLine = header();
    longLine.replace(longLine.find("tiles_test.png"), 14, std::string(32, 'x'));
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"header line of 32 characters", level("1 1", "F 0 F ,", longLine)},
        {"size not a number", level("x 1", "F 0 F ,")},
        {"size missing", header()},
        {"no columns", level("0 1", "F 0 F ,")},
        {"too many rows", level("1 501", "F 0 F ,")},
        {"fewer records than tiles", level("2 2", "F 0 F , F 0 F , F 0 F ,")},
        {"tileset outside its folder", level("1 1", "F 0 F ,", header("../../secret.png"))},
        {"absolute music path", level("1 1", "F 0 F ,", header("tiles_test.png", "/etc/tune.mp3"))},
        {"music in a sub-folder", level("1 1", "F 0 F ,", header("tiles_test.png", "sub\\tune.mp3"))},
        {"no tileset named", level("1 1", "F 0 F ,", header(""))},
        {"music named \".\"", level("1 1", "F 0 F ,", header("tiles_test.png", "."))},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file.
        writeLevel("bad.qmtl", c.text);
        EXPECT_FALSE(gGame->loadLevel("bad.qmtl")) << c.what;
        // A 1 by 1 level that got through would set the width to 32.
        EXPECT_EQ(gGame->levelWidth, 640) << c.what;
        EXPECT_TRUE(tileAt(1, 1).solid) << c.what;
        EXPECT_EQ(static_cast<int>(gTextures->textureCount()), textures) << c.what;
        // The room's exit must still be listed, as a load that failed halfway could have cleared
        // the triggers.
        EXPECT_NE(cTrigger::first(), nullptr) << c.what;
    }
    EXPECT_FALSE(gGame->loadLevel("missing.qmtl"));
    EXPECT_TRUE(tileAt(1, 1).solid);
}

// Only a regular file of a sane size is read. A pipe is refused before opening it would wait for a writer: should the
// loader ever open one, a helper thread feeds it a good level, so the test fails instead of hanging.
TEST_F(LevelLoader, PipesDevicesFoldersAndHugeFilesAreRefusedBeforeTheyAreRead)
{
    ASSERT_TRUE(gGame->loadLevel(kFixtureRoom));
    tileAt(1, 1).solid = true;
    const std::string good = level("2 2", uniformTiles(4, "F 0 F ,"));
    ASSERT_EQ(mkfifo((folder / "pipe.qmtl").c_str(), 0600), 0);
    // The link itself is harmless to open, but its target is a device that yields bytes without
    // end, so the check has to look at what the link leads to.
    std::filesystem::create_symlink("/dev/zero", folder / "zero.qmtl");
    std::filesystem::create_directory(folder / "folder.qmtl");
    std::ofstream(folder / "huge.qmtl").close();
    std::filesystem::resize_file(folder / "huge.qmtl", 100u << 20); // one line of 100 MB, sparse on disk
    const struct {
        const char* name;
        const char* reason;
    } kCases[] = {
        {"pipe.qmtl", "not a regular file"},
        {"zero.qmtl", "not a regular file"},
        {"folder.qmtl", "not a regular file"},
        {"huge.qmtl", "larger than"},
    };
    for (const auto& c : kCases) {
        // Shared by the two threads, hence atomic.
        std::atomic<bool> loaded{false};
        std::thread feeder([&] {
            while (!loaded) {
                // Opening a pipe for writing without blocking fails while nobody reads it. The
                // feeder can therefore keep looking at the flag instead of getting stuck in open.
                const int pipe = open((folder / "pipe.qmtl").c_str(), O_WRONLY | O_NONBLOCK);
                if (pipe < 0) { // no reader yet
                    std::this_thread::yield();
                    continue;
                }
                EXPECT_EQ(write(pipe, good.data(), good.size()), static_cast<ssize_t>(good.size()));
                close(pipe);
                return;
            }
        });
        testing::internal::CaptureStderr();
        const bool accepted = gGame->loadLevel(c.name);
        const std::string report = testing::internal::GetCapturedStderr();
        // Has to come before the join: with no reader the feeder loops until it sees this flag,
        // and the join would wait forever.
        loaded = true;
        feeder.join();
        EXPECT_FALSE(accepted) << c.name;
        EXPECT_NE(report.find(c.name), std::string::npos) << report;
        EXPECT_NE(report.find(c.reason), std::string::npos) << report;
        EXPECT_TRUE(tileAt(1, 1).solid) << c.name;
    }
}

TEST_F(LevelLoader, AStageWhoseFileCannotBeOpenedGoesToTheTitleMenu)
{
    // The temporary folder holds just the fixture room, so the stage's own file is not found.
    setupSingleStage(*gGame, kStage1);
    EXPECT_EQ(gGame->state, kStateEnterTitle); // the whole menu is built on the next frame
}

TEST_F(LevelLoader, LevelsFromOneTileToTheWholeGridLoadAndPlay)
{
    struct Case {
        const char* name;
        int columns, rows;
    };
    const Case cases[] = {{"one.qmtl", 1, 1}, {"whole.qmtl", 500, 500}};
    for (const Case& c : cases) {
        writeLevel(c.name, level(std::to_string(c.columns) + " " + std::to_string(c.rows),
                                 uniformTiles(c.columns * c.rows, "T 1 F ,")));
        enterBareLevel(c.name);
        // A refused file would have led to the title menu, and the checks below would then look at
        // the wrong level.
        ASSERT_EQ(gGame->state, kStateStage1) << c.name;
        EXPECT_EQ(gGame->levelWidth, 32 * c.columns);
        EXPECT_EQ(gGame->levelHeight, 32 * c.rows);
        runFrames(3);
        // The last tile shows that the records reached the far corner: 499, 499 in the large
        // level, the 250000th record.
        EXPECT_TRUE(tileAt(c.columns - 1, c.rows - 1).solid) << c.name;
    }
}

} // namespace
