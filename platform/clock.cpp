// Real or virtual counter; the virtual one only moves when told to.
#include "platform/clock.h"

#include "platform/sdl/system_clock.h"

#include <chrono>
#include <thread>

namespace {

bool gVirtual = false;
std::int64_t gVirtualTicks = 0;

std::int64_t secondsToTicks(double seconds)
{
    return static_cast<std::int64_t>(seconds * static_cast<double>(systemCounterFrequency()));
}

} // namespace

std::int64_t counterNow() { return gVirtual ? gVirtualTicks : systemCounterNow(); }

std::int64_t counterFrequency() { return systemCounterFrequency(); }

void useVirtualClock()
{
    if (!gVirtual) gVirtualTicks = systemCounterNow();
    gVirtual = true;
}

void useRealClock() { gVirtual = false; }

bool usingVirtualClock() { return gVirtual; }

void advanceVirtualClock(double seconds) { gVirtualTicks += secondsToTicks(seconds); }

void advanceVirtualClockTicks(std::int64_t ticks) { gVirtualTicks += ticks; }

void sleepSeconds(double seconds)
{
    if (gVirtual) {
        advanceVirtualClock(seconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}
