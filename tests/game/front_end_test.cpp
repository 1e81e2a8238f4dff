// Front-end screens: how the splash ends, Escape everywhere, lives on the title, the title's bursts,
// the credits rocket, the win screen's click cool-down and the lose screen's reset.
#include "app/main_loop.h"
#include "draw/particle_effect_manager.h"
#include "game/front_end_memory.h"
#include "game/game.h"
#include "game/play_aids.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FrontEndTest : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        frontEndMemory() = cFrontEndMemory{}; // as at the start of a run
    }

    // Input commands for frames counted from the next frame to run (1 = the next one).
    void scriptFromNext(int offset, const std::string& command)
    {
        script((std::to_string(input.framesRead() + offset) + " " + command).c_str());
    }

    void enterScreen(int enterState)
    {
        gGame->state = enterState;
        runFrames(1);
        ASSERT_EQ(gGame->state, enterState - 1);
    }

    cParticleEffect& effect(unsigned id) { return *gGraphics->particleEffects->getEffect(id); }
};

} // namespace

TEST_F(FrontEndTest, SplashEndsOnTheFirstNewPressOfAMainKeyOrAMouseButton)
{
    const char* presses[] = {"down ESCAPE", "down SPACE", "down W", "down 0x02", "button 0", "button 1", "button 2"};
    for (const char* press : presses) {
        enterScreen(kStateEnterSplash);
        runFrames(3);
        scriptFromNext(1, press);
        runFrames(1);
        EXPECT_EQ(gGame->state, kStateEnterTitle) << press;
        runFrames(1);
    }
}

TEST_F(FrontEndTest, SplashIgnoresArrowsHigherKeysAndKeysHeldSinceBefore)
{
    script("1-40 down SPACE\n"
           "1-40 down UP LEFT RIGHT DOWN 0x3B");
    gGame->state = kStateEnterLose; // SPACE goes down here, before the splash
    runFrames(2);
    enterScreen(kStateEnterSplash);
    runFrames(30);
    EXPECT_EQ(gGame->state, kStateSplash);

    scriptFromNext(10, "down SPACE"); // released at 41, pressed again
    runFrames(9);
    EXPECT_EQ(gGame->state, kStateSplash);
    runFrames(1);
    EXPECT_EQ(gGame->state, kStateEnterTitle);
}

TEST_F(FrontEndTest, SplashEndsAfterFourteenSecondsOnItsOwnClock)
{
    runFrames(1);
    advanceVirtualClock(13.9);
    runFrames(1);
    EXPECT_EQ(gGame->state, kStateSplash);
    advanceVirtualClock(0.1);
    runFrames(1);
    EXPECT_EQ(gGame->state, kStateEnterTitle);

    // The clock is never restarted: a second visit ends at once.
    runFrames(1);
    gGame->state = kStateEnterSplash;
    runFrames(1);
    EXPECT_EQ(gGame->state, kStateEnterTitle);
}

TEST_F(FrontEndTest, EscapeQuitsFromTheTitleAndLeadsBackToItFromEveryOtherScreen)
{
    for (int enterState :
         {kStateEnterOptions, kStateEnterPrompt, kStateEnterCredits, kStateEnterWin, kStateEnterLose}) {
        enterScreen(enterState);
        scriptFromNext(1, "down ESCAPE");
        runFrames(1);
        EXPECT_EQ(gGame->state, kStateEnterTitle) << enterState;
        runFrames(1);
    }
    ASSERT_EQ(gGame->state, kStateTitle);
    scriptFromNext(2, "down ESCAPE");
    runFrames(2);
    EXPECT_FALSE(gRunning);
}

TEST_F(FrontEndTest, ReturnOnTheTitleLeadsToThePromptAndFromThereToThePracticeStage)
{
    enterScreen(kStateEnterTitle);
    scriptFromNext(1, "down RETURN");
    runFrames(1);
    EXPECT_EQ(gGame->state, kStateEnterPrompt);
    runFrames(2);
    scriptFromNext(1, "down RETURN");
    runFrames(1);
    EXPECT_EQ(gGame->state, kStateEnterPractice);
}

TEST_F(FrontEndTest, TheTitleGivesThreeLivesButKeepsTheScore)
{
    gGame->lives = 1;
    gGame->score = 4321;
    enterScreen(kStateEnterTitle);
    EXPECT_EQ(gGame->lives, 3);
    EXPECT_EQ(gGame->score, 4321);
}

// Also when the held mouse button re-arms them: uncalmed a re-armed burst fires its count less 20.
TEST_F(FrontEndTest, CalmerEffectsGiveTheTitleFireworksAQuarterOfTheirParticles)
{
    const unsigned made[] = {60, 90, 60, 45, 20};
    for (bool calm : {false, true}) {
        gPlayAids.calmEffects = calm;
        enterScreen(kStateEnterTitle);
        for (unsigned id = 1; id <= 5; ++id) EXPECT_EQ(effect(id).count, calm ? made[id - 1] / 4 : made[id - 1]) << id;
        scriptFromNext(1, "mouse 100 100"); // clear of the buttons
        scriptFromNext(2, "button 0");
        runFrames(2);
        for (unsigned id = 1; id <= 5; ++id) {
            const unsigned rearmed = made[id - 1] - 20;
            EXPECT_EQ(effect(id).count - effect(id).spawned, calm ? rearmed / 4 : rearmed) << id;
        }
        runFrames(2);
    }
    gPlayAids = cPlayAids{};
}

