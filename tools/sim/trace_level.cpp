// Trace fields of level play: the HUD's remaining seconds, the camera and the enemies alive.
#include "tools/sim/trace.h"

#include "app/timer_ex.h"
#include "entities/enemy.h"
#include "game/game.h"
#include "level/hud.h"
#include "platform/world_offset.h"

namespace {

constexpr int kTraceOrderLevel = 30;

bool inLevelState()
{
    return gGame->state >= kStateArena && gGame->state <= kStateEnterStage3 && gGame->state % 2 == 0;
}

int enemiesAlive()
{
    int alive = 0;
    for (cEnemy* enemy = cAutoList<cEnemy>::first(); enemy; enemy = cAutoList<cEnemy>::next())
        if (!enemy->isDead()) ++alive;
    return alive;
}

void writeLevelFields(std::ostream& out, int)
{
    if (!inLevelState()) return;
    out << "t=" << hudSeconds(gGame->countdown->remaining()) << " cx=" << gWorldOffset->x << " cy=" << gWorldOffset->y
        << " en=" << enemiesAlive();
}

const cTraceFieldRegistrar registrar(kTraceOrderLevel, writeLevelFields);

} // namespace
