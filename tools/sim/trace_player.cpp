// Trace fields of the player while one exists: position, velocity, life, power-up, Bebos and blocks.
#include <cstdio>

#include "draw/sprite.h"
#include "entities/block_tool.h"
#include "entities/player.h"
#include "game/game.h"
#include "tools/sim/trace.h"

namespace {

constexpr int kPlayerFieldsOrder = 10; // after the game's own fields

void writePlayerFields(std::ostream& out, int)
{
    const cPlayer* p = gGame->player1;
    if (!p) {
        return;
    }
    char line[192];
    std::snprintf(line, sizeof line, "px=%.1f py=%.1f vx=%.2f vy=%.2f dead=%d pu=%08X bb=%d/%d blk=%d/%d",
                  static_cast<double>(p->sprite->x), static_cast<double>(p->sprite->y),
                  static_cast<double>(p->velocityX), static_cast<double>(p->velocityY), p->dead ? 1 : 0,
                  static_cast<unsigned>(p->powerUp), gGame->bebosCollected, gGame->bebosTotal, gGame->blockTool->used,
                  gGame->blockTool->limit);
    out << line;
}

const cTraceFieldRegistrar registrar(kPlayerFieldsOrder, writePlayerFields);

} // namespace
