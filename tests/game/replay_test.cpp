// Replays in the game itself: a recorded stage plays back verified, and one changed input frame is caught at
// that frame or later, never passed over.
#include "platform/random.h"
#include "game/game.h"
#include "game/replay_player.h"
#include "game/replay_recorder.h"
#include "platform/clock.h"
#include "platform/key_codes.h"
#include "tests/support/headless_game.h"
#include "tools/autopilot/autopilot_routes.h"

#include <cstdlib>

namespace {

constexpr int kFrames = 900;
constexpr std::int64_t kChangedFrame = 400;

class Replay : public HeadlessGame {
protected:
    cReplay record()
    {
        cAutopilot pilot({kPracticeRoute});
        cReplayRecorder recorder;
        gInputSource = &pilot;
        gInputObserver = &recorder;
        gRecorder = &recorder;
        gGame->state = kPracticeRoute.enterState;
        seedRandom(kTestSeed);
        recorder.startSession(kTestSeed, *gGame);
        runFrames(kFrames);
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
        gInputSource = &player;
        gFrameTimeFeed = &player;
        gReplayPlayer = &player;
        player.start(*gGame);
        runFrames(static_cast<int>(replay.frames));
        EXPECT_TRUE(player.finished());
        gInputSource = &input;
        gFrameTimeFeed = nullptr;
        gReplayPlayer = nullptr;
        return player.firstDifference();
    }
};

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

TEST_F(Replay, OneChangedInputFrameFailsAtThatFrameOrLater)
{
    cInputSnapshot jump;
    jump.keys[kKeySpace] = kKeyDown;
    jump.keysPressed[kKeySpace] = true;
    jump.keys[kKeyArrowLeft] = kKeyDown;
    const cReplay changed = withFrameChanged(record(), kChangedFrame, encodeReplayInput(jump));
    const std::optional<std::int64_t> differs = play(changed);
    ASSERT_TRUE(differs);
    EXPECT_GE(*differs, kChangedFrame);
}
