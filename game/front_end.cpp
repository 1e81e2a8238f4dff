// Shared front-end steps, so each screen's enter handler reads like its list of what it builds.
#include "game/front_end.h"

#include "draw/gui.h"
#include "draw/particle_effect_manager.h"
#include "entities/entity_manager.h"
#include "game/game.h"
#include "level/tile.h"
#include "platform/animations.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/sound.h"
#include "platform/textures.h"
#include "platform/uv_rect.h"

// Gives the front-end screens their common building steps: emptying shared tables, loading fonts,
// music and pictures, adding the main-menu button and drawing shadowed text. An enter handler
// releases first and builds after, so that the fonts load into an emptied table and the fixed font
// ids hold. The functions work on the global managers and on gGame, which must exist before they
// are called.
const char kMenuButtonImage[] = "button01.png";
const char kSmallButtonImage[] = "button03.png";
const char kLegalNotice[] = "(c) 2026 The Glimmerdash project. Free software under the MIT licence.";

namespace {

constexpr int kMainMenuButtonX = 325; // px
constexpr int kMainMenuButtonY = 450; // px
constexpr unsigned kSparkleParticles = 50;

struct cFontSpec {
    const char* file;
    int height; // px
    bool bold;
};

// Order matters: after a release the entries get ids 1, 2 and 3, so kFont1 is the 34 px face and
// kFont2 the 24 px one.
constexpr cFontSpec kStandardFonts[] = {
    {"Gadzoox.ttf", 34, true},
    {"Galapogos BRK.ttf", 24, false},
    {"Seriffic Grunge.ttf", 27, false},
};

} // namespace

void releaseForScreen(const cScreenRelease& release)
{
    if (release.buttons) gGUI->clear();
    if (release.sounds) gSound->releaseAll();
    if (release.fonts) gFonts->releaseAll();
    if (release.textures) gTextures->releaseAll();
    if (release.animations) gAnimations->clear();
    if (release.particleEffects) gGraphics->particleEffects->clear();
    if (release.entities) gGame->entities->clear();
}

void loadStandardFonts()
{
    unsigned last = kFontSmall;
    // Each pass overwrites last, so the buttons are labelled in the table's final font, the 27 px
    // one.
    for (const cFontSpec& font : kStandardFonts)
        last = gFonts->loadFont(font.file, false, font.height, font.bold, false);
    gGUI->labelFont = last;
}

void addMainMenuButton()
{
    gGUI->addButton("Main Menu", goTitle, kMainMenuButtonX, kMainMenuButtonY, kMenuButtonImage, kMenuButtonSize,
                    kMenuButtonSize);
}

void startMusic(const std::string& name, bool loop)
{
    // The slot holds just the newest id, so the earlier sound has to be released beforehand, as
    // enterCredits does.
    gGame->music = gSound->loadSound(name, false, loop, kSoundModeHardware);
    gSound->play(gGame->music);
}

int loadWholeImage(const std::string& name) { return static_cast<int>(gTextures->loadImage(name, kWholePicture)); }

void cGame::showPlainNight()
{
    backdrop1->setImage(loadWholeImage("blue_back.png"));
    backdrop1->setPosition(0.0f, 0.0f);
    backdrop2->setImage(loadWholeImage("transparent_purple.png"));
    backdrop2->setPosition(0.0f, 0.0f);
}

void drawShadowed(unsigned fontId, const char* text, const destRect& area, tColor colour, tColor shadow,
                  unsigned format)
{
    gFonts->drawTextShadowed(fontId, text, &area, colour, shadow, format);
}

void drawLegalNotice(tColor colour)
{
    gFonts->drawTextInRect(kFontSmall, kLegalNotice, &kFullScreen, colour, kFormatBottomCentred);
}

void startSparkles(cParticleEffect& sparkles)
{
    sparkles.setArea(0, 0, kScreenWidth, kScreenHeight);
    // At this speed a sparkle drifts about 30 px in 60 updates.
    sparkles.initialSpeed = 0.5f; // px per update
    sparkles.recolor = true;
    sparkles.fade = 1;
    sparkles.colorJitter = 5;
    sparkles.setCount(kSparkleParticles);
}
