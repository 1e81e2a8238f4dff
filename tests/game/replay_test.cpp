// Replays in the game itself: a recorded stage plays back verified, also when it was played with other keys
// than the default table's, and one changed input frame is caught at that frame or later, never passed over.
#include "platform/random.h"
#include "game/game.h"
#include "game/replay_player.h"
#include "game/replay_recorder.h"
#include "entities/player.h"
#include "draw/sprite.h"
#include "platform/clock.h"
#include "platform/control_table.h"
#include "platform/key_codes.h"
#include "platform/key_names.h"
#include "tests/support/headless_game.h"
#include "tools/autopilot/autopilot_routes.h"

#include <cstdlib>
#include <sstream>

namespace {

constexpr int kFrames = 900;
constexpr std::int64_t kChangedFrame = 400;

class Replay : public HeadlessGame {
protected:
    cReplay record()
    {
        cAutopilot pilot({kPracticeRoute});
        return record(pilot, kFrames);
    }

    // The practice stage played from its start by `source` for `frames` frames.
    cReplay record(cInputSource& source, int frames)
    {
        cReplayRecorder recorder;
        gInputSource = &source;
        gInputObserver = &recorder;
        gRecorder = &recorder;
        gGame->state = kPracticeRoute.enterState;
        seedRandom(kTestSeed);
        recorder.startSession(kTestSeed, *gGame);
        runFrames(frames);
        cReplay replay = *recorder.finishSession(*gGame);
        gInputSource = &input;
        gInputObserver = nullptr;
        gRecorder = nullptr;
        return replay;
    }

    std::optional<std::int64_t> play(const cReplay& replay)
    {
        TearDown(); // a fresh game, as a replay finds it
        SetUp();
        cReplayPlayer player(replay);
        gFrameInputSource = &player;
        gFrameTimeFeed = &player;
        gReplayPlayer = &player;
        player.start(*gGame);
        runFrames(static_cast<int>(replay.frames));
        EXPECT_TRUE(player.finished());
        gFrameInputSource = nullptr;
        gFrameTimeFeed = nullptr;
        gReplayPlayer = nullptr;
        return player.firstDifference();
    }
};

cInputScript scriptOf(const char* text)
{
    cInputScript script;
    std::istringstream lines(text);
    std::string error;
    EXPECT_TRUE(script.parse(lines, error)) << error;
    return script;
}

// The run with one frame's input replaced: the runs split around it.
cReplay withFrameChanged(cReplay replay, std::int64_t frame, const std::string& input)
{
    cReplay changed = replay;
    changed.inputs.clear();
    changed.times.clear();
    changed.frames = 0;
    std::int64_t at = 0;
    std::size_t time = 0;
    std::int64_t timeLeft = replay.times[0].count;
    for (const cReplayInputRun& run : replay.inputs) {
        for (std::int64_t i = 0; i < run.count; ++i, ++at) {
            if (timeLeft-- == 0) timeLeft = replay.times[++time].count - 1;
            changed.addFrame(at == frame ? input : run.input, replay.times[time].step, replay.times[time].load);
        }
    }
    return changed;
}

} // namespace

TEST_F(Replay, ARecordedStagePlaysBackWithEveryChecksumMatching)
{
    const cReplay replay = record();
    ASSERT_EQ(replay.frames, kFrames);
    EXPECT_EQ(replay.checksums.size(), static_cast<std::size_t>(kFrames / kReplayChecksumInterval));
    EXPECT_EQ(play(replay), std::nullopt);
}

// The replay keeps the actions, not the keys: a run played with L to run and K to jump plays back the same
// under the default table, where those keys alone would leave the crayon standing.
TEST_F(Replay, ARunPlayedWithRemappedKeysPlaysBackUnderTheDefaultTable)
{
    constexpr int kRemappedFrames = 360;
    const char* const kRunAndJump = "1-300 down L\n60 tap K\n150-170 down K\n240 tap K\n";
    const auto keyK = static_cast<std::uint8_t>(keyCodeByName("K"));
    const auto keyL = static_cast<std::uint8_t>(keyCodeByName("L"));
    rebind(gControls, {eSeat::player, eAction::right, false, 0}, {eBindingKind::key, keyL, 0});
    rebind(gControls, {eSeat::player, eAction::jump, false, 0}, {eBindingKind::key, keyK, 0});
    cInputScript remapped = scriptOf(kRunAndJump);
    const cReplay replay = record(remapped, kRemappedFrames);
    const float recordedX = gGame->player1->sprite->x;

    EXPECT_EQ(play(replay), std::nullopt); // a fresh game: the default table
    EXPECT_EQ(gGame->player1->sprite->x, recordedX);

    TearDown();
    SetUp();
    cInputScript sameKeys = scriptOf(kRunAndJump);
    record(sameKeys, kRemappedFrames);
    EXPECT_NE(gGame->player1->sprite->x, recordedX);
}

TEST_F(Replay, OneChangedInputFrameFailsAtThatFrameOrLater)
{
    cFrameInput jump;
    jump.actions.hold(eSeat::player, eAction::jump);
    jump.actions.tap(eSeat::player, eAction::jump);
    jump.actions.hold(eSeat::player, eAction::left);
    const cReplay changed = withFrameChanged(record(), kChangedFrame, encodeReplayInput(jump));
    const std::optional<std::int64_t> differs = play(changed);
    ASSERT_TRUE(differs);
    EXPECT_GE(*differs, kChangedFrame);
}
