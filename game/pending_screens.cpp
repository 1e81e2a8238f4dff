// Stand-in front-end screens until the real ones exist: entering only sets the running state,
// so every screen shows the white frame. Delete this file when the screens land.
#include "game/game.h"

void cGame::enterSplash() { state = kStateSplash; }
void cGame::updateSplash() {}
void cGame::renderSplash() {}
void cGame::enterTitle() { state = kStateTitle; }
void cGame::updateTitle() {}
void cGame::renderTitle() {}
void cGame::enterOptions() { state = kStateOptions; }
void cGame::updateOptions() {}
void cGame::renderOptions() {}
void cGame::enterPrompt() { state = kStatePrompt; }
void cGame::updatePrompt() {}
void cGame::renderPrompt() {}
void cGame::enterCredits() { state = kStateCredits; }
void cGame::updateCredits() {}
void cGame::renderCredits() {}
void cGame::enterWin() { state = kStateWin; }
void cGame::updateWin() {}
void cGame::renderWin() {}
void cGame::enterLose() { state = kStateLose; }
void cGame::updateLose() {}
void cGame::renderLose() {}
