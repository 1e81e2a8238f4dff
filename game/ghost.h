// The ghost of a stage's best run: the crayon of its personal-best replay, drawn see-through behind the
// player, frame for frame as it moved. It only draws: no state, timer, random number or trace sees it.
#pragma once

#include "game/replay_file.h"

class cGame;
class cPlayer;

// Whether ghosts are shown (the settings' `ghost`, switched on the Records screen); off by default.
extern bool gShowGhost;

// How the crayon looks now, for the track of the stage being recorded.
cGhostPose ghostPoseOf(const cPlayer& player);

// At a single-player stage's first frame: takes the track of the stage's best replay when ghosts are shown
// and one is kept, else none. A damaged or foreign replay gives none and one line on standard error.
void loadGhost(int stage);
// The best run's crayon as it was at the current frame of the attempt; nothing past the end of its track.
void drawGhost(const cGame& game);

// The text of the Records screen's switch: "Ghost: On" or "Ghost: Off".
const char* ghostSwitchLabel();
