// A breakable floor: a run of solid floor pieces that a stage set-up lays into the tile map on top
// of the level file; the brown power-up digs them away.
#pragma once

#include "entities/auto_list.h"

constexpr int kFloorPieceTileIndex = 78; // how digging recognises a floor piece

class cFloor : public cAutoList<cFloor> {
public:
    cFloor(float column, float row, int length);

    float column; // the first piece goes to column (int)column + 1
    float row;
    int length;    // pieces
    int leftImage; // animation ids of the pieces
    int middleImage;
    int rightImage;

    // The piece animation for the i-th piece of the run.
    int imageOfPiece(int i) const;
};
