// Random helpers; the draw order is part of the contract (replays depend on it).
#include "platform/random.h"

#include <cstdint>

namespace {

// glibc's TYPE_3 generator: 31 words, each new word the sum of the words 31 and 3 places back.
constexpr int kDegree = 31;
constexpr int kSeparation = 3;
constexpr int kWarmUp = kDegree * 10; // draws discarded after seeding

struct cRandomState {
    std::uint32_t words[kDegree];
    int front; // the word replaced next
    int rear;  // the word added to it
};

cRandomState gRandom;

// The seeding words come from the minimal standard generator (16807 x word mod 2^31 - 1, Schrage's method), on
// the seed taken as a signed 32-bit word as the library does.
void fillFromSeed(unsigned seed)
{
    auto word = static_cast<std::int32_t>(seed == 0 ? 1 : seed);
    gRandom.words[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < kDegree; ++i) {
        const std::int64_t high = word / 127773, low = word % 127773;
        word = static_cast<std::int32_t>(16807 * low - 2836 * high);
        if (word < 0) word += 2147483647;
        gRandom.words[i] = static_cast<std::uint32_t>(word);
    }
    gRandom.front = kSeparation;
    gRandom.rear = 0;
}

struct cSeededAtStart {
    cSeededAtStart() { seedRandom(1); } // as the C library before any srand()
};

cSeededAtStart gSeededAtStart;

} // namespace

void seedRandom(unsigned seed)
{
    fillFromSeed(seed);
    for (int i = 0; i < kWarmUp; ++i) nextRandom();
}

int nextRandom()
{
    std::uint32_t& word = gRandom.words[gRandom.front];
    word += gRandom.words[gRandom.rear];
    const int result = static_cast<int>(word >> 1);
    if (++gRandom.front == kDegree) gRandom.front = 0;
    if (++gRandom.rear == kDegree) gRandom.rear = 0;
    return result;
}

tColor randomColor()
{
    const tColor blue = static_cast<tColor>(nextRandom() % 256);
    const tColor green = static_cast<tColor>(nextRandom() % 256);
    const tColor red = static_cast<tColor>(nextRandom() % 256);
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

float randomUnit()
{
    // The game was written for a generator whose largest value is 32767; this one reaches 2^31 - 1,
    // so keep the low 15 bits to stay in [0, 1].
    constexpr int kRandMax = 32767;
    return static_cast<float>(nextRandom() & kRandMax) / static_cast<float>(kRandMax);
}

int randomRange(unsigned n, int base) { return base + static_cast<int>(static_cast<unsigned>(nextRandom()) % n); }
