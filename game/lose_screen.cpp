// Lose screen: silent, over the purple wash; the score and the bank start again from zero.
#include "game/game.h"

#include "draw/gui.h"
#include "game/front_end.h"
#include "level/tile.h"
#include "platform/input.h"

void cGame::enterLose()
{
    releaseForScreen(kReleaseEverything);
    backdrop1->setImage(loadWholeImage("blue_back.png"));
    backdrop1->setPosition(0.0f, 0.0f);
    backdrop2->setImage(loadWholeImage("transparent_purple.png"));
    backdrop2->setPosition(0.0f, 0.0f);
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
