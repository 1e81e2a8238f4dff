// What the front-end screens share: the release of the shared tables on entry, the standard fonts,
// the main-menu button, music, and the legal notice line.
#pragma once

#include "platform/colors.h"
#include "platform/dest_rect.h"
#include "platform/screen_size.h"
#include "platform/text_layout.h"

#include <string>

class cParticleEffect;

// Which shared tables a screen empties on entry, in this order.
struct cScreenRelease {
    bool buttons;
    bool sounds;
    bool fonts;
    bool textures;
    bool animations;
    bool particleEffects;
    bool entities;
};

constexpr cScreenRelease kReleaseEverything = {true, true, true, true, true, true, true};

constexpr tColor kTitleTextColor = 0xFFFFCC66;
constexpr tColor kTitleShadowColor = 0xFFCC6633;
constexpr tColor kBodyShadowColor = 0xFF808080;

// The text formats the screens use, made of the text layout's flags; centred at the bottom for the legal notice.
constexpr unsigned kFormatLeft = kTextLeft;
constexpr unsigned kFormatCentred = kTextCentre;
constexpr unsigned kFormatRight = kTextRight;
constexpr unsigned kFormatBottomCentred = kTextCentre | kTextBottom;

// Font ids in load order after a release; font 0 is the built-in 15-pixel Arial.
constexpr unsigned kFontSmall = 0;
constexpr unsigned kFont1 = 1;
constexpr unsigned kFont2 = 2;

constexpr unsigned kMenuButtonSize = 150;    // px, three 150 x 50 states stacked
constexpr unsigned kSmallButtonWidth = 50;   // px
constexpr unsigned kSmallButtonHeight = 150; // px
extern const char kMenuButtonImage[];
extern const char kSmallButtonImage[];

extern const char kLegalNotice[];

void releaseForScreen(const cScreenRelease& release);
// Fonts 1 to 3 of the credits, win, lose and options screens; font 3 labels the buttons.
void loadStandardFonts();
void addMainMenuButton();
// Loads the screen's music into the game's music slot and starts it.
void startMusic(const std::string& name, bool loop);
// Whole picture of a texture file, as an image id (0 when the file is missing).
int loadWholeImage(const std::string& name);
void drawShadowed(unsigned fontId, const char* text, const destRect& area, tColor colour, tColor shadow,
                  unsigned format);
void drawLegalNotice(tColor colour);
// The slow field of twinkling sparkles over the whole screen behind the credits and the win screen, started.
void startSparkles(cParticleEffect& sparkles);
