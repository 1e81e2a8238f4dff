// The winner card: a dark plate in the middle of the arena, the winner's line and the rounds won so far.
#include "level/arena_rounds.h"

#include <cstdio>

#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/text_layout.h"

namespace {

constexpr int kCardFrames = 120; // about two seconds
constexpr destRect kCardPlate{190, 200, 610, 360};
constexpr destRect kWinnerLine{190, 220, 610, 280};
constexpr destRect kTallyLine{190, 290, 610, 340};
constexpr tColor kPlateColour = 0xF0141420; // nearly opaque: the arena's floor and sky do not show through
constexpr tColor kWinnerColour = 0xFFFFCC66;
constexpr tColor kTallyColour = 0xFFFFFFFF;

} // namespace

void cArenaRounds::roundOver(int winner)
{
    lastWinner = winner;
    if (winner == 1 || winner == 2) ++wins[winner - 1];
    cardFramesLeft = kCardFrames;
}

bool cArenaRounds::countDown()
{
    if (cardFramesLeft > 0) --cardFramesLeft;
    return cardFramesLeft == 0;
}

void cArenaRounds::drawCard() const
{
    if (!cardShowing()) return;
    gGraphics->drawQuad(nullptr, uvRect{}, kCardPlate, kPlateColour, 0.0f, false);
    char winnerLine[32];
    if (lastWinner == kNoRoundWinner)
        std::snprintf(winnerLine, sizeof winnerLine, "Both fell!");
    else
        std::snprintf(winnerLine, sizeof winnerLine, "Player %d wins!", lastWinner);
    gFonts->drawTextInRect(kArenaTitleFont, winnerLine, &kWinnerLine, kWinnerColour, kTextCentre | kTextVerticalCentre);
    char tally[48];
    std::snprintf(tally, sizeof tally, "Player 1   %d - %d   Player 2", wins[0], wins[1]);
    gFonts->drawTextInRect(kArenaLabelFont, tally, &kTallyLine, kTallyColour, kTextCentre | kTextVerticalCentre);
}
