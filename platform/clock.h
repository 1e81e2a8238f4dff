// The high-resolution counter behind every timer, switchable to a virtual clock that the caller
// advances (tests and the simulation runner), and the sleep used by frame pacing.
#pragma once

#include <cstdint>

std::int64_t counterNow();
std::int64_t counterFrequency(); // ticks per second, the same for the real and the virtual clock

void useVirtualClock(); // starts at the real counter's current value and stands still
void useRealClock();
bool usingVirtualClock();
void advanceVirtualClock(double seconds);
void advanceVirtualClockTicks(std::int64_t ticks);

// Real clock: the thread sleeps. Virtual clock: the virtual time moves on by that much instead.
void sleepSeconds(double seconds);