TEST_F(FrontEndTest, HoldingTheMouseButtonOnTheTitleKeepsTheFiveBurstsAtTheCursor)
{
    enterScreen(kStateEnterTitle);
    ASSERT_EQ(gGraphics->particleEffects->size(), 6u);
    scriptFromNext(1, "mouse 400 300");
    scriptFromNext(1, "button 0");
    scriptFromNext(2, "mouse 200 100");
    script(
        (std::to_string(input.framesRead() + 2) + "-" + std::to_string(input.framesRead() + 4) + " button 0").c_str());
    runFrames(1);
    for (unsigned id = 1; id <= 5; ++id) {
        EXPECT_EQ(effect(id).getX(), 400.0f);
        EXPECT_EQ(effect(id).getY(), 300.0f);
    }
    runFrames(3);
    for (unsigned id = 1; id <= 5; ++id) {
        EXPECT_EQ(effect(id).getX(), 200.0f);
        EXPECT_EQ(effect(id).spawned, 20u); // re-armed every frame the button is held
    }
    scriptFromNext(1, "mouse 600 500");
    runFrames(2);
    EXPECT_EQ(effect(1).getX(), 200.0f); // released: the bursts stay where they were
}

TEST_F(FrontEndTest, TheCreditsRocketBurstsOnceAboveItsHeightAndRelaunchesFromTheBottom)
{
    frontEndMemory().creditsThreshold = 590;
    enterScreen(kStateEnterCredits);
    EXPECT_EQ(effect(2).getY(), 595.0f); // the entering frame already climbed once
    EXPECT_EQ(effect(3).count, 0u);
    runFrames(1);
    EXPECT_EQ(effect(3).count, 0u);
    runFrames(1);
    EXPECT_EQ(effect(3).count, 600u);
    EXPECT_EQ(effect(3).getX(), 300.0f);
    EXPECT_EQ(effect(3).getY(), 585.0f);
    EXPECT_EQ(effect(2).getY(), 600.0f);
    EXPECT_GE(effect(2).getX(), 150.0f);
    EXPECT_LT(effect(2).getX(), 650.0f);
    EXPECT_GE(frontEndMemory().creditsThreshold, 100);
    EXPECT_LT(frontEndMemory().creditsThreshold, 400);
}

TEST_F(FrontEndTest, TheWinScreenIgnoresClicksUntilTheCoolDownFallsBelowTheThreshold)
{
    frontEndMemory().winThreshold = 200;
    frontEndMemory().winCoolDown = 215;
    enterScreen(kStateEnterWin); // cool-down 210
    scriptFromNext(1, "mouse 300 250");
    scriptFromNext(1, "button 0"); // 205: too early
    scriptFromNext(3, "button 0"); // 195: bursts
    runFrames(1);
    EXPECT_EQ(effect(2).count, 0u);
    runFrames(1);
    EXPECT_EQ(frontEndMemory().winCoolDown, 200);
    runFrames(1);
    EXPECT_EQ(effect(2).count, 600u);
    EXPECT_EQ(effect(2).getX(), 300.0f);
    EXPECT_EQ(effect(2).getY(), 250.0f);
    EXPECT_EQ(frontEndMemory().winCoolDown, 400);
    EXPECT_GE(frontEndMemory().winThreshold, 100);
    EXPECT_LT(frontEndMemory().winThreshold, 400);
}

TEST_F(FrontEndTest, TheLoseScreenClearsTheScoreAndTheBank)
{
    gGame->score = 2500;
    gGame->pointsBank = 300;
    enterScreen(kStateEnterLose);
    EXPECT_EQ(gGame->score, 0);
    EXPECT_EQ(gGame->pointsBank, 0);
}

// A pad's Start stands for Escape: it pauses a level, but a pad player never leaves the game from the title by
// it; quitting with a pad goes through the Quit button.
TEST_F(FrontEndTest, PadStartPausesALevelButNeverQuitsFromTheTitle)
{
    struct Case {
        int enterState;
        const char* press;
        int after;
        bool paused;
    };
    const Case cases[] = {
        {kStateEnterTitle, "pad START", kStateTitle, false},
        {kStateEnterTitle, "pad 2 START", kStateTitle, false},
        {kStateEnterStage1, "pad START", kStateStage1, true},
    };
    for (const Case& c : cases) {
        enterScreen(c.enterState);
        scriptFromNext(1, c.press);
        runFrames(2);
        EXPECT_TRUE(gRunning) << c.press << " in " << c.enterState;
        EXPECT_EQ(gGame->state, c.after) << c.press << " in " << c.enterState;
        EXPECT_EQ(gGame->paused, c.paused) << c.press << " in " << c.enterState;
    }
}
