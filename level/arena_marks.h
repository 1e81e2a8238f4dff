// Which crayon is whose in the two-player arena: a "1" and a "2" above the crayons, and, when both drew the same
// class and so the same colour, an outline around player 2 that leaves the class colour as it is.
#pragma once

class cGame;

void drawArenaMarks(const cGame& game);
