// Random helpers on the C library generator, so one srand() makes a whole run repeatable.
#pragma once

#include "platform/colors.h"

// Opaque colour; blue, green and red each rand() % 256, drawn in that order.
tColor randomColor();

// rand() / 32767 in [0, 1].
float randomUnit();

// base + rand() % n; n must be positive.
int randomRange(unsigned n, int base);
