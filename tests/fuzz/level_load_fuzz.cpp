// Level files through the game's own loader, with the whole game started headless. A refused file must
// leave the running level exactly as it was; the target aborts when it does not.
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "game/game.h"
#include "level/level_loader.h"
#include "level/tile.h"
#include "level/tile_map.h"
#include "level/trigger.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/textures.h"
#include "platform/window.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

constexpr int kMarkedBebos = 4321; // any level applied sets the count back to 0

// What a load would change, taken before it.
struct cLevelMarks {
    int width;
    int height;
    int startX;
    int startY;
    std::size_t textures;
    bool cornerSolid;
    const cTrigger* firstTrigger;

    bool operator==(const cLevelMarks&) const = default;
};

cTile& corner() { return gGraphics->tileMap->tileAt(0, 0); }

cLevelMarks marksNow()
{
    return {gGame->levelWidth,         gGame->levelHeight, gGame->playerStartX, gGame->playerStartY,
            gTextures->textureCount(), corner().solid,     cTrigger::first()};
}

void markRunningLevel()
{
    gGame->bebosTotal = kMarkedBebos;
    corner().solid = !corner().solid;
}

std::filesystem::path levelFolder;

// The whole game once per process, with the fixture room as the running level.
void startGameOnce()
{
    static bool started = false;
    if (started) return;
    started = true;
    if (chdir(GLIMMERDASH_SOURCE_DIR) != 0) std::abort();
    static cInputScript noInput;
    useHeadlessDrivers();
    useVirtualClock();
    gInputSource = &noInput;
    if (!createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight)) std::abort();
    startUp();
    if (!gRunning) std::abort();
    levelFolder = std::filesystem::temp_directory_path() / ("glimmerdash-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(levelFolder);
    std::filesystem::copy_file("tests/fixtures/levels/fixture_room.qmtl", levelFolder / "fixture_room.qmtl",
                               std::filesystem::copy_options::overwrite_existing);
    gLevelFolder = levelFolder.string() + "/";
    if (!gGame->loadLevel("fixture_room.qmtl")) std::abort();
    markRunningLevel();
    std::atexit([] {
        shutDown();
        destroyMainWindow();
        std::filesystem::remove_all(levelFolder);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startGameOnce();
    std::ofstream(levelFolder / "fuzz.qmtl", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const cLevelMarks before = marksNow();
    if (gGame->loadLevel("fuzz.qmtl")) {
        markRunningLevel();
        return 0;
    }
    if (!(marksNow() == before) || gGame->bebosTotal != kMarkedBebos) {
        std::fprintf(stderr, "level_load_fuzz: a refused file changed the running level\n");
        std::abort();
    }
    return 0;
}
