// The "GO!" prompt between the title menu and the practice stage; the title music plays on.
#include "game/game.h"

#include "draw/gui.h"
#include "entities/entity_manager.h"
#include "game/front_end.h"
#include "level/tile.h"
#include "platform/fonts.h"
#include "platform/input.h"

namespace {

constexpr cScreenRelease kPromptRelease = {true, false, true, true, false, false, false};
constexpr int kGoButtonX = 310; // px
constexpr int kGoButtonY = 450; // px

} // namespace

void cGame::enterPrompt()
{
    releaseForScreen(kPromptRelease);
    assisted.game = false; // a new game starts here
    backdrop1->setImage(loadWholeImage("prompt_screen.png"));
    backdrop1->setPosition(0.0f, 0.0f);
    gFonts->loadFont("Galapogos BRK.ttf", false, 24, false, false);
    gGUI->labelFont = gFonts->loadFont("Seriffic Grunge.ttf", false, 27, false, false);
    gGUI->addButton("GO!", startPractice, kGoButtonX, kGoButtonY, kMenuButtonImage, kMenuButtonSize, kMenuButtonSize);
    state = kStatePrompt;
}

void cGame::updatePrompt()
{
    if (gInput->wasActionPressed(eAction::menuBack)) goTitle();
    if (gInput->wasActionPressed(eAction::start)) startPractice();
    gGUI->update();
    entities->updateAll();
}

void cGame::renderPrompt()
{
    entities->drawAll();
    backdrop1->draw();
    gGUI->draw();
}
