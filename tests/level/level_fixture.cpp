// Level test fixture: a private level folder per test.
#include "tests/level/level_fixture.h"

#include <fstream>

#include <unistd.h>

#include "game/game.h"
#include "level/level_loader.h"

namespace {

// Gives each test a temporary level folder and enters levels from it. SetUp starts the headless
// game, then points gLevelFolder at the new folder and copies the fixture room in; TearDown undoes
// this in reverse order. Fixture files are found relative to the working directory.
const std::filesystem::path kFixtureFolder = "tests/fixtures/levels";

} // namespace

void LevelTest::SetUp()
{
    HeadlessGame::SetUp();
    static int serial = 0;
    // The process id separates parallel runs, the serial number the tests of one run.
    folder = std::filesystem::temp_directory_path() /
             ("glimmerdash-levels-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    std::filesystem::create_directories(folder);
    previousFolder = gLevelFolder;
    gLevelFolder = folder.string() + "/";
    provideLevel(kFixtureRoom);
}

void LevelTest::TearDown()
{
    // Tests without this fixture expect the default folder.
    gLevelFolder = previousFolder;
    std::filesystem::remove_all(folder);
    HeadlessGame::TearDown();
}

void LevelTest::provideLevel(const std::string& name, const std::string& fixture)
{
    // Without overwriting, replacing the room that SetUp copied would throw.
    std::filesystem::copy_file(kFixtureFolder / fixture, folder / name,
                               std::filesystem::copy_options::overwrite_existing);
}

void LevelTest::writeLevel(const std::string& name, const std::string& text)
{
    // The temporary stream closes with this statement, so the file is complete for the loader.
    std::ofstream(folder / name, std::ios::binary) << text;
}

void LevelTest::enterBareLevel(const char* file, float timeLimitSeconds)
{
    const cStageSetup bare = {.file = file,
                              .runningState = kStateStage1,
                              .worldNumber = 1,
                              .levelNumber = 1,
                              .timeLimitSeconds = timeLimitSeconds,
                              .blockLimit = 50};
    setupSingleStage(*gGame, bare);
    gGame->afterEnter();
}

int LevelTest::framesUntilStateChanges(int limit)
{
    const int state = gGame->state;
    for (int frame = 1; frame <= limit; ++frame) {
        runFrames(1);
        if (gGame->state != state) return frame;
    }
    return limit + 1;
}
