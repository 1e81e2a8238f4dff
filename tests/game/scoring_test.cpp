// Score, lives from points, the exit bonus and banking points when a level is left or restarted.
#include "app/main_loop.h"
#include "app/timer_ex.h"
#include "game/game.h"
#include "level/stages.h"
#include "platform/clock.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

// Sets the game's counters and state by hand, calls one award or transition and checks what it
// left behind. No test body runs a frame, so an enter state stays in place to be read. The
// transitions depend on the state they start from: points in pointsBank are added to the score
// when a finished stage is left, but taken off it when the same stage is restarted alive.
class ScoringTest : public HeadlessGame {
protected:
    // The timer restarts before the clock moves; the other way round it would read 0 whatever the
    // seconds.
    void levelTook(double seconds)
    {
        gGame->levelTimer->restart(0.0f);
        advanceVirtualClock(seconds);
    }
};

TEST_F(ScoringTest, ExitBonusFollowsTheTimeBoundaries)
{
    // The time part is 2000 up to and including 30 s, 1000 up to 45 s, 500 up to 60 s and then
    // nothing. Each crayonLeft adds 10, so 20 s with 100 left gives 2000 + 1000. A negative amount
    // adds nothing instead of costing points.
    struct cBonusCase {
        double seconds;
        int crayonLeft;
        int bonus;
    };
    // clang-format off
    const cBonusCase cases[] = {
        {10.0, 0, 2000}, {30.0, 0, 2000}, {30.5, 0, 1000}, {45.0, 0, 1000}, {45.5, 0, 500},
        {60.0, 0, 500},  {60.5, 0, 0},    {200.0, 7, 70},  {20.0, 100, 3000}, {20.0, -3, 2000},
    };
    // clang-format on
    for (const cBonusCase& test : cases) {
        // The bonus is added to the bank, so the previous case's result has to go first.
        gGame->pointsBank = 0;
        gGame->crayonLeft = test.crayonLeft;
        levelTook(test.seconds);
        gGame->addExitBonus();
        EXPECT_EQ(gGame->pointsBank, test.bonus) << test.seconds << " s, " << test.crayonLeft << " crayon";
    }
}

TEST_F(ScoringTest, LivesFromPointsCountEveryStepAndStopAtFive)
{
    gGame->lives = 3;
    // Steps lie 1000 points apart: 2500 has passed two of them, which takes 3 lives to 5.
    gGame->score = 2500;
    gGame->awardLives();
    EXPECT_EQ(gGame->lives, 5);
    EXPECT_EQ(gGame->livesAwarded, 2);
    // Steps three and four are counted although no life can be added at five, so they are not paid
    // out later.
    gGame->score = 4999;
    gGame->awardLives();
    EXPECT_EQ(gGame->lives, 5);
    EXPECT_EQ(gGame->livesAwarded, 4);
    // With the score unchanged, a second call finds no new step.
    gGame->awardLives();
    EXPECT_EQ(gGame->livesAwarded, 4);
}

TEST_F(ScoringTest, LeavingAFinishedLevelBanksItsPointsWithTheBonus)
{
    // A state other than the target's makes this a departure, not a restart. 100 s and no crayon
    // left earn no bonus, so the score becomes 700 + 300.
    gGame->state = kStateStage1;
    gGame->score = 700;
    gGame->pointsBank = 300;
    gGame->crayonLeft = 0;
    levelTook(100.0);
    startStage(kStage2);
    EXPECT_EQ(gGame->score, 1000);
    EXPECT_EQ(gGame->livesAwarded, 0); // lives come from the bank before it is added
    EXPECT_EQ(gGame->state, kStateEnterStage2);
    EXPECT_EQ(gGame->restartLevel, &restartStage);
    EXPECT_TRUE(gGame->levelTimer->isPaused());
    EXPECT_EQ(gGame->levelTimer->elapsed(), 0.0f);
}

TEST_F(ScoringTest, RestartingALiveAttemptTakesItsPointsAndLivesBack)
{
    // Starting the stage that is already running counts as a restart: 2100 - 1200 leaves 900,
    // which has passed no step, and 5 - 2 leaves 3 lives.
    gGame->state = kStateStage2;
    gGame->score = 2100; // 1200 earned in this attempt crossed 1000 and 2000
    gGame->pointsBank = 1200;
    gGame->lives = 5;
    gGame->livesAwarded = 2;
    gGame->attemptLives = 2; // both steps gave a life
    startStage(kStage2);
    EXPECT_EQ(gGame->score, 900);
    EXPECT_EQ(gGame->lives, 3);
    EXPECT_EQ(gGame->livesAwarded, 0);
    EXPECT_EQ(gGame->state, kStateEnterStage2);
}

