// Lose screen: silent, over the purple wash; the score and the bank start again from zero.
#include "game/game.h"

#include "draw/gui.h"
#include "game/front_end.h"
#include "level/tile.h"
#include "platform/input.h"

void cGame::enterLose()
{
    releaseForScreen(kReleaseEverything);
    showPlainNight();
    loadStandardFonts();
    addMainMenuButton();
    score = 0;
    pointsBank = 0;
    attemptLives = 0;
    state = kStateLose;
}

void cGame::updateLose()
{
    if (gInput->wasActionPressed(eAction::menuBack)) goTitle();
    gGUI->update();
}

void cGame::renderLose()
{
    backdrop1->draw();
    backdrop2->draw();
    gGUI->draw();
    drawShadowed(kFont1, "\n\n\nYou\nLOSE", kFullScreen, kTitleTextColor, kTitleShadowColor, kFormatCentred);
}
