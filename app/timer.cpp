// Stopwatch arithmetic in counter ticks; conversion to seconds only when read.
#include "app/timer.h"

#include "app/world_clock.h"
#include "platform/clock.h"

cTimer::cTimer(eTimeBase base) : frequency(counterFrequency()), timeBase(base) { cTimer::restart(); }

void cTimer::restart()
{
    paused = true;
    accumulated = 0;
    start = now();
    paused = false;
}

void cTimer::stop()
{
    paused = true;
    accumulated = 0;
}

void cTimer::pause()
{
    if (paused) return; // already frozen (or stopped): pausing again must not count time twice
    accumulated += now() - start;
    paused = true;
}

void cTimer::resume()
{
    start = now();
    paused = false;
}

bool cTimer::isPaused() const { return paused; }

float cTimer::elapsed() const { return toSeconds(measuredTicks()); }

std::int64_t cTimer::elapsedTicks() const { return measuredTicks(); }

float cTimer::lap()
{
    if (paused) return toSeconds(accumulated);
    const std::int64_t ticks = measuredTicks();
    restart();
    return toSeconds(ticks);
}

std::int64_t cTimer::now() const { return timeBase == eTimeBase::world ? worldNow() : counterNow(); }

std::int64_t cTimer::measuredTicks() const { return paused ? accumulated : accumulated + now() - start; }

float cTimer::toSeconds(std::int64_t ticks) const
{
    // Divided in double precision: whole seconds of ticks then read as exact whole seconds.
    return static_cast<float>(static_cast<double>(ticks) / static_cast<double>(frequency));
}
