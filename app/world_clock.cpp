// The world clock: one offset of paused ticks over the counter.
#include "app/world_clock.h"

#include "platform/clock.h"

namespace {

std::int64_t gPausedTicks = 0; // banked by earlier freezes
std::int64_t gFrozenAt = 0;    // counter value of the current freeze
bool gFrozen = false;

} // namespace

std::int64_t worldNow() { return (gFrozen ? gFrozenAt : counterNow()) - gPausedTicks; }

void freezeWorldClock()
{
    if (gFrozen) return;
    gFrozenAt = counterNow();
    gFrozen = true;
}

void thawWorldClock()
{
    if (!gFrozen) return;
    gPausedTicks += counterNow() - gFrozenAt;
    gFrozen = false;
}
