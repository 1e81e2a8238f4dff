// The crayon's four animations and the player of a single-player stage.
#pragma once

class cPlayer;

struct cPlayerAnimations {
    int idle;
    int run;
    int jump;
    int death;
};

// Cuts the grey crayon's animations from its two sheets; the death plays the die sheet's three rows in order.
cPlayerAnimations buildPlayerAnimations();

// A player in the game's entity manager showing `animations`, with its speed set.
cPlayer* createAnimatedPlayer(const cPlayerAnimations& animations);
