// Trace fields of level play: the HUD's remaining seconds, the camera and the enemies alive.
#include "tools/sim/trace.h"

#include "app/timer_ex.h"
#include "entities/enemy.h"
#include "game/game.h"
#include "level/hud.h"
#include "level/stages.h"
#include "platform/world_offset.h"

namespace {

constexpr int kTraceOrderLevel = 30;

int enemiesAlive()
{
    int alive = 0;
    for (cEnemy* enemy = cAutoList<cEnemy>::first(); enemy; enemy = cAutoList<cEnemy>::next())
        if (!enemy->isDead()) ++alive;
    return alive;
}

void writeLevelFields(std::ostream& out, int)
{
    if (!isLevelState(gGame->state)) return;
    out << "t=" << hudSeconds(gGame->countdown->remaining()) << " cx=" << gWorldOffset->x << " cy=" << gWorldOffset->y
        << " en=" << enemiesAlive();
}

const cTraceFieldRegistrar registrar(kTraceOrderLevel, writeLevelFields);

} // namespace
