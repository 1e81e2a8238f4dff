// Real or virtual counter; the virtual one only moves when told to.
#include "platform/clock.h"

#include "platform/sdl/system_clock.h"

#include <chrono>
#include <thread>

// Builds the counter in layers: a real or virtual source, then a rate applied from a pair of base
// points, then an optional hold that freezes what counterNow returns. The source and rate carry on
// beneath a hold, which is why unheldCounterNow still moves during one.
cFrameTimeFeed* gFrameTimeFeed = nullptr;

namespace {

bool gVirtual = false;
std::int64_t gVirtualTicks = 0;
double gRate = 1.0;
std::int64_t gUnderlyingBase = 0; // underlying and scaled counter when the rate last changed
std::int64_t gScaledBase = 0;

std::int64_t underlyingNow() { return gVirtual ? gVirtualTicks : systemCounterNow(); }

void resetRate()
{
    gRate = 1.0;
    gUnderlyingBase = 0;
    gScaledBase = 0;
}
bool gHeld = false;
std::int64_t gHeldTicks = 0;

std::int64_t secondsToTicks(double seconds)
{
    return static_cast<std::int64_t>(seconds * static_cast<double>(systemCounterFrequency()));
}

} // namespace

std::int64_t counterNow() { return gHeld ? gHeldTicks : unheldCounterNow(); }

std::int64_t unheldCounterNow()
{
    const std::int64_t passed = underlyingNow() - gUnderlyingBase;
    // Rate 1 stays in integers, since a double can't represent every large tick count exactly.
    return gScaledBase + (gRate == 1.0 ? passed : static_cast<std::int64_t>(static_cast<double>(passed) * gRate));
}

void setClockRate(double rate)
{
    if (rate == gRate) return;
    // Must come first, while the old rate and base still apply. From zero bases, switching to 0.5
    // at tick 1000 makes both bases 1000, so at underlying tick 1200 the counter reads 1100.
    gScaledBase = unheldCounterNow();
    gUnderlyingBase = underlyingNow();
    gRate = rate;
}

void holdClockAt(std::int64_t ticks)
{
    gHeld = true;
    gHeldTicks = ticks;
}

void releaseClock() { gHeld = false; }

bool isClockHeld() { return gHeld; }

void holdClockAfterLoad()
{
    if (gHeld) gHeldTicks = gFrameTimeFeed != nullptr ? gFrameTimeFeed->loadEnd(gHeldTicks) : unheldCounterNow();
}

std::int64_t counterFrequency() { return systemCounterFrequency(); }

void useVirtualClock()
{
    // When already virtual the time reached is kept; only the rate starts over.
    if (!gVirtual) gVirtualTicks = systemCounterNow();
    gVirtual = true;
    resetRate();
}

void useRealClock()
{
    gVirtual = false;
    resetRate();
}

bool usingVirtualClock() { return gVirtual; }

void advanceVirtualClock(double seconds) { gVirtualTicks += secondsToTicks(seconds); }

void advanceVirtualClockTicks(std::int64_t ticks) { gVirtualTicks += ticks; }

void sleepSeconds(double seconds)
{
    // At rate 0.5 a wait of 0.01 s becomes 0.02 s of underlying time.
    seconds /= gRate;
    if (gVirtual) {
        advanceVirtualClock(seconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}
