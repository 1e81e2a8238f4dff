// Random numbers for the whole game: one generator, so one seedRandom() makes a whole run repeatable.
// It gives exactly the values of the C library's rand() after srand() with the same seed (glibc's additive
// feedback generator), without the lock that the library takes on every call: particles draw several
// numbers per particle per update.
#pragma once

#include "platform/colors.h"

// As srand(seed).
void seedRandom(unsigned seed);
// As rand(): 0 .. 2^31 - 1.
int nextRandom();

// Opaque colour; blue, green and red each nextRandom() % 256, drawn in that order.
tColor randomColor();

// nextRandom() / 32767 in [0, 1].
float randomUnit();

// base + nextRandom() % n; n must be positive.
int randomRange(unsigned n, int base);
