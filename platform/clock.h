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

// How fast the counter runs against the real (or virtual) one: 1 as made, 0.5 at half speed. A change keeps
// the counter continuous; at 1 the counter is the underlying one, tick for tick, offset by the slow time.
void setClockRate(double rate);

// Real clock: the thread sleeps (longer at a slower rate, so that the counter moves on by `seconds`). Virtual clock:
// the virtual time moves on by that much instead.
void sleepSeconds(double seconds);
