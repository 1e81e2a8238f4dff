// Random helpers on rand(); the draw order is part of the contract (replays depend on it).
#include "platform/random.h"

#include <cstdlib>

tColor randomColor()
{
    const tColor blue = static_cast<tColor>(std::rand() % 256);
    const tColor green = static_cast<tColor>(std::rand() % 256);
    const tColor red = static_cast<tColor>(std::rand() % 256);
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

float randomUnit()
{
    // The game was written for a generator whose largest value is 32767; glibc's reaches 2^31 - 1,
    // so keep the low 15 bits to stay in [0, 1].
    constexpr int kRandMax = 32767;
    return static_cast<float>(std::rand() & kRandMax) / static_cast<float>(kRandMax);
}

int randomRange(unsigned n, int base) { return base + static_cast<int>(static_cast<unsigned>(std::rand()) % n); }
