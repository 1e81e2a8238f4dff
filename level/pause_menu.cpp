// cGame::setupPauseMenu and the pause drawing.
#include "level/pause_menu.h"

#include <cstdio>

#include "draw/gui.h"
#include "game/game.h"
#include "level/hud.h"
#include "level/tile.h"
#include "platform/fonts.h"
#include "platform/screen_size.h"
#include "platform/textures.h"

namespace {

// Builds the pause overlay once and draws it on demand. cGame::setupPauseMenu loads the layer
// picture and two fonts and registers the buttons with gGUI, which runs their actions from its
// update in runPausedFrame. drawPauseScreen then relies on those pictures, fonts and buttons being
// in place.
constexpr int kTitleFontHeight = 34;
constexpr int kLabelFontHeight = 27;
constexpr tColor kTitleColour = 0xFFFFCC66;
constexpr tColor kTitleShadowColour = 0xFFCC6633;
constexpr unsigned kFormatCentred = 1;
constexpr destRect kStageTextArea{300, 160, 500, 210};
constexpr const char* kPauseButtonImage = "button01.png";
constexpr unsigned kPauseButtonSizePx = 150;

// resume is a member of cGame, so this free function gives the button an action that finds the
// game through gGame.
void resumeGame() { gGame->resume(); }

struct cPauseButton {
    const char* label;
    int x;
    int y;
};

//                                    label        x    y
constexpr cPauseButton kResume{"Resume", 325, 200};
constexpr cPauseButton kRestart{"Restart", 325, 300};
constexpr cPauseButton kMainMenu{"Main Menu", 325, 400};

void addPauseButton(const cPauseButton& button, tAction action)
{
    gGUI->addButton(button.label, action, button.x, button.y, kPauseButtonImage, kPauseButtonSizePx,
                    kPauseButtonSizePx);
}

} // namespace

void cGame::setupPauseMenu()
{
    pauseLayer->setImage(static_cast<int>(gTextures->loadImage("pauseLayer.png", kWholePicture)));
    pauseLayer->setPosition(0.0f, 0.0f);
    pauseLayer->setColor(colorWhite);
    // The returned font number is dropped, and drawPauseScreen asks for kPauseTitleFont, which is
    // 3. This load therefore has to keep its place in the order of font loads.
    gFonts->loadFont("Gadzoox.ttf", false, kTitleFontHeight, true, false);
    gGUI->labelFont = gFonts->loadFont("Seriffic Grunge.ttf", false, kLabelFontHeight, false, false);
    addPauseButton(kResume, resumeGame);
    addPauseButton(kRestart, restartLevel); // the level being built: later changes of restartLevel do not reach it
    addPauseButton(kMainMenu, goTitle);
}

void drawPauseScreen(const cGame& game)
{
    game.pauseLayer->draw();
    gGUI->draw();
    gFonts->drawTextShadowed(kPauseTitleFont, "\n\n\nPAUSE", &kFullScreen, kTitleColour, kTitleShadowColour,
                             kFormatCentred);
    if (!game.stageFacts.arenaRules) {
        // The longest text is 7 + 11 + 3 + 11 = 32 characters with two 32-bit numbers, plus the
        // terminator, so 48 bytes hold any stage.
        char line[48];
        std::snprintf(line, sizeof line, "Stage: %d - %d", game.worldNumber, game.levelNumber);
        gFonts->drawTextInRect(kHudFont, line, &kStageTextArea, colorWhite, kFormatCentred);
    }
    game.cursor->draw();
}
