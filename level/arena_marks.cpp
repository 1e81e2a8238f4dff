// The players' marks, in screen space above each crayon's sprite.
#include "level/arena_marks.h"

#include "draw/sprite.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/arena_rounds.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/text_layout.h"
#include "platform/world_offset.h"

namespace {

// Draws a numbered plate over each arena player and, when both share a class, a frame around the
// second. onScreen turns a sprite's world position into a pixel box by subtracting the camera
// offset, and the plate and the frame are both measured from that box. Everything but the digits
// is built from filled rectangles.
constexpr int kPlateWidth = 28;
constexpr int kPlateHeight = 32;
constexpr int kPlateGapPx = 6; // between the plate and the top of the crayon
constexpr tColor kPlateColour = 0xE6141420;
constexpr tColor kMarkColour = 0xFFFFFFFF;
constexpr int kOutlinePx = 3;
constexpr int kOutlineMarginPx = 3; // between the crayon's picture and its outline
constexpr tColor kOutlineColour = 0xFFFFFFFF;
constexpr tColor kOutlineEdgeColour = 0xFF141420; // keeps the white outline visible on a light sky

struct cScreenBox {
    int left, top, right, bottom;
};

cScreenBox onScreen(cPlayer& player)
{
    const int left = static_cast<int>(player.sprite->x) - gWorldOffset->x;
    const int top = static_cast<int>(player.sprite->y) - gWorldOffset->y;
    return {left, top, left + static_cast<int>(player.sprite->getWidth()),
            top + static_cast<int>(player.sprite->getHeight())};
}

void fill(const destRect& rect, tColor colour) { gGraphics->drawQuad(nullptr, uvRect{}, rect, colour, 0.0f, false); }

void drawMark(cPlayer& player, const char* digit)
{
    const cScreenBox box = onScreen(player);
    const int centre = (box.left + box.right) / 2;
    // A crayon 40 wide at left 100, top 200 has centre 120, so its plate spans x 106 to 134 and y
    // 162 to 194.
    const destRect plate{centre - kPlateWidth / 2, box.top - kPlateGapPx - kPlateHeight, centre + kPlateWidth / 2,
                         box.top - kPlateGapPx};
    fill(plate, kPlateColour);
    gFonts->drawTextInRect(kArenaLabelFont, digit, &plate, kMarkColour, kTextCentre | kTextVerticalCentre);
}

// A frame of `width` pixels around the box.
void drawFrame(const cScreenBox& box, int width, tColor colour)
{
    // The top and bottom strips take the corners and the side strips fit between them, so no pixel
    // is painted twice.
    fill({box.left - width, box.top - width, box.right + width, box.top}, colour);
    fill({box.left - width, box.bottom, box.right + width, box.bottom + width}, colour);
    fill({box.left - width, box.top, box.left, box.bottom}, colour);
    fill({box.right, box.top, box.right + width, box.bottom}, colour);
}

void drawOutline(cPlayer& player)
{
    cScreenBox box = onScreen(player);
    box = {box.left - kOutlineMarginPx, box.top - kOutlineMarginPx, box.right + kOutlineMarginPx,
           box.bottom + kOutlineMarginPx};
    drawFrame({box.left - kOutlinePx, box.top - kOutlinePx, box.right + kOutlinePx, box.bottom + kOutlinePx}, 1,
              kOutlineEdgeColour);
    drawFrame(box, kOutlinePx, kOutlineColour);
    drawFrame({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, 1, kOutlineEdgeColour);
}

} // namespace

void drawArenaMarks(const cGame& game)
{
    if (!game.player1 || !game.player2) return;
    // Drawn before the marks because the outline reaches 7 pixels above the sprite and the plate
    // ends 6 above it, so the plate covers the shared row.
    if (game.player1->arenaClass == game.player2->arenaClass) drawOutline(*game.player2);
    drawMark(*game.player1, "1");
    drawMark(*game.player2, "2");
}
