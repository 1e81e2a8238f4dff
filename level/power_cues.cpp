// The cues' pictures and where they are drawn.
#include "level/power_cues.h"

#include <iterator>

#include "draw/sprite.h"
#include "entities/player.h"
#include "game/game.h"
#include "game/play_aids.h"
#include "level/power_up.h"
#include "platform/textures.h"
#include "platform/uv_rect.h"
#include "platform/world_offset.h"

namespace {

// "power_cues.png", 128 x 64: the shapes in 32 x 32 cells along the top, and again in 24 x 24 cells below
// them (x 32 i, y 32) for the mark over the crayon.
constexpr const char* kCuePicture = "power_cues.png";
constexpr float kSheetWidthPx = 128.0f;
constexpr float kSheetHeightPx = 64.0f;
constexpr int kCuePx = 32;
constexpr int kMarkPx = 24;
constexpr tColor kCueColours[] = {colorRed, colorGreen, colorBrown, colorBlack}; // in cell order
constexpr int kCueCount = static_cast<int>(std::size(kCueColours));

constexpr int kMarkGapPx = 2; // between the mark and the top of the crayon's frame
// The strip has no room left: the shape hangs under it, below the middle of the block gauge, whose crayon takes
// the power's colour too.
constexpr int kHudCueX = 584;
constexpr int kHudCueY = 46;

struct cCueImages {
    bool loaded = false;
    unsigned cue[kCueCount] = {};
    unsigned mark[kCueCount] = {};
};

cCueImages images;

uvRect cell(int index, int top, int size)
{
    const float left = static_cast<float>(index * kCuePx);
    return setUvRect(left / kSheetWidthPx, (left + static_cast<float>(size)) / kSheetWidthPx,
                     static_cast<float>(top) / kSheetHeightPx, static_cast<float>(top + size) / kSheetHeightPx);
}

bool cuesShown() { return gPlayAids.colourCues && images.loaded; }

void drawImageAt(unsigned image, int x, int y)
{
    gTextures->drawImage(image, x, y, colorWhite, 0.0f, 1.0f, 1.0f, false);
}

void drawPickUps()
{
    for (cTrigger* trigger = cTrigger::first(); trigger; trigger = cTrigger::next()) {
        const auto* powerUp = dynamic_cast<const cPowerUp*>(trigger);
        const int index = powerUp ? powerCueIndex(powerUp->colour) : -1;
        if (index < 0) continue;
        drawImageAt(images.cue[index], static_cast<int>(powerUp->x) - kCuePx / 2 - gWorldOffset->x,
                    static_cast<int>(powerUp->y) - kCuePx / 2 - gWorldOffset->y);
    }
}

void drawMark(cPlayer& player)
{
    const int index = powerCueIndex(player.powerUp);
    if (index < 0 || player.isDead()) return;
    const int centre = static_cast<int>(player.sprite->x + player.sprite->getWidth() * 0.5f);
    drawImageAt(images.mark[index], centre - kMarkPx / 2 - gWorldOffset->x,
                static_cast<int>(player.sprite->y) - kMarkGapPx - kMarkPx - gWorldOffset->y);
}

} // namespace

int powerCueIndex(tColor colour)
{
    for (int i = 0; i < kCueCount; ++i)
        if (kCueColours[i] == colour) return i;
    return -1;
}

void loadPowerCues()
{
    images = cCueImages{};
    if (!gPlayAids.colourCues) return;
    const unsigned texture = gTextures->loadTexture(kCuePicture);
    for (int i = 0; i < kCueCount; ++i) {
        images.cue[i] = gTextures->createImage(texture, cell(i, 0, kCuePx), kCuePx, kCuePx);
        images.mark[i] = gTextures->createImage(texture, cell(i, kCuePx, kMarkPx), kMarkPx, kMarkPx);
    }
    images.loaded = true;
}

void drawPowerCuesInLevel(const cGame& game)
{
    if (!cuesShown()) return;
    drawPickUps();
    if (game.player1) drawMark(*game.player1);
}

void drawPowerCueInHud(const cGame& game)
{
    if (!cuesShown() || !game.player1) return;
    const int index = powerCueIndex(game.player1->powerUp);
    if (index >= 0) drawImageAt(images.cue[index], kHudCueX, kHudCueY);
}
