// Transition functions: each writes an odd state (or stops the loop); the change happens next frame.
#include "game/game.h"

#include "app/main_loop.h"
#include "app/timer_ex.h"
#include "game/controls_screen.h"
#include "level/stages.h"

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

void startPractice() { startStage(kPracticeStage); }

void startStage(const cStageSetup& stage)
{
    if (transitionPending()) return;
    if (!stage.practice) {
        gGame->settleScore(stage.runningState);
        gGame->levelTimer->stop();
    }
    enter(stage.runningState + 1);
    gGame->restartLevel = restartStage;
}

void restartStage()
{
    if (const cStageSetup* stage = stagePlayedIn(gGame->state)) startStage(*stage);
}

void leaveStage()
{
    const cStageSetup* stage = stagePlayedIn(gGame->state);
    if (stage == nullptr) return;
    if (stage->next != nullptr)
        startStage(*stage->next);
    else
        finishGame();
}

void warpToBonusStage()
{
    if (transitionPending()) return;
    gGame->turnPlayerBlack();
    const cStageSetup* stage = stagePlayedIn(gGame->state);
    if (stage != nullptr && stage->bonus != nullptr) startStage(*stage->bonus);
}

void finishGame()
{
    if (transitionPending()) return;
    gGame->addExitBonus();
    gGame->score += gGame->pointsBank;
    enter(kStateEnterWin);
}

void loseGame() { goScreen(kStateEnterLose); }
