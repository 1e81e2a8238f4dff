// Transition functions: each writes an odd state (or stops the loop); the change happens next frame.
#include "game/game.h"

#include "app/main_loop.h"
#include "app/timer_ex.h"
#include "game/controls_screen.h"

namespace {

// The first transition written in a frame wins: an enter state already waiting is never overwritten,
// so two ways out in one frame (the exit and RETURN, a death and Escape) cannot bank points twice.
bool transitionPending() { return gGame->updating && gGame->state % 2 == 1; }

// The rest of the frame runs under the state just written, and the level's facts end with it: a slide on the
// last stage's ice must not carry into the next stage's first frame. The next set-up states its own facts.
void enter(int enterState)
{
    gGame->state = enterState;
    gGame->stageFacts = cStageFacts{};
}

// Starts a level reached by leaving another one: bank the finished level, then enter the next.
void startBankedLevel(int runningState, tAction self)
{
    if (transitionPending()) return;
    gGame->settleScore(runningState);
    gGame->levelTimer->stop();
    enter(runningState + 1);
    gGame->restartLevel = self;
}

void goScreen(int enterState)
{
    if (!transitionPending()) enter(enterState);
}

} // namespace

void goTitle() { goScreen(kStateEnterTitle); }
void goOptions() { goScreen(kStateEnterOptions); }
void goControls()
{
    showControlsPage(eControlsPage::player);
    goScreen(kStateEnterControls);
}
void goAssists()
{
    showControlsPage(eControlsPage::assists);
    goScreen(kStateEnterControls);
}
void goPrompt() { goScreen(kStateEnterPrompt); }
void goCredits() { goScreen(kStateEnterCredits); }
void goRecords() { goScreen(kStateEnterRecords); }
void quitGame() { gRunning = false; }

void startArena()
{
    if (transitionPending()) return;
    enter(kStateEnterArena);
    gGame->restartLevel = startArena;
}

void startPractice()
{
    if (transitionPending()) return;
    enter(kStateEnterPractice);
    gGame->restartLevel = startPractice;
}

void startStage1() { startBankedLevel(kStateStage1, startStage1); }
void startBonusStage2() { startBankedLevel(kStateBonusStage2, startBonusStage2); }
void startStage2() { startBankedLevel(kStateStage2, startStage2); }
void startBonusStage3() { startBankedLevel(kStateBonusStage3, startBonusStage3); }
void startStage3() { startBankedLevel(kStateStage3, startStage3); }

void warpToBonusStage()
{
    if (transitionPending()) return;
    gGame->turnPlayerBlack();
    if (gGame->state == kStateStage1)
        startBonusStage2();
    else if (gGame->state == kStateStage2)
        startBonusStage3();
}

void finishGame()
{
    if (transitionPending()) return;
    gGame->addExitBonus();
    gGame->score += gGame->pointsBank;
    enter(kStateEnterWin);
}

void loseGame() { goScreen(kStateEnterLose); }
