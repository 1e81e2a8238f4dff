// Transition functions: each writes an odd state (or stops the loop); the change happens next frame.
#include "game/game.h"

#include "app/main_loop.h"
#include "app/timer_ex.h"

namespace {

// Starts a level reached by leaving another one: bank the finished level, then enter the next.
void startBankedLevel(int runningState, tAction self)
{
    gGame->settleScore(runningState);
    gGame->levelTimer->stop();
    gGame->state = runningState + 1;
    gGame->restartLevel = self;
}

} // namespace

void goTitle() { gGame->state = kStateEnterTitle; }
void goOptions() { gGame->state = kStateEnterOptions; }
void goPrompt() { gGame->state = kStateEnterPrompt; }
void goCredits() { gGame->state = kStateEnterCredits; }
void quitGame() { gRunning = false; }

void startArena()
{
    gGame->state = kStateEnterArena;
    gGame->restartLevel = startArena;
}

void startPractice()
{
    gGame->state = kStateEnterPractice;
    gGame->restartLevel = startPractice;
}

void startStage1() { startBankedLevel(kStateStage1, startStage1); }
void startBonusStage2() { startBankedLevel(kStateBonusStage2, startBonusStage2); }
void startStage2() { startBankedLevel(kStateStage2, startStage2); }
void startBonusStage3() { startBankedLevel(kStateBonusStage3, startBonusStage3); }
void startStage3() { startBankedLevel(kStateStage3, startStage3); }

void warpToBonusStage()
{
    gGame->turnPlayerBlack();
    if (gGame->state == kStateStage1)
        startBonusStage2();
    else if (gGame->state == kStateStage2)
        startBonusStage3();
}

void finishGame()
{
    gGame->addExitBonus();
    gGame->score += gGame->pointsBank;
    gGame->state = kStateEnterWin;
}

void loseGame() { gGame->state = kStateEnterLose; }
