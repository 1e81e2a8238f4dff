// cGame::setupHud and cGame::drawHud.
#include "level/hud.h"

#include <cstdio>

#include "app/timer_ex.h"
#include "level/block_gauge.h"
#include "level/power_cues.h"
#include "game/game.h"
#include "level/tile.h"
#include "platform/animations.h"
#include "platform/fonts.h"
#include "platform/screen_size.h"
#include "platform/textures.h"

namespace {

// Loads and draws the status strip. setupHud has to run before drawHud, because it creates the
// images and loads the font used there; it also gives blockImage its fading animation and sets
// crayonLeft. drawHud draws nothing under arena rules; otherwise it draws the frame first, so that
// icons, gauge and texts land on top of it.
constexpr tColor kHudFrameColour = 0x99FFFFFF; // white at 60 % opacity
constexpr unsigned kFadingBlockFrames = 6;
constexpr unsigned kFadingBlockFrameMs = 150;
constexpr unsigned kBlockStandsMs = 4000; // a drawn block stands this long before it fades
constexpr int kInitialCrayon = 100;
constexpr int kHudFontHeight = 27;
constexpr unsigned kFormatLeft = 0;

// Pieces of "HUD.png", in texture coordinates.
constexpr uvRect kHudFrameUv{0.0f, 1.0f, 0.0f, 0.047f};
constexpr uvRect kLifeIconUv{0.0f, 0.033203125f, 0.048828125f, 0.0810546875f};
constexpr uvRect kGaugeFrameUv{0.0f, 0.195f, 0.081f, 0.20833f};

// A printf format and the area its text is drawn in. drawHudText passes two ints, so a format may
// use at most two %d and no other conversions.
struct cHudText {
    const char* format;
    destRect area;
};

constexpr cHudText kTimeText{"Time: %d", {670, 7, kScreenWidth, 50}};
constexpr cHudText kScoreText{"Score: %d", {240, 7, 390, 50}};
constexpr cHudText kBebosText{"Bebos: %d/%d", {400, 7, 550, 50}};
constexpr int kLivesTextX = 13;
constexpr int kLivesTextY = 5;

void drawHudText(const cHudText& text, int a, int b = 0)
{
    char line[64];
    // A format with a single %d ignores b, as printf permits surplus arguments. snprintf cuts the
    // text to fit the buffer, though two full-length ints still fit in it.
    std::snprintf(line, sizeof line, text.format, a, b);
    gFonts->drawTextInRect(kHudFont, line, &text.area, colorWhite, kFormatLeft);
}

void setupFadingBlock(cTile& blockImage)
{
    constexpr unsigned kFrameSizePx = kTileSizePx; // a frame is one drawn block
    const unsigned fading = gAnimations->createFromFile("fading_block.png", kFadingBlockFrames, kFadingBlockFrameMs,
                                                        kFrameSizePx, kFrameSizePx, cSheetOrigin{0, 0});
    blockImage.setImage(static_cast<int>(fading));
    cAnimation& animation = gAnimations->getAnimation(fading);
    animation.loopLimit = 0;
    // Only the first frame is lengthened: the block stands for 4000 ms, then the other five frames
    // take 150 ms each, so the whole run lasts 4750 ms.
    animation.setFrameDuration(0, kBlockStandsMs);
}

void drawLives(const cGame& game)
{
    gFonts->drawText(kHudFont, "Lives:", kLivesTextX, kLivesTextY, colorWhite);
    // One sprite serves for all the icons, moved before each draw: the third life lands at 80 + 2
    // * 32 = 144. With no lives left the loop draws nothing.
    for (int i = 0; i < game.lives; ++i) {
        game.hudIcon->setPosition(static_cast<float>(kLifeIconX + kLifeIconStepPx * i), kLifeIconY);
        game.hudIcon->draw();
    }
}

} // namespace

// 59.9 shows as 59, and the display already reads 0 during the last second.
int hudSeconds(float remainingSeconds) { return remainingSeconds > 0.0f ? static_cast<int>(remainingSeconds) : 0; }

void cGame::setupHud()
{
    const unsigned hud = gTextures->loadTexture("HUD.png");
    hudFrame->setImage(static_cast<int>(gTextures->createImage(hud, kHudFrameUv)));
    hudFrame->setColor(kHudFrameColour);
    hudIcon->setImage(static_cast<int>(gTextures->createImage(hud, kLifeIconUv)));
    setupFadingBlock(*blockImage);
    // The gauge does not read this count; its width comes from the limit and used fields of its
    // tool.
    crayonLeft = kInitialCrayon;
    blockGauge->crayon.setImage(static_cast<int>(gTextures->loadImage("crayongauge.png", kWholePicture)));
    blockGauge->frame.setImage(static_cast<int>(gTextures->createImage(hud, kGaugeFrameUv)));
    // The texts ask for font number kHudFont, and fonts are numbered in load order, so loading
    // another font ahead of this one would change what they are drawn with.
    gFonts->loadFont("Seriffic Grunge.ttf", false, kHudFontHeight, false, false);
}

void cGame::drawHud()
{
    if (stageFacts.arenaRules) return;
    hudFrame->draw();
    drawLives(*this);
    if (stageFacts.blockTool) blockGauge->draw();
    drawHudText(kTimeText, hudSeconds(countdown->remaining()));
    drawHudText(kScoreText, score);
    drawHudText(kBebosText, bebosCollected, bebosTotal);
    drawPowerCueInHud(*this);
}
