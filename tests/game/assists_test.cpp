// The assists as a player meets them in the practice stage: at half speed the main loop needs twice the
// passes of its virtual clock for the same frames, which play alike, the longer time limit is half as long again, and
// any assist marks the stage and the game as assisted, while with none on nothing is marked.
#include "app/main_loop.h"
#include "app/timer_ex.h"
#include "draw/sprite.h"
#include "entities/player.h"
#include "game/game.h"
#include "game/play_aids.h"
#include "platform/clock.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

namespace {

constexpr float kPracticeTimeLimitS = 350.0f;
constexpr double kFinePassSeconds = 0.0005;

struct cPlayedSecond {
    double clockSeconds; // how far the counter moved while the frames ran
    float countdownDrop;
    float playerX;
    bool stageMarked;
    bool gameMarked;
};

class AssistsTest : public HeadlessGame {
protected:
    void TearDown() override
    {
        gPlayAids = cPlayAids{};
        HeadlessGame::TearDown();
    }

    // The practice stage from its start, right held for 120 frames.
    cPlayedSecond playPractice(const cPlayAids& aids)
    {
        gPlayAids = aids;
        startPractice();
        runFrames(2);
        EXPECT_EQ(gGame->state, kStatePractice);
        const float countdownBefore = gGame->countdown->remaining();
        const std::int64_t before = counterNow();
        script((std::to_string(input.framesRead() + 1) + "-" + std::to_string(input.framesRead() + 120) + " down D")
                   .c_str());
        // Passes of the main loop until 120 frames have read their input: a slower game needs more of them. The
        // passes come as finely as the real loop's wait makes them, so a frame never starts late on their account.
        const int last = input.framesRead() + 120;
        while (input.framesRead() < last) {
            advanceVirtualClock(kFinePassSeconds);
            runFrame();
        }
        return {static_cast<double>(counterNow() - before) / static_cast<double>(counterFrequency()),
                countdownBefore - gGame->countdown->remaining(), gGame->player1->sprite->getX(), gGame->assisted.stage,
                gGame->assisted.game};
    }
};

} // namespace

TEST_F(AssistsTest, HalfSpeedRunsTheSameFramesInTwiceTheRealTime)
{
    const cPlayedSecond full = playPractice({});
    EXPECT_NEAR(full.clockSeconds, 2.0, 0.05);
    EXPECT_NEAR(full.countdownDrop, 2.0f, 0.05f);
    EXPECT_FALSE(full.stageMarked);
    EXPECT_FALSE(full.gameMarked);
    useRealClock(); // the virtual clock starts again for the second run
    useVirtualClock();
    const std::int64_t realBefore = counterNow();
    cPlayAids half;
    half.gameSpeedPercent = 50;
    const cPlayedSecond slow = playPractice(half);
    EXPECT_NEAR(slow.countdownDrop, full.countdownDrop, 0.05f) << "the level's clock counts game time";
    EXPECT_NEAR(slow.playerX, full.playerX, full.playerX * 0.01f) << "the same frames play alike, within the pacing";
    EXPECT_TRUE(slow.stageMarked);
    EXPECT_TRUE(slow.gameMarked);
    EXPECT_NEAR(slow.clockSeconds, 2.0, 0.1) << "the game's counter";
    setClockRate(1.0);
    EXPECT_GT(static_cast<double>(counterNow() - realBefore) / static_cast<double>(counterFrequency()), 2.0)
        << "and the counter is continuous when the rate goes back";
}

TEST_F(AssistsTest, TheLongerTimeLimitIsHalfAsLongAgainAndMarksTheRun)
{
    cPlayAids longer;
    longer.longerTime = true;
    const cPlayedSecond played = playPractice(longer);
    EXPECT_NEAR(gGame->countdown->remaining() + played.countdownDrop, kPracticeTimeLimitS * kLongerTimeFactor, 0.1f);
    EXPECT_TRUE(played.stageMarked);
    EXPECT_TRUE(played.gameMarked);
    gGame->state = kStateEnterPrompt; // a new game clears the game's mark
    runFrames(1);
    EXPECT_FALSE(gGame->assisted.game);
}
