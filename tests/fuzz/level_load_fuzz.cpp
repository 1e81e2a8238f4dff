// Level files through the game's own loader, with the whole game started headless. A refused file must leave the
// running level exactly as it was; an accepted one is played like a stage for a few seconds with keys and the
// mouse button held. The target aborts when a refusal changed anything.
#include "tests/fuzz/fuzz_game.h"

#include "app/main_loop.h"
#include "game/game.h"
#include "level/level_loader.h"
#include "level/stages.h"
#include "level/tile.h"
#include "level/tile_map.h"
#include "level/trigger.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/input_source.h"
#include "platform/key_codes.h"
#include "platform/textures.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kMarkedBebos = 4321; // any level applied sets the count back to 0
constexpr int kPlayedFrames = 300;
constexpr double kFrameSeconds = 1.0 / 60.0 + 0.0001;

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

// The fixture room as the running level, once.
void startLevelsOnce()
{
    static bool started = false;
    if (started) return;
    started = true;
    startGameOnce();
    std::filesystem::copy_file("tests/fixtures/levels/fixture_room.qmtl", scratchFolder() / "fixture_room.qmtl",
                               std::filesystem::copy_options::overwrite_existing);
    gLevelFolder = scratchFolder().string() + "/";
    if (!gGame->loadLevel("fixture_room.qmtl")) std::abort();
    markRunningLevel();
}

// The accepted level entered as a bare stage (nothing placed in it) and played: running right and jumping, then
// left, with the mouse drawing blocks in front of the player.
void play()
{
    // Played as stage 1-1: a death restarts stage 1-1, whose file is not here, so the game goes back to the title.
    static const cStageSetup bare = {.file = "fuzz.qmtl",
                                     .runningState = kStateStage1,
                                     .worldNumber = 1,
                                     .levelNumber = 1,
                                     .timeLimitSeconds = 999.0f,
                                     .blockLimit = 50};
    cInputScript held;
    held.holdKey(1, kPlayedFrames / 2, kKeyArrowRight);
    held.holdKey(kPlayedFrames / 2 + 1, kPlayedFrames, kKeyArrowLeft);
    held.holdKey(1, kPlayedFrames, kKeySpace);
    held.moveMouse(1, 460, 300);
    held.holdButton(1, kPlayedFrames, 0);
    cInputSource* const previous = gInputSource;
    gInputSource = &held;
    setupSingleStage(*gGame, bare);
    gGame->afterEnter();
    for (int frame = 0; frame < kPlayedFrames; ++frame) {
        advanceVirtualClock(kFrameSeconds);
        runFrame();
    }
    gInputSource = previous;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startLevelsOnce();
    writeScratchFile("fuzz.qmtl", data, size);
    const cLevelMarks before = marksNow();
    if (gGame->loadLevel("fuzz.qmtl")) {
        play();
        markRunningLevel();
        return 0;
    }
    if (!(marksNow() == before) || gGame->bebosTotal != kMarkedBebos) {
        std::fprintf(stderr, "level_load_fuzz: a refused file changed the running level\n");
        std::abort();
    }
    return 0;
}
