// Trace fields of the game object: frame number, state, score and lives.
#include "tools/sim/trace.h"

#include "game/game.h"

namespace {

void writeGameFields(std::ostream& out, int frame)
{
    out << "f=" << frame << " st=" << gGame->state << " sc=" << gGame->score << " lv=" << gGame->lives;
}

const cTraceFieldRegistrar registrar(0, writeGameFields);

} // namespace
