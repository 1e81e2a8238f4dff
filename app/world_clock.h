// Time as a level sees it: the counter less every stretch the level spent under the pause menu, so that
// whatever is timed in the level (animations, behaviours, Bebo eyes, the arena floor) stands still
// while it is paused and carries on where it was afterwards.
#pragma once

#include <cstdint>

std::int64_t worldNow(); // counter ticks
void freezeWorldClock(); // nothing when already frozen
void thawWorldClock();   // nothing when running
