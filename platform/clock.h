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

// A game frame reads one time throughout: the main loop holds the counter at the frame's start (or, playing a
// replay, at the time the recording's frame had), so every timer of the frame agrees and a replay repeats them.
void holdClockAt(std::int64_t ticks);
void releaseClock();
// The counter underneath a hold, for frame pacing.
std::int64_t unheldCounterNow();
bool isClockHeld();
// After a load inside a held frame: the hold moves on to the load's end, so the load is not counted as game time.
void holdClockAfterLoad();

// Where held frames take their times from when not from the counter: a replay's recorded frames.
class cFrameTimeFeed {
public:
    virtual ~cFrameTimeFeed() = default;
    virtual std::int64_t frameStart() = 0;
    virtual std::int64_t loadEnd(std::int64_t loadStart) = 0;
};
extern cFrameTimeFeed* gFrameTimeFeed; // null: the counter; not owned

// Real clock: the thread sleeps (longer at a slower rate, so that the counter moves on by `seconds`). Virtual clock:
// the virtual time moves on by that much instead.
void sleepSeconds(double seconds);
