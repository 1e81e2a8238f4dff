// Hint signs: a picture placed in a level to show the player what to do. No collision, no update;
// drawn behind the entities and deleted when the next level loads. Allocated from the block pool.
#pragma once

#include "entities/auto_list.h"
#include "level/managed.h"
#include "level/tile.h"

constexpr unsigned kHintTypeCount = 12; // types from here on show the empty image

class cHint : public cAutoList<cHint>, public cManaged<cHint> {
public:
    cHint(unsigned hintType, float x, float y);

    unsigned type;
    cTile sign; // world space, not solid
};
