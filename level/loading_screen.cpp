// cGame::showLoadingScreen: one whole frame drawn at once, because the level file is read before the next
// frame would be.
#include "game/game.h"
#include "level/tile.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/textures.h"

namespace {

constexpr int kLoadingFontHeight = 30;

} // namespace

void cGame::showLoadingScreen()
{
    loadingScreen->setImage(static_cast<int>(gTextures->loadImage("loading.png", kWholePicture)));
    gFonts->releaseAll();
    gFonts->loadFont("Seriffic Grunge.ttf", false, kLoadingFontHeight, false, false);
    gGraphics->beginFrame(true, colorBlack);
    loadingScreen->draw();
    gGraphics->endFrame(true);
}