TEST_F(ScoringTest, RestartingTakesBackOnlyTheLivesTheAttemptWasGiven)
{
    // At the cap, the step from 900 to 1100 gives no life, so the restart takes none. From 4
    // lives, 2100 passes two steps but only one life fits, and only that one goes back. In the
    // last case the step at 1000 was still unpaid: it gives the life, which stays, and the step at
    // 2000 meets the cap.
    struct cAttemptCase {
        const char* what;
        int lives;        // at the start of the attempt
        int livesAwarded; // at the start of the attempt
        int score;        // at the start of the attempt
        int earned;       // by the attempt, in one award
        int livesGiven;   // lives after the award
        int livesAfterRestart;
        int livesAwardedAfterRestart;
    };
    const cAttemptCase cases[] = {
        {"below the cap", 3, 0, 900, 200, 4, 3, 0},
        {"at the cap", 5, 0, 900, 200, 5, 5, 0},
        {"reaching the cap", 4, 0, 900, 1200, 5, 4, 0},
        // A step banked with the last level is paid with this attempt's first award and stays.
        {"a banked step first", 4, 0, 1900, 200, 5, 5, 1},
    };
    for (const cAttemptCase& test : cases) {
        gGame->state = kStateStage2;
        gGame->lives = test.lives;
        gGame->livesAwarded = test.livesAwarded;
        gGame->score = test.score;
        gGame->pointsBank = 0;
        gGame->attemptLives = 0;
        // Earned points go into both the score and the bank, because the restart subtracts the
        // bank from the score.
        gGame->score += test.earned;
        gGame->pointsBank += test.earned;
        gGame->awardLives();
        ASSERT_EQ(gGame->lives, test.livesGiven) << test.what;
        restartStage(); // the pause menu's "Restart" with the crayon alive
        EXPECT_EQ(gGame->score, test.score) << test.what;
        EXPECT_EQ(gGame->lives, test.livesAfterRestart) << test.what;
        EXPECT_EQ(gGame->livesAwarded, test.livesAwardedAfterRestart) << test.what;
    }
}

TEST_F(ScoringTest, LeavingThePracticeStageZeroesTheScoreAndRestartingItDoesNot)
{
    gGame->state = kStatePractice;
    gGame->score = 400;
    startPractice();
    EXPECT_EQ(gGame->score, 400);
    EXPECT_EQ(gGame->state, kStateEnterPractice);
    // startPractice has just written the enter state, so the running one is put back before the
    // stage is left.
    gGame->state = kStatePractice;
    startStage(kStage1);
    EXPECT_EQ(gGame->score, 0);
    EXPECT_EQ(gGame->state, kStateEnterStage1);
}

TEST_F(ScoringTest, FinishingTheGameBanksTheLastStage)
{
    gGame->state = kStateStage3;
    gGame->score = 5000;
    gGame->pointsBank = 200;
    gGame->crayonLeft = 10;
    levelTook(40.0);
    finishGame();
    // 40 s falls in the 1000 band and 10 crayon left give 100.
    EXPECT_EQ(gGame->score, 5000 + 200 + 1000 + 100);
    EXPECT_EQ(gGame->state, kStateEnterWin);
}

TEST_F(ScoringTest, TransitionsWriteTheirEnterStates)
{
    struct cTransitionCase {
        tAction action;
        int state;
    };
    // clang-format off
    const cTransitionCase cases[] = {
        {goTitle, kStateEnterTitle},       {goOptions, kStateEnterOptions}, {goPrompt, kStateEnterPrompt},
        {goCredits, kStateEnterCredits},   {loseGame, kStateEnterLose},     {startArena, kStateEnterArena},
        {[] { startStage(kBonusStage2); }, kStateEnterBonusStage2},
        {[] { startStage(kBonusStage3); }, kStateEnterBonusStage3},
        {[] { startStage(kStage3); }, kStateEnterStage3},
    };
    // clang-format on
    for (const cTransitionCase& test : cases) {
        // Each case starts from the title, so no stage is being left and the previous row has no
        // influence.
        gGame->state = kStateTitle;
        test.action();
        EXPECT_EQ(gGame->state, test.state);
    }
    // Holds for the last row of the table, which is a stage start; keep one there when adding
    // rows.
    EXPECT_EQ(gGame->restartLevel, &restartStage);
}

TEST_F(ScoringTest, WarpLeadsToABonusStageOnlyFromStagesOneAndTwo)
{
    // In the last three rows the warp must leave the state as it was.
    struct cWarpCase {
        int from;
        int to;
    };
    // clang-format off
    const cWarpCase cases[] = {
        {kStateStage1, kStateEnterBonusStage2},
        {kStateStage2, kStateEnterBonusStage3},
        {kStatePractice, kStatePractice},
        {kStateStage3, kStateStage3},
        {kStateBonusStage2, kStateBonusStage2},
    };
    // clang-format on
    for (const cWarpCase& test : cases) {
        gGame->state = test.from;
        warpToBonusStage();
        EXPECT_EQ(gGame->state, test.to) << "from " << test.from;
    }
}

TEST_F(ScoringTest, QuitStopsTheMainLoop)
{
    quitGame();
    EXPECT_FALSE(gRunning);
}

TEST_F(ScoringTest, AllBebosCollectedAtOrAboveTheTotal)
{
    gGame->bebosTotal = 3;
    gGame->bebosCollected = 2;
    EXPECT_FALSE(gGame->allBebosCollected());
    gGame->bebosCollected = 3;
    EXPECT_TRUE(gGame->allBebosCollected());
    // A level without bebos counts as complete from the start, 0 of 0.
    gGame->bebosTotal = 0;
    gGame->bebosCollected = 0;
    EXPECT_TRUE(gGame->allBebosCollected());
}
