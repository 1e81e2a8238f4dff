// The ghost: the best run's crayon is drawn where it was, and only drawn (the state, the random numbers and
// every pixel outside its picture stay as without it); a damaged or foreign best replay shows no ghost and
// says why in one line.
#include "game/ghost.h"

#include "game/game.h"
#include "game/records.h"
#include "game/replay_recorder.h"
#include "game/run_clock.h"
#include "game/state_checksum.h"
#include "platform/random.h"
#include "platform/render_device.h"
#include "platform/screen_size.h"
#include "platform/whole_file.h"
#include "platform/world_offset.h"
#include "tests/support/headless_game.h"
#include "tools/autopilot/autopilot_routes.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

constexpr int kBestRunFrames = 1200;                 // the autopilot reaches 2-0's exit well before this
constexpr int kWatchedFrames = 40;                   // the crayon stands at the start, its ghost has run ahead
constexpr int kCrayonWidth = 48, kCrayonHeight = 96; // px, one frame of the crayon's sheets

// What two watched runs are compared by: a checksum of the game state after each frame, one random
// number drawn at the end, and the pixels of the last frame.
struct cWatched {
    std::vector<std::uint32_t> checksums;
    int randomAfter = 0;
    std::vector<tColor> picture;
};

class Ghost : public HeadlessGame {
protected:
    // The globals may point at the recorder, a member of this fixture, so they are cleared before
    // the base class takes the game down. watch() also calls this in the middle of a test.
    void TearDown() override
    {
        gShowGhost = false;
        gRecorder = nullptr;
        gInputObserver = nullptr;
        gRecordsPath.clear();
        HeadlessGame::TearDown();
    }

    // The 2-0 stage from its start with nobody at the keys, the last frame drawn.
    cWatched watch(bool ghostShown)
    {
        // Rebuilds the game so that both watched runs begin from the same state. The recorder is a
        // member of the fixture and outlives this, and with it the best run it keeps; the globals
        // cleared by TearDown() have to be set again below.
        TearDown();
        SetUp();
        gRecorder = &recorder;
        gInputObserver = &recorder;
        gShowGhost = ghostShown;
        gGame->state = kBonusStage2Route.enterState;
        cWatched watched;
        for (int frame = 0; frame < kWatchedFrames; ++frame) {
            // Only the last picture is compared, so real drawing is switched on just before that
            // frame.
            if (frame == kWatchedFrames - 1) drawForReal();
            runFrames(1);
            watched.checksums.push_back(gameStateChecksum(*gGame));
        }
        int width = 0, height = 0;
        EXPECT_TRUE(readPicture(watched.picture, width, height));
        EXPECT_EQ(width * height, kScreenWidth * kScreenHeight);
        // Drawing one number tells whether both runs left the generator alike. It uses up a
        // number, so it comes after the last frame.
        watched.randomAfter = nextRandom();
        return watched;
    }

    cReplayRecorder recorder;
};

} // namespace

TEST_F(Ghost, TheBestRunIsDrawnWhereItWasAndTouchesNothingElse)
{
    recorder.recordLevels = true;
    gRecorder = &recorder;
    gInputObserver = &recorder;
    cAutopilot pilot({kBonusStage2Route});
    gInputSource = &pilot;
    gGame->state = kBonusStage2Route.enterState;
    runFrames(kBestRunFrames);
    // The pilot is local to this test, so the scripted input takes over again before the pilot
    // goes away.
    gInputSource = &input;
    const cReplay* best = recorder.keptReplay(bestStageReplayName(kBonusStage2Id));
    ASSERT_NE(best, nullptr);
    ASSERT_EQ(best->ghost.size(), static_cast<std::size_t>(best->frames));

    const cWatched without = watch(false);
    const cWatched with = watch(true);
    EXPECT_EQ(with.checksums, without.checksums);
    EXPECT_EQ(with.randomAfter, without.randomAfter);

    // Poses are kept one for each frame, so index 39 is the last of the 40 watched frames, the one
    // whose picture was read.
    const cGhostPose& pose = best->ghost[kWatchedFrames - 1];
    ASSERT_NE(pose.look, eGhostLook::hidden);
    // Poses are in world coordinates; taking off the world's offset gives the place on the screen.
    const int left = pose.x - gWorldOffset->x, top = pose.y - gWorldOffset->y;
    int inside = 0, outside = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const auto at = static_cast<std::size_t>(y * kScreenWidth + x);
            if (with.picture[at] == without.picture[at]) continue;
            const bool inPicture = x >= left && x < left + kCrayonWidth && y >= top && y < top + kCrayonHeight;
            ++(inPicture ? inside : outside);
        }
    }
    EXPECT_GT(inside, 200); // a see-through crayon, not a stray pixel
    EXPECT_EQ(outside, 0);
}

TEST_F(Ghost, ADamagedOrForeignBestReplayShowsNoGhostAndSaysWhy)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "glimmerdash_ghost_test";
    std::filesystem::create_directories(folder);
    gRecordsPath = (folder / "records.txt").string();
    gShowGhost = true;
    // A well-formed replay of another stage, with one frame and one pose, so that the stage is
    // what it is refused for.
    cReplay otherStage;
    otherStage.kind = eReplayKind::stage;
    otherStage.stage = kStage1Id;
    otherStage.start.inputBefore = encodeReplayInput({});
    otherStage.addFrame(encodeReplayInput({}), 0, 0);
    otherStage.checksums = {{0, 1}};
    otherStage.ghost = {cGhostPose{}};
    const std::string name = bestStageReplayName(kBonusStage2Id);
    const std::string otherBytes = encodeReplay(otherStage);
    const struct {
        std::string bytes;
        const char* note;
    } kCases[] = {
        {"no replay at all", "Ghost of 2-0 not shown: best-2-0.gdreplay: not a Glimmerdash replay\n"},
        {otherBytes.substr(0, otherBytes.size() - 1),
         "Ghost of 2-0 not shown: best-2-0.gdreplay: damaged replay: its CRC does not match"},
        {otherBytes, "Ghost of 2-0 not shown: best-2-0.gdreplay: not a replay of stage 2-0\n"},
    };
    for (const auto& bad : kCases) {
        std::string error;
        ASSERT_TRUE(writeWholeFile((folder / name).string(), bad.bytes, error)) << error;
        gGame->state = kBonusStage2Route.enterState;
        ::testing::internal::CaptureStderr();
        runFrames(2);
        const std::string said = ::testing::internal::GetCapturedStderr();
        // A search backwards from position 0 can match only there, so this asks whether the output
        // begins with the note. The damaged case's note leaves out the end of its line, which may
        // say more.
        EXPECT_EQ(said.rfind(bad.note, 0), 0u) << said;
        // One line break over two frames: the reason is given once, not again with each frame.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    std::filesystem::remove_all(folder);
}
