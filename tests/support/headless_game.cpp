// Headless whole-game fixture: the same start-up and main loop pass as the game.
#include "tests/support/headless_game.h"

#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/control_table.h"
#include "platform/graphics.h"
#include "platform/input_source.h"
#include "platform/random.h"
#include "platform/render_device.h"
#include "platform/window.h"

#include <sstream>
#include <string>

namespace {

// Slightly over 1/60 s, so that rounding cannot leave a step just short of a full frame.
constexpr double kTestFrameSeconds = 1.0 / 60.0 + 0.0001;

} // namespace

void useHeadlessTestEnvironment()
{
    useHeadlessDrivers();
    useVirtualClock();
}

void HeadlessGame::SetUp()
{
    useHeadlessTestEnvironment();
    gInputSource = &input;
    gControls = defaultControls();
    useNullDrawing(true);
    ASSERT_TRUE(createMainWindow(kWindowTitle, kScreenWidth, kScreenHeight));
    startUp();
    // A start-up that failed leaves gRunning false; stopping here keeps the lines below from using
    // a game that may not exist.
    ASSERT_TRUE(gRunning);
    gGame->state = kStateEnterSplash;
    // Set after the start-up, so each test begins by entering the splash. Seeding last means that
    // random numbers drawn during the start-up do not shift the test's sequence.
    seedRandom(kTestSeed);
}

void HeadlessGame::TearDown()
{
    shutDown();
    destroyMainWindow();
    // It points at this fixture's own member, which is gone once the test ends.
    gInputSource = nullptr;
    gRunning = false;
    useNullDrawing(false);
}

void HeadlessGame::script(const char* text)
{
    std::istringstream lines(text);
    std::string error;
    EXPECT_TRUE(input.parse(lines, error)) << error;
}

void HeadlessGame::runFrames(int n)
{
    for (int i = 0; i < n; ++i) {
        // The clock moves first, so that the pass sees the time of the frame it is to run.
        advanceVirtualClock(kTestFrameSeconds);
        runFrame();
    }
}

void HeadlessGame::drawForReal() { useNullDrawing(false); }

tColor HeadlessGame::pixelAt(int x, int y)
{
    // Null drawing produces no picture to check, so this marks the test as failed, though it still
    // goes on to return a value.
    if (nullDrawingInUse()) ADD_FAILURE() << "the picture is read back, but the test never asked for real drawing";
    int width = 0, height = 0;
    // A failed read and a point outside the picture both give 0, the same value as a fully
    // transparent black pixel.
    if (!readPicture(picture, width, height) || x < 0 || y < 0 || x >= width || y >= height) return 0;
    return picture[static_cast<size_t>(y * width + x)];
}
