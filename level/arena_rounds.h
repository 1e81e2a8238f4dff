// The arena's rounds: who won each one, the running tally, and the short card that names the winner between a
// round's end and the next round's start.
#pragma once

// In the arena the fonts are 1 the loading screen's, 2 the pause title's (bold, 34 px), 3 the labels' (27 px).
constexpr unsigned kArenaTitleFont = 2;
constexpr unsigned kArenaLabelFont = 3;

constexpr int kNoRoundWinner = 0; // both crayons fell in the same frame

class cArenaRounds {
public:
    // The round is over: player 1 or 2 won it, or kNoRoundWinner. Counts the win and shows the card.
    void roundOver(int winner);
    bool cardShowing() const { return cardFramesLeft > 0; }
    // One frame of the card; true in the frame it goes, when the next round starts.
    bool countDown();
    void hideCard() { cardFramesLeft = 0; }
    void drawCard() const;

    int lastWinner = kNoRoundWinner;
    int wins[2] = {}; // rounds won by player 1 and player 2 since the players came from the title
    int cardFramesLeft = 0;
};
