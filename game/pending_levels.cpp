// Stand-in level set-ups and level frame until the real ones exist: entering a level only sets
// its running state. Delete this file when the stage set-ups and level play land.
#include "game/game.h"

void cGame::setupArena() { state = kStateArena; }
void cGame::setupPractice() { state = kStatePractice; }
void cGame::setupStage1() { state = kStateStage1; }
void cGame::setupBonusStage2() { state = kStateBonusStage2; }
void cGame::setupStage2() { state = kStateStage2; }
void cGame::setupBonusStage3() { state = kStateBonusStage3; }
void cGame::setupStage3() { state = kStateStage3; }
void cGame::levelUpdate() {}
void cGame::levelRender() {}
